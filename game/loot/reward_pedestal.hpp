// The offer of an item pedestal, and the arena controllers' way to lay one on the arcade and boss-rush
// rewards (obj_Cofre_Arcade, obj_Cofre_BossRush, loot/reward_pedestals.hpp): the reward is written on every
// instance of a type that carries these fields.
#pragma once
#include "engine/core/types.hpp"
#include "engine/store/archive.hpp"

namespace game {

// The pedestal's fields: the item on offer, -1 while it is empty. Every item pedestal carries them
// (ItemPedestal derives from this).
struct RewardPedestalFields {
    double ID = -1;
    void reward_fields(eng::Archive& a) { a("ID", ID); }
};

// The reward ID = item, on every instance of the pedestal type; an item still lying there is replaced.
void set_reward(eng::ObjIndex pedestal, double item);
// The reward on offer on the first pedestal of that type: -1 for none, or when no pedestal exists.
double reward(eng::ObjIndex pedestal);

}  // namespace game
