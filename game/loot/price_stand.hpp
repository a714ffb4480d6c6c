// The priced pickup stand (obj_Cofre_Pickup, loot/obj_Cofre_Pickup.hpp): what it sells (0 a key, 1 a heart,
// 2 a bomb, 3 a rocket) and its price in coins. The rooms' set-ups write these fields on the stand, which
// carries them (it derives from this).
#pragma once
#include "engine/store/archive.hpp"

namespace game {

struct PriceStandFields {
    double type = 0;
    double price = 4;
    void price_stand_fields(eng::Archive& a) { a("type", type)("price", price); }
};

}  // namespace game
