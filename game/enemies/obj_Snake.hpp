// The snake: the four-direction walker of the Snake (10) and the Hell Snake (36) with a harmless body
// (`Fuerza` 0 after the catalogue, so a champion's doubling keeps it 0; the player's contact rule pushes a
// player who touches it away). At its death, offline or on the host and unless the player's pet is 53,
// the Snake leaves a Little Slime (20, made at once, without growing in) and the Hell Snake a Tomahawk (19,
// growing in), both without drops.
#pragma once
#include "enemies/enemy_type.hpp"

namespace game {

class obj_Snake : public EnemyType {
public:
    TOWER_OBJECT(obj_Snake)

    void create() override;
    void SetupFromCatalogue() override;
    void endStep() override;

protected:
    void releases() override;
};

}  // namespace game
