// Endless: on to the endless screen.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Endless_Mode : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Endless_Mode)
    obj_Menu_Nuevo_Endless_Mode();
    void create() override;
    void MenuAction() override;
};

}  // namespace game
