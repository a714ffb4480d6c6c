// The reward pedestals of the arcade and of the boss rush (obj_Cofre_Arcade, obj_Cofre_BossRush): the item on
// offer between rounds and between bosses. The pedestal object types are not in the game yet: the reward is
// written on every instance of a type that carries these fields (tests register their own).
#pragma once
#include "engine/core/types.hpp"
#include "engine/store/archive.hpp"

namespace game {

// The pedestal's fields: the item on offer, -1 while it is empty. The pedestal type carries them (it derives
// from this).
struct RewardPedestalFields {
    double ID = -1;
    void reward_fields(eng::Archive& a) { a("ID", ID); }
};

// The reward ID = item, on every instance of the pedestal type; an item still lying there is replaced.
void set_reward(eng::ObjIndex pedestal, double item);
// The reward on offer on the first pedestal of that type: -1 for none, or when no pedestal exists.
double reward(eng::ObjIndex pedestal);

}  // namespace game
