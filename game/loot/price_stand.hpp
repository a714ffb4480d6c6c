// The priced pickup stand (obj_Cofre_Pickup): what it sells (0 a key, 1 a heart, 2 a bomb, 3 a rocket) and
// its price in coins. The stand object type is not in the game yet; the arena's set-up writes these fields
// on a stand whose type carries them (it derives from this).
#pragma once
#include "engine/store/archive.hpp"

namespace game {

struct PriceStandFields {
    double type = 0;
    double price = 4;
    void price_stand_fields(eng::Archive& a) { a("type", type)("price", price); }
};

}  // namespace game
