// The bat: the flyer of four kinds (Bat Jockey 2, Medusa 5, Mini Medusa 6, Fly Eye 71). It floats over
// walls, blocks and pits (its movement tests nothing) and steers straight at its target at a top speed of
// its own, drawn once in [0.25, 0.75) px per frame; it is drawn over a small shadow and leaves a splash and
// two to four gibs.
//
// By id: the Bat Jockey's death leaves a Little Slime where there is room; the Fly Eye's a laser burst; a
// Medusa is replaced at once by a coin (Gigadusa pet bonus) or a heart (Green Gigadusa pet bonus).
#pragma once
#include "enemies/enemy_type.hpp"

namespace game {

class obj_Bat : public EnemyType {
public:
    TOWER_OBJECT(obj_Bat)

    void create() override;
    void endStep() override;
    void draw() override;
    void SetupFromCatalogue() override;

protected:
    void death_additions() override;
};

}  // namespace game
