/*
 * Gives the scheduled send calls their bodies, which do nothing.
 */
#include "online/coop_groups.hpp"

namespace game {

void coop_send_every_frame() {}
void coop_send_medium() {}
void coop_send_long() {}

}  // namespace game
