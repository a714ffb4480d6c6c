// The loot chests as the rest of the game makes them: the small chests of a kind, the item chest, the boss's
// reward and the kind a place draws. The chest object types themselves are not in the game yet, so these
// make an instance only of a chest type that is registered (tests register their own), and the kind drawn
// for a place other than a room's chest cell is the plain small chest.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/instance.hpp"

namespace game {

// The fields of the item chest obj_Cofre_General that others set and the room memory keeps: the item it
// holds (-1 taken) and whether opening costs a key. The chest type carries them (it derives from this).
struct ItemChestFields {
    double ID = -1;
    double locked = 0;
    virtual ~ItemChestFields() = default;
};

// chest_pools(key): the small-chest kind a place gets. "room" (a layout's chest cell): "gold" or "blue"
// with equal chance, one draw of the game's generator. Any other place: "mini", without a draw.
std::string chest_pools(std::string_view key);

// create_chest(x, y, kind): the small chest of that kind ("mini", "blue", "gold", "experience", "keys",
// "bombs") at (x, y); null while its type is not in the game. An unknown kind is logged.
eng::Instance* create_chest(double x, double y, const std::string& kind);

// create_chest_big(x, y, item): the item chest obj_Cofre_General holding `item`; null while its type is not
// in the game.
eng::Instance* create_chest_big(double x, double y, double item);

// The item chest's item and locked flag, on a chest that carries them.
void set_item_chest(eng::Instance& chest, double item, double locked);

// The boss's reward obj_Boss_Chest at (x, y); null while its type is not in the game.
eng::Instance* create_boss_chest(double x, double y);

}  // namespace game
