// What the three breakable props (rocks, bone piles, pots) share when they break: the record they leave in
// the floor's room memory, the drops, the debris and the sounds. The random draws are made in the order the
// breaking rules give, so a seeded room breaks the same way every time.
#pragma once
#include "engine/core/instance.hpp"
#include "engine/core/types.hpp"

namespace game {

// What sets rocks and bone piles apart when they break.
struct RockLikeBreak {
    double kind;         // the room-memory kind: the prop's own object index
    double drop_chance;  // percent; a draw strictly below it drops a pickup
    int debris;          // the debris sprite
    int sound;           // the break sound
};

// The creation of rocks and bone piles: a random still frame of `sprite`, solid, standing on the floor,
// remembering the floor cell it was made in, with the grace timer (alarm 0) running.
void rock_like_created(eng::Instance& prop, int sprite, double& cell_i, double& cell_j);

// The destruction steps of rocks and bone piles, run in their Destroy event: the record (only while a player
// exists), and once the grace timer (alarm 0) has run out the drop or chest roll (none in the boss cell),
// the debris and the break sound.
void rock_like_destroyed(eng::Instance& prop, double cell_i, double cell_j, const RockLikeBreak& how);

// A heart drop at (x, y): with odds 3 in 4 a heart, else one of the shield, skull and time hearts.
void drop_heart(double x, double y);
// A key or a bomb pickup, with equal odds.
void drop_key_or_bomb(double x, double y);

// `count` debris fragments (objFloorDetail) thrown from the prop's position with `sprite`, each on a random
// frame of it, its launch widened by up to 1.5 px per frame on each axis and turned to a random angle.
void scatter_debris(const eng::Instance& prop, int sprite, int count);

// The pot's user event that shows its break: PotBreak.
constexpr int kPotBreakEvent = 0;

}  // namespace game
