// The Bulb Slime (boss 23), a phase-timer boss that stands: its creation makes an aim pointer that trails the
// player; in its red phase 1 it fires a red bolt at the first pointer every 121 frames, in its blue phase 2
// pairs of opposite blue bolts (the first of a stretch after 121 frames, then every 31), each pair turned
// 45 degrees further than the last, across stretches.
#pragma once
#include "bosses/phase_boss.hpp"
#include "objects.hpp"

namespace game {

class objJefeBulbslime : public PhaseBoss {
public:
    TOWER_OBJECT(objJefeBulbslime)
    void create() override;
    void fields(eng::Archive& a) override;

    double lazer_angle = 0;

protected:
    void act(obj_Jugador& p) override;
    int blood() const override;
    int splash_sprite() const override;
};

}  // namespace game
