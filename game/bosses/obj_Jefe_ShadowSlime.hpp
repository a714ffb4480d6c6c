// The Shadow Slime (boss 11), a charger that darkens its room: 2 frames after its creation it sets the
// room's ambient layer's darkness to 0.95 (the Shadow Slime pet holds it open), which lasts as long as that
// layer, beyond the boss's death. Every 200 frames from creation it teleports as the Black Slime does,
// without summons or sound.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_ShadowSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_ShadowSlime)
    static constexpr int kDarknessTimer = 6;
    static constexpr double kDarknessDelay = 2, kDarkness = 0.95;
    static constexpr double kPeriod = 200;

    void create() override;
    void alarmEvent(int n) override;
};

}  // namespace game
