// The core services: the music director, the ambient layer and lighting overlays, the developer
// controller and the speech box, with the sounds, pictures, dialogs and room placements they need.
#pragma once
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game.hpp"

namespace game {

void register_core_services(eng::Registry& reg);
// The sounds and the lighting pictures in their banks, the dialogs in the world's frame.
void install_core_services(eng::World& w);
// The rooms' instances of these services: the director and the developer controller stand in the run's
// start room (they are persistent and leave once a room outside a run is entered); every room of the floor
// grid has an ambient layer; the tower's rooms and the front end's screens have the lighting overlay.
void install_core_service_rooms(RoomTable& rooms);

}  // namespace game
