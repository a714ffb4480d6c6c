// Moving the run to another floor. Both scripts end by running the floor controller's Create again, which
// generates the new floor; the room change they ask for takes effect when the calling event ends, so the
// rest of the caller's event still runs in the old room.
#pragma once

namespace game {

// The next floor: the level within the type moves on, and past the type's last level the next type.
void dungeon_next_level();
// A new floor of the given type; a level of 2 or more stands for level 1 of the type after it.
void dungeon_goto_level(double type, double level);

// The message the floor advance shows when it stops the run for want of a network connection.
extern const char* const kNetworkRequiredMessage;

}  // namespace game
