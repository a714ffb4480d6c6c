// The older Back: to the title, also during the first-run lock. One of the older buttons (see
// old_menu_button.hpp).
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Volver_Menu : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_Volver_Menu)
    obj_Menu_Volver_Menu();

protected:
    bool tests_lock() const override { return false; }
    void action() override;
    std::string label() const override;
};

}  // namespace game
