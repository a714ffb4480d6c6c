// The summed health of the bosses in the room, as the boss bar shows it.
#pragma once

namespace game {

struct BossHealth {
    bool present = false;  // at least one boss instance exists
    bool hidden = false;   // the first boss found is the Skeleton King's crawling form, still rising
    double hp = 0, hp_max = 0;
};
BossHealth boss_health();

}  // namespace game
