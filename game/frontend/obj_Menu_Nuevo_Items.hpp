// Leads to the item library.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Items : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Items)
    obj_Menu_Nuevo_Items();
    void create() override;
    void MenuAction() override;
};

}  // namespace game
