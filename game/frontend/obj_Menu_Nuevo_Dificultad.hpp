// The difficulty button: each left release turns the run difficulty one step on (Normal, Hard, Insane, back
// to Normal) at once, without the fade, and refreshes the endless panel beside it. Its creation puts the
// difficulty back to Normal. Its sprite has two frames per difficulty (idle, highlighted).
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Dificultad : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Dificultad)
    obj_Menu_Nuevo_Dificultad();

    double Opcion = 0;
    double Max_Opcion = 3;

    void create() override;
    void mouseEnter() override;
    void mouseLeave() override;
    void leftReleased() override;
    void fields(eng::Archive& a) override;
};

}  // namespace game
