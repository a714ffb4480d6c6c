// What picking up a passive item changes in the player at once, and what losing it takes back.
#pragma once

namespace game {

class obj_Jugador;

// The apply effect of item id (ITEM_APPLY). `perk` is item 65's variant drawn by this lookup (0 to 2).
void item_apply(int id, obj_Jugador& p, int perk);
// The undo effect of item id (ITEM_REMOVE).
void item_remove(int id, obj_Jugador& p);

// Whether the item changes anything at pick-up (it has an apply effect); every other passive item acts
// through tests of player_has_item where its behaviour lives.
bool item_has_apply_effect(int id);

}  // namespace game
