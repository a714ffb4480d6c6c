// The inventory scripts: the one way the player gains, tests and loses items, tests its pet and places a
// bomb. The item's own effect is the catalogue's (ITEM_APPLY / ITEM_REMOVE); these keep the held-items list
// of the floor controller, the active-item slot (global.Jugador_Item_Usable) and its charge, the item pose
// and banner, and the co-op echoes.
//
// The scripts act on the local player (game::player()).
#pragma once
#include <optional>
#include <vector>

namespace game {

// Gives the player an item. `banner`: when passed at all the title banner on screen is removed first, and 1
// shows the item's name and description in a new one. `echo` 0 keeps the gain from being sent to the co-op
// peer. Answers the active item it replaced (0 when none or when the item is passive).
double player_get_item(double id, std::optional<double> banner = std::nullopt, double echo = 1);
// 1 when the held-items list holds the id (item 0 always: empty slots hold 0); 0 without a floor controller.
bool player_has_item(double id);
// The items held in this run (control_Dungeon.Jugador_Items), or null without a floor controller.
std::vector<double>* held_items();
// 1 when the player exists and its pet is that one at level 5 or more.
bool player_has_pet(double id);
// Removes the first slot that holds the id; true when one did.
bool player_lose_item(double id);
// Removes one randomly chosen held item (every copy of it); true when one was lost. A passed seed reseeds
// the game's generator first. Online with echo 1, a fresh seed is drawn, the generator reseeded with it and
// sent, so that the peer, which reseeds with it too, loses the same item.
bool player_lose_item_random(std::optional<double> seed = std::nullopt, double echo = 1);
// Places one bomb of the player's stock at (x, y), default the player's position. Answers 1, or 0 on a co-op
// guest, which asks the host instead.
double player_drop_bomb(std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt);

}  // namespace game
