// The older Play: leads to the mode select. One of the older buttons (see old_menu_button.hpp).
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Modos : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_Modos)
    obj_Menu_Modos();

protected:
    void action() override;
    std::string label() const override;
};

}  // namespace game
