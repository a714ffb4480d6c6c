// The Planet Slime (boss 22), a phase-timer boss that walks in both phases, every 61 frames sending a moon
// in phase 1 and making a Planetoid without drops in phase 2 (none while the player's pet is the Planetoid,
// though it still squashes).
#pragma once
#include "bosses/phase_boss.hpp"
#include "objects.hpp"

namespace game {

class objJefePlanetslime : public PhaseBoss {
public:
    TOWER_OBJECT(objJefePlanetslime)
    static constexpr double kPlanetoid = 34, kPlanetoidPet = 55;

protected:
    void act(obj_Jugador& p) override;
    int blood() const override;
    int splash_sprite() const override;
};

}  // namespace game
