// The older way back to the title from the game-over screen, labelled "MENU" over "PRINCIPAL".
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_MenuPrincipal : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_MenuPrincipal)
    obj_Menu_MenuPrincipal();
    void drawEnd() override;

protected:
    bool tests_lock() const override { return false; }
    void action() override;
};

}  // namespace game
