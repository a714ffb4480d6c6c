// The Ghost Murkmaw (boss 20), a charger that dashes at 3 pixels per frame and faces the player (its body
// mirrored when the player stands to its right, once the spawn freeze and the room transition are over).
// It brings a Bouncyslime at full size every 90 to 180 frames through the skeleton's summon timer, however
// many enemies live.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_GhostMurkmaw : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_GhostMurkmaw)
    static constexpr double kBouncyslime = 53;  // enemy id

    void create() override;
    void endStep() override;
};

}  // namespace game
