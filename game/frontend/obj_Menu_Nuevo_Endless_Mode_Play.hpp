// Play on the endless screen: an endless run, through the character select.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Endless_Mode_Play : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Endless_Mode_Play)
    obj_Menu_Nuevo_Endless_Mode_Play();
    void create() override;
    void MenuAction() override;
};

}  // namespace game
