// The older Options button. One of the older buttons (see old_menu_button.hpp).
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Opciones : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_Opciones)
    obj_Menu_Opciones();

protected:
    void action() override;
    std::string label() const override;
};

}  // namespace game
