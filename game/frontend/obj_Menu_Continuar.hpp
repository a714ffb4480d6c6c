// The older Continue: it restores the continue snapshot. Dimmed and inert while the snapshot file is missing.
// One of the older buttons (see old_menu_button.hpp).
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Continuar : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_Continuar)
    obj_Menu_Continuar();
    void leftPressed() override;

protected:
    void action() override;
    std::string label() const override;
    bool label_on_sprite() const override { return true; }
    double label_alpha() const override;
};

}  // namespace game
