// Making a boss from a catalogue id. A boss takes its id from control_Dungeon.Dungeon_Boss in its create
// event, so each maker names the id there for the length of the creation.
#pragma once
#include "engine/core/types.hpp"

namespace game {

class parent_Jefe;

// spawn_boss(x, y, id): the boss of that id at (x, y) as a full boss; the floor's boss id is put back as it
// was, also when the new boss's creation changed it. An id the catalogue lacks makes nothing (logged).
void spawn_boss(double x, double y, double id);
// spawn_miniboss(x, y, id): the same as the boss-key room's mini-boss: half its catalogue health (the
// current hit points rounded down), drawn at three quarters of its size and tinted red. Answers it, or null.
parent_Jefe* spawn_miniboss(double x, double y, double id);

// The tint of a mini-boss: rgb(255, 135, 135).
constexpr int kMinibossTint = 255 | (135 << 8) | (135 << 16);

}  // namespace game
