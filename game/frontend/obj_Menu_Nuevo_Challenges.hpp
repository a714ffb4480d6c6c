// A challenge run is a normal tower run: the mode is set, then the challenge select opens.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Challenges : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Challenges)
    obj_Menu_Nuevo_Challenges();
    void create() override;
    void MenuAction() override;
};

}  // namespace game
