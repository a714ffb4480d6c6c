/*
 * Writes and reads the item on offer on pedestals of one type: set_reward() fills each instance
 * carrying RewardPedestalFields, reward() stops at the first.
 */
#include "loot/reward_pedestal.hpp"

#include "engine/core/api.hpp"

namespace game {

void set_reward(eng::ObjIndex pedestal, double item) {
    for (eng::Instance* i : eng::world().list(pedestal))
        if (auto* f = dynamic_cast<RewardPedestalFields*>(i)) f->ID = item;
}

double reward(eng::ObjIndex pedestal) {
    for (eng::Instance* i : eng::world().list(pedestal))
        if (auto* f = dynamic_cast<RewardPedestalFields*>(i)) return f->ID;
    return -1;
}

}  // namespace game
