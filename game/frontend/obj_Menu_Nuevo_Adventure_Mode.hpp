// Adventure: the tower climb, then the character select. When the mode select ends while a gamepad is
// connected, it puts the pointer in the corner so that the pad's cursor starts from there.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Adventure_Mode : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Adventure_Mode)
    obj_Menu_Nuevo_Adventure_Mode();
    void create() override;
    void MenuAction() override;
    void roomEnd() override;
};

}  // namespace game
