// A spike block: it moves itself from its layout cell's corner to the cell's centre, its home, from which it
// charges along its row or column at a player lined up with it.
//
// Step (nothing while paused, without a player, or during the sliding room transition): every 15 frames
// (alarm 0, run out in the first frame) an idle block looks for the player within `sight` degrees of one of
// the four axes and charges that way at `spd` px per frame; a charge ends where the spot one step ahead is
// not free of solid instances, and the block returns home at a quarter of the speed, idle once exactly there.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objSpikeBlock : public eng::Instance {
public:
    TOWER_OBJECT(objSpikeBlock)
    void create() override;
    void step() override;
    void fields(eng::Archive& a) override;

    static constexpr double kIdle = 0, kCharging = 1, kReturning = 2;
    static constexpr double kLookOut = 15;

    double move = 0;  // 0 idle, 1 charging, 2 returning
    double dir = 0;   // direction of travel in degrees
    double sight = 10;
    double spd = 2;

private:
    void look_out();
};

}  // namespace game
