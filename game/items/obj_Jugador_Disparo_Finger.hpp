// The finger of god weapon 500: it stands on the player, swings with inertia toward the aim (the fire stick
// steered by touch, else the movement stick, else the player's facing) and carries an invisible 301 px
// beam that hits every enemy on its line once its hurt flash is idle, setting a flash of 10 frames before
// and after each hit. Its logic runs in the draw pass, except while a room transition runs.
#pragma once
#include "items/parent_Bullet.hpp"

namespace game {

class obj_Jugador_Disparo_Finger : public parent_Bullet {
public:
    TOWER_OBJECT(obj_Jugador_Disparo_Finger)

    void create() override;
    void step() override;
    void draw() override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    double Angulo = 0, Angulo2 = 0, AnguloSPD = 0;

private:
    void aim();
};

}  // namespace game
