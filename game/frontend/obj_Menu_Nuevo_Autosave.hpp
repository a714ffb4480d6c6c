// The run autosave setting of the options screen, off or on; a release changes it at once (no fade-out, no
// first-run lock).
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Autosave : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Autosave)
    obj_Menu_Nuevo_Autosave();

    double Opcion = 0;      // the value shown, Control_Autosave's copy
    double Max_Opcion = 2;  // Opcion wraps here

    void create() override;
    bool narrow_label() const override { return true; }
    void mouseEnter() override {}
    void mouseLeave() override {}
    void leftReleased() override;
    void fields(eng::Archive& a) override;
};

}  // namespace game
