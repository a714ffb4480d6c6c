// The graphics quality setting of the options screen: low, medium, high. A release turns to the next level
// at once (no fade-out, no first-run lock); its picture shows the level (frame 2 x level at rest, 2 x level
// + 1 under the pointer).
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Quality : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Quality)
    obj_Menu_Nuevo_Quality();

    double Opcion = 0;      // the level shown, Quality's copy
    double Max_Opcion = 3;  // Opcion wraps here

    void create() override;
    bool narrow_label() const override { return true; }
    void mouseEnter() override;
    void mouseLeave() override;
    void leftReleased() override;
    void fields(eng::Archive& a) override;
};

}  // namespace game
