// Small scripts shared by the items that act on the player: absorbing an active item, swapping the whole
// build, charging the active item, finding an item's mini copy and giving homing rockets.
#pragma once

namespace eng {
class Instance;
}

namespace game {

// Records an active item for the rune that replays absorbed items (the rune itself, 268, is never recorded).
void absorb_item(double id);
// Loses every held item at random and gives as many items drawn from the "all" pool, run as the player.
void change_build();
// Adds charge to the active item, never above what it needs; true when there was a player to charge.
bool charge_item(double amount);
// The first mini copy (obj_LittleMe) that belongs to item id, or null when there is none.
eng::Instance* find_little_one(double id);
// Gives the player `count` more homing rockets (7 at most) and makes a rocket for each while fewer than 7
// exist; a co-op guest does nothing (the host owns the rockets). Answers 0.
double spawn_rocket(double count);

// The items whose pick-up makes a mini copy of the player: 280 to 284 and 296.
bool is_little_one_item(double id);
// Makes the mini copy of item id at (x, y) with that item's settings; answers it.
eng::Instance* make_little_one(double id, double x, double y);

}  // namespace game
