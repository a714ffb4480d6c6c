// One of the player's homing rockets (the player owns up to seven, obj_Jugador.Rockets; each room start
// brings back one per owned rocket). It flies by the engine's own motion, steers toward the nearest enemy
// (or loops round the player while none is left) with a 5-degree dead zone and damped turning, and
// explodes on the first enemies it touches with 2.5 times a shot's damage (5 with item 252), costing one
// owned rocket. Walls do not stop it and it has no range. While paused it keeps its heading but neither
// steers nor hits.
#pragma once
#include "items/parent_Bullet.hpp"

namespace game {

class obj_Jugador_Rocket : public parent_Bullet {
public:
    TOWER_OBJECT(obj_Jugador_Rocket)

    void create() override;
    void step() override;
    void destroy() override;
    void fields(eng::Archive& a) override;
    // Touching another rocket: 0.5 px straight away from it.
    void onRocket(obj_Jugador_Rocket& other);

    double spd = 3;
    double target = eng::noone;  // the instance steered toward
    double Angulo = 0, Angulo2 = 0, AnguloSPD = 0;
};

}  // namespace game
