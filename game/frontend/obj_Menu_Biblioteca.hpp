// The older Items button: leads to the item library. One of the older buttons (see old_menu_button.hpp).
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Biblioteca : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_Biblioteca)
    obj_Menu_Biblioteca();

protected:
    void action() override;
    std::string label() const override;
};

}  // namespace game
