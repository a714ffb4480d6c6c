// The soul of character 10: pushed by the fire inputs as the static orb is (its velocity clamped to +-1.5),
// and tied to the player by a red tether that hits every enemy whose box crosses it (with no knock-back),
// again 10 frames after its latest hit, and breaks the props it crosses. It stands still while paused, and
// without both input sticks or the player.
#pragma once
#include "items/parent_Bullet.hpp"

namespace game {

class objFleshSoul : public parent_Bullet {
public:
    TOWER_OBJECT(objFleshSoul)

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void draw() override;
    void roomEnd() override;
    void fields(eng::Archive& a) override;

    double Velocidad_H = 0, Velocidad_V = 0;
    double Aceleracion = 0.5;
    double Angulo_Rotacion = 0;
};

// The soul's velocity changed by (dh, dv) times its own acceleration (a keyboard fire).
void flesh_soul_steer(eng::Instance& soul, double dh, double dv);
// The soul's velocity set outright (the fire stick).
void flesh_soul_set_velocity(eng::Instance& soul, double vh, double vv);

}  // namespace game
