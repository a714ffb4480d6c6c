// Leads to the options screen.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Opciones : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Opciones)
    obj_Menu_Nuevo_Opciones();
    void create() override;
    void MenuAction() override;
};

}  // namespace game
