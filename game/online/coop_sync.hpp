// The host's state messages: its player's health, purse and experience, which every guest's player takes
// over, and the positions of the host's mirrored enemy objects. Each sends only while online as host.
#pragma once
#include "engine/core/types.hpp"

namespace game {

// "syncHealth": HP, HP_Max, the special-heart stack's kinds and fills joined with "?", its top slot.
void network_player_sync_health();
// "pickupSync": the purse, keys, bombs and boss key.
void network_player_sync_pickups();
// "playerExp": experience and level.
void network_player_sync_experience();
// "multiObjectPosition" for every instance of `object` ("o" that type); the chain ball sends its animation
// frame as "a" instead of its rotation.
void network_sync_multiobject(eng::ObjIndex object);

}  // namespace game
