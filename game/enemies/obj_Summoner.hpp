// The summoner: the caster of two kinds (Summoner 23, Red Summoner 49). It stands (enemy_caster.hpp),
// teleports on its `Teleport` timer and, at every end of its animation (which runs all the time, also while
// the game is paused or the summoner frozen), calls up one Skeleton (23) or Black Skeleton (35, for 49)
// while fewer than 10 enemies exist, offline or on the host. The Red Summoner calls nothing while the
// player's pet is 70. It is drawn over a shadow; its death leaves a Charge Slime and its remnant.
#pragma once
#include "enemies/enemy_caster.hpp"

namespace game {

class obj_Summoner : public EnemyCaster {
public:
    TOWER_OBJECT(obj_Summoner)

    void create() override;
    void endStep() override;
    void animationEnd() override;
    void draw() override;

protected:
    void death_additions() override;
};

}  // namespace game
