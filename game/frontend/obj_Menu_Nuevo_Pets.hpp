// Leads to the pets screen.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Pets : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Pets)
    obj_Menu_Nuevo_Pets();
    void create() override;
    void MenuAction() override;
};

}  // namespace game
