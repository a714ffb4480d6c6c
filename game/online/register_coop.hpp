// The co-op layer's objects (the connection controller; the partner's avatar, the guest's copies of the
// host's enemies and of its rockets and companions), its socket pump and the co-op test room. Registered
// after the player types (the avatar is a parent_Jugador).
#pragma once
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game.hpp"

namespace game {

void register_coop_objects(eng::Registry& reg);
// The socket pump on the world; with `coop_run`, the co-op test room (see install_coop_test_room).
void install_coop(eng::World& w, RoomTable& rooms, const LaunchOptions& opt);
// The developer's co-op test (--coop-run): straight after the boot, an arcade run (an arena whose waves of
// enemies only the host, or an offline game, creates) with that character on the launch seed, in an arena
// that places control_Networking. Two copies on one seed meet through the relay.
void install_coop_test_room(RoomTable& rooms, double character);

}  // namespace game
