// The Lodeslime (boss 17), the reference phase-timer boss: it walks in phase 1; in phase 2 it stands with its
// attack look and makes a Minilode without drops every 61 frames (none while the player's pet is the
// Minilode, though it still squashes). Only it holds still while the game is paused. Every death reports the
// achievement "L_LODESLIME".
#pragma once
#include "bosses/phase_boss.hpp"
#include "objects.hpp"

namespace game {

class objJefeLodeslime : public PhaseBoss {
public:
    TOWER_OBJECT(objJefeLodeslime)
    static constexpr double kMinilode = 30, kMinilodePet = 45;

protected:
    std::span<const Guard> guards() const override;
    void act(obj_Jugador& p) override;
    void death_after_shake() override;
    int blood() const override;
    int splash_sprite() const override;
};

}  // namespace game
