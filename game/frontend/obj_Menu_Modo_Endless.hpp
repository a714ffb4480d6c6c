// The older Endless button: an endless run at once, without the character select. One of the older buttons
// (see old_menu_button.hpp).
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Modo_Endless : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_Modo_Endless)
    obj_Menu_Modo_Endless();

protected:
    void action() override;
    std::string label() const override;
    bool label_on_sprite() const override { return true; }
};

}  // namespace game
