// The fields of the arenas' furniture that the arena controllers and the arena's set-up write, as bases the
// furniture's own types take, so the controllers reach them by a cross-cast whichever class stands behind
// them.
#pragma once
#include "engine/store/archive.hpp"

namespace game {

// The reward pedestal of the arcade and of the boss rush (obj_Cofre_Arcade, obj_Cofre_BossRush): the item on
// offer, -1 while it is empty.
struct RewardPedestalFields {
    double ID = -1;
    void reward_fields(eng::Archive& a) { a("ID", ID); }
};

// The priced pickup stand (obj_Cofre_Pickup): what it sells (0 a key, 1 a heart, 2 a bomb, 3 a rocket) and
// its price in coins.
struct PriceStandFields {
    double type = 0;
    double price = 4;
    void price_stand_fields(eng::Archive& a) { a("type", type)("price", price); }
};

}  // namespace game
