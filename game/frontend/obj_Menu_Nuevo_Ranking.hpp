// Leads to the ranking screen.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Ranking : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Ranking)
    obj_Menu_Nuevo_Ranking();
    void create() override;
    void MenuAction() override;
};

}  // namespace game
