// The Caster Slime (boss 31), a charger that casts: at every end of its body animation (4 frames, so every
// 20 frames while walking at 0.2 and every 8 while winding up at 0.5, never during a dash, when the
// animation stands) a homing bolt with a 40 % chance. It has no fire attacks of its own.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_CasterSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_CasterSlime)
    static constexpr double kFollowFrames = 120;

    void animationEnd() override;
    // The bolt: a mage bolt homing on the player for its first 120 frames, with the cast sound and flash.
    void cast_bolt();
};

}  // namespace game
