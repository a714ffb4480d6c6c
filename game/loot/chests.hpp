// The loot chests as the rest of the game makes them: the small chests of a kind, the item chest, the boss's
// reward and the kind a place draws.
//
// The small chests (objCofreMini and its five coloured kinds) and the item chest (obj_Cofre_General) are in
// loot/objCofreMini.hpp and loot/obj_Cofre_General.hpp; their loot tables in loot/chest_loot.hpp. The boss's
// reward obj_Boss_Chest is a pedestal (loot/reward_pedestals.hpp).
#pragma once
#include <string>
#include <string_view>

#include "engine/core/instance.hpp"
#include "engine/core/types.hpp"

namespace game {

// The fields of the item chest obj_Cofre_General that others set and the room memory keeps: the item it
// holds (-1 empty) and whether opening costs a key. The chest type carries them (it derives from this); so
// do the stand-in chests of some tests.
struct ItemChestFields {
    double ID = -1;
    double locked = 0;
    virtual ~ItemChestFields() = default;
};

// chest_pools(context): the small-chest kind a place gets, one draw of the game's generator. "enemy" (a
// kill's loot): "mini", "blue", "bombs" or "keys", 1/4 each; "room" (a layout's chest cell): "gold" or
// "blue", 1/2 each. Any other context is logged and answers "mini" without a draw.
std::string chest_pools(std::string_view context);

// get_chest_pool(kind): the object type of a small-chest kind ("mini", "blue", "gold", "experience", "keys",
// "bombs"); -1 for any other text.
eng::ObjIndex get_chest_pool(std::string_view kind);

// create_chest(x, y, kind): the small chest of that kind at (x, y). An unknown kind is logged and makes
// nothing (null).
eng::Instance* create_chest(double x, double y, std::string_view kind);

// create_chest_big(x, y, item): an unlocked item chest obj_Cofre_General at (x, y) holding `item`. A caller
// may set `locked` on it in the same step (set_item_chest); the chest reads both fields at its set-up step
// one frame later.
eng::Instance* create_chest_big(double x, double y, double item);

// The item chest's item and locked flag, on a chest that carries them.
void set_item_chest(eng::Instance& chest, double item, double locked);

// The boss's reward obj_Boss_Chest at (x, y); null in a world without its type.
eng::Instance* create_boss_chest(double x, double y);

}  // namespace game
