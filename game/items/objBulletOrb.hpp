// The bullet-nova orb of item 325 (and of pet 87 now and then), made by the fire inputs in place of a shot:
// it drifts 1 px per frame along the fire direction for 180 frames, wobbling, and fires a shot of the
// player's ammunition every 10 frames, each 40 degrees on from the last. It stands still while paused,
// but its timers run on.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objBulletOrb : public eng::Instance {
public:
    TOWER_OBJECT(objBulletOrb)

    static constexpr int kAlarmShot = 0, kAlarmLife = 1;

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    double spd = 1, dir = 0, cadence = 10, rot = 0;
};

// A nova orb at (x, y) drifting along `dir`; answers it, or null while its type is not in the game.
eng::Instance* create_bullet_orb(double x, double y, double dir);

}  // namespace game
