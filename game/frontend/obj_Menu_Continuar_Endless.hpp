// The older endless Continue: it restores the snapshot "temp2", which nothing writes. Dimmed and inert while
// the snapshot file is missing. One of the older buttons (see old_menu_button.hpp).
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Continuar_Endless : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_Continuar_Endless)
    obj_Menu_Continuar_Endless();
    void leftPressed() override;

protected:
    void action() override;
    std::string label() const override;
    bool label_on_sprite() const override { return true; }
    double label_alpha() const override;
};

}  // namespace game
