// The Bomb Slime (boss 21), a phase-timer boss: in phase 1 it walks and throws a sliding bomb at the player
// every 152 frames of phase 1 (its own pacing, carried over phase 2); in phase 2 it lays three bombs and
// changes places with the player as soon as its own spot is free of solids, and is back in phase 1 at
// once. Bomb blasts never hurt it.
#pragma once
#include "bosses/phase_boss.hpp"
#include "objects.hpp"

namespace game {

class objJefeBombslime : public PhaseBoss {
public:
    TOWER_OBJECT(objJefeBombslime)
    static constexpr double kThrowAfter = 150, kThrowSpeed = 6;

    void create() override;
    void fields(eng::Archive& a) override;

    double bomb_timer = 0;

protected:
    std::span<const Guard> guards() const override;
    void act(obj_Jugador& p) override;
    int blood() const override;
    int splash_sprite() const override;
};

}  // namespace game
