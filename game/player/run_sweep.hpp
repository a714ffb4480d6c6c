// The sweep of a run's lasting instances: the restart and the exit to the title of the pause menu, the
// floor advance's no-network gate and the end fade's own sweep remove every persistent instance except the
// gamepad controller, whose pad count and join counter carry over between runs. The player's end runs
// inside the sweep; it then makes no end fade, since the sweep's own room change must win.
#pragma once

namespace game {

// Destroys every persistent instance but control_Gamepad (their destroy events run).
void sweep_run_instances();
// Whether a sweep is running now.
bool sweep_under_way();

}  // namespace game
