// The chasing slime: the slime-bodied walker of eight kinds (1 and 4 Charge Slimes, 7 and the small slime
// 8 it calls, 21 Mother Slime, 37 Hardmother Slime, 43 Dark Slime, 68 Mummy Slime). The chargers among
// them (`Charger`, none under pet 64) wind up for the last 60 frames of `charge_timer` (animating fast,
// standing) and dash at their target at 4 px per frame for up to 60 frames; a dash stopped on both axes
// ends at once. The timer counts only on walking and wind-up frames with a target.
//
// Over the slime body: the squash recovers even while paused; summons drop nothing; at death the Mother
// Slime splits into up to three Little Slimes (inline, each try needing a free spot) and the Hardmother
// Slime into up to three of ids 1, 3 and 12 (growing in), drop-less, offline or on the host only, and
// with pet 18 equipped only one time in four; the Mummy Slime leaves its rising remains.
#pragma once
#include "enemies/slime_body.hpp"

namespace game {

class obj_Slime : public SlimeBody {
public:
    TOWER_OBJECT(obj_Slime)

    static constexpr double kChargeSpeed = 4;
    static constexpr double kDashFrames = 60;

    void create() override;
    void SetupFromCatalogue() override;
    void endStep() override;
    void alarmEvent(int n) override;
    void fields(eng::Archive& a) override;

    double Charger = 0;
    double charge_timer = 0;
    double charging = 0;
    double charge_speed = kChargeSpeed;

protected:
    void releases() override;

private:
    void splits();
};

}  // namespace game
