// The Boneslime (boss 24), a phase-timer boss that walks in both phases: in phase 1 it throws big bones along
// its walking direction (the first of a stretch after 61 frames, then every 21); in phase 2 a Skeleton
// every 61 frames.
#pragma once
#include "bosses/phase_boss.hpp"
#include "objects.hpp"

namespace game {

class objJefeBoneslime : public PhaseBoss {
public:
    TOWER_OBJECT(objJefeBoneslime)
    static constexpr double kSkeleton = 0;

protected:
    void act(obj_Jugador& p) override;
    int blood() const override;
    int splash_sprite() const override;
};

}  // namespace game
