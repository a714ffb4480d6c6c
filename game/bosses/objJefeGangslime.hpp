// The Gang (boss 18), a phase-timer boss that never walks: on its first active frame it spawns its three
// Gang Members once, and its phase counter then rises without bound doing nothing more. Player shots pass
// it by while another enemy lives, and a hit on a member sends a return shot at it (the hit rules). Its
// death destroys every other enemy.
#pragma once
#include "bosses/phase_boss.hpp"
#include "objects.hpp"

namespace game {

class objJefeGangslime : public PhaseBoss {
public:
    TOWER_OBJECT(objJefeGangslime)
    static constexpr double kMembers[] = {31, 32, 33};

protected:
    std::span<const Guard> guards() const override;
    PhaseWrap wrap() const override { return {}; }
    void act(obj_Jugador& p) override;
    void death_after_shake() override;
    int blood() const override;
    int splash_sprite() const override;
};

}  // namespace game
