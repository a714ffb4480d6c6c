// A skull flame shooter: a solid skull facing one of four directions (dir 0 down, 1 right, 2 left, 3 up) that
// charges, spits a fireball and rests. It draws a facing of its own as it is made; a layout cell gives it the
// cell's facing.
//
// Events, as the rest of the game relies on them:
//   step          holds the animation still while the sliding room transition runs
//   animationEnd  the end of a charge: a fireball out of the mouth (while a player exists without item 162),
//                 then rest on frame 0 for 150 + [0, 150) frames (alarm 0)
//   alarm 0       the rest is over: charging again
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objSkullFlame : public eng::Instance {
public:
    TOWER_OBJECT(objSkullFlame)
    void create() override;
    void step() override;
    void animationEnd() override;
    void alarmEvent(int n) override;
    void fields(eng::Archive& a) override;

    static constexpr double kChargeSpeed = 0.3;
    static constexpr double ITEM_SHUT_UP = 162;

    double dir = 0;
};

}  // namespace game
