// The messages an online game sends on a schedule: every frame, every 31st frame and every 121st frame.
// The connection controller calls them from its begin step while the game is online.
#pragma once

namespace game {

void coop_send_every_frame();
void coop_send_medium();
void coop_send_long();

}  // namespace game
