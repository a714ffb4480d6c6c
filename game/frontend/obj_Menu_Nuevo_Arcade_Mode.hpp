// Arcade: the arena's rounds with a fresh seed, then the character select.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Arcade_Mode : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Arcade_Mode)
    obj_Menu_Nuevo_Arcade_Mode();
    void create() override;
    void MenuAction() override;
};

}  // namespace game
