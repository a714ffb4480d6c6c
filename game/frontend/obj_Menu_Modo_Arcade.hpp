// The older Arcade button: an arcade run at once, without the character select. One of the older buttons (see
// old_menu_button.hpp).
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Modo_Arcade : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_Modo_Arcade)
    obj_Menu_Modo_Arcade();

protected:
    void action() override;
    std::string label() const override;
    bool label_on_sprite() const override { return true; }
};

}  // namespace game
