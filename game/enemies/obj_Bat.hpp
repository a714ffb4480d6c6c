// The bat: the flyer of four kinds (Bat Jockey 2, Medusa 5, Mini Medusa 6, Fly Eye 71). It steers straight
// at its target over walls, blocks and pits (the flyer's frame, enemy_flyer.hpp).
//
// By id: the Bat Jockey's death leaves a Little Slime where there is room (offline or on the host); the Fly
// Eye's a laser burst; a Medusa calls up Mini Medusas on the template's summon timer and is replaced at
// once by a coin (Gigadusa pet bonus) or a heart (Green Gigadusa pet bonus), dying with its full death.
#pragma once
#include "enemies/enemy_flyer.hpp"

namespace game {

class obj_Bat : public EnemyFlyer {
public:
    TOWER_OBJECT(obj_Bat)

    void SetupFromCatalogue() override;

protected:
    void releases() override;
};

}  // namespace game
