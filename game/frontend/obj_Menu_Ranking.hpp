// The older Ranking button. One of the older buttons (see old_menu_button.hpp).
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Ranking : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_Ranking)
    obj_Menu_Ranking();

protected:
    void action() override;
    std::string label() const override;
};

}  // namespace game
