// Continuing a saved run. The restore replaces every instance, the one that asks for it included, so it
// cannot run inside an event: Continue asks for it, and it is performed once, between frames, however often
// it was asked in the frame. After a restore the fade-in starts and the player's shots are gone; a snapshot
// that cannot be restored leaves the game where it was (the reason is in the log) and the screen is entered
// afresh.
#pragma once
#include <string>

namespace eng {
class World;
}

namespace game {

// The snapshot named (the continue snapshot "temp" unless the older continue buttons ask for another).
void request_run_restore(const std::string& name = "temp");
bool run_restore_requested();
// Performs a requested restore now; the frame hook calls it after every frame.
void perform_run_restore();
// Hooks perform_run_restore to the end of every frame of the world (after any hook already there).
void install_run_restore(eng::World& w);

}  // namespace game
