// The Rockslime (boss 19), a phase-timer boss: in phase 1 it walks and throws a rock every 121 frames; in
// phase 2 it stands while a falling rock comes down at a random point of the arena every 21 frames. Its
// death destroys every other enemy.
#pragma once
#include "bosses/phase_boss.hpp"
#include "objects.hpp"

namespace game {

class objJefeRockslime : public PhaseBoss {
public:
    TOWER_OBJECT(objJefeRockslime)
    void create() override;

protected:
    void act(obj_Jugador& p) override;
    void death_after_shake() override;
    int blood() const override;
    int splash_sprite() const override;
};

}  // namespace game
