// Leads to the mode select.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Play : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Play)
    obj_Menu_Nuevo_Play();
    void create() override;
    void MenuAction() override;

protected:
    bool large_label() const override { return true; }
};

}  // namespace game
