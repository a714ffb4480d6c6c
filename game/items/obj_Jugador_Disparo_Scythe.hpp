// The scythe of god weapon 501: it stands on the player, rests at an angle by the player's facing, and a
// fire input swings it through 180 degrees around the player (alarm 0 the swing, alarm 1 the pause after
// it, whose end clears the list of enemies hit). Each swing hits an enemy at most once, 4 more than a shot.
// It does not look at the pause flag.
#pragma once
#include "items/parent_Bullet.hpp"

namespace game {

class obj_Jugador_Disparo_Scythe : public parent_Bullet {
public:
    TOWER_OBJECT(obj_Jugador_Disparo_Scythe)

    static constexpr int kAlarmSwing = 0, kAlarmRest = 1;

    void create() override;
    void step() override;
    void draw() override;
    void alarmEvent(int n) override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    bool swinging() const { return alarm[kAlarmSwing] > 0; }

    double Angulo = 0;  // direction of the next or running swing; 0 = none (the right key gives 1)
    double attackSpeed = 20, attackDelay = 10;
};

}  // namespace game
