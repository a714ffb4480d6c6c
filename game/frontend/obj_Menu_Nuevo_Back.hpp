// Back: from the two select screens and the endless and daily-run screens to the mode select, from every
// other screen to the title.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Back : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Back)
    obj_Menu_Nuevo_Back();
    void create() override;
    void MenuAction() override;
};

}  // namespace game
