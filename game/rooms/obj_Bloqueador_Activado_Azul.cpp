#include "rooms/obj_Bloqueador_Activado_Azul.hpp"

#include "assets.hpp"
#include "engine/store/archive.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_Bloqueador_Activado_Azul::create() {
    sprite_index = spr::sprBloqueadorAzul;
    image_speed = 0;
    // Sunk and open, lying under everything that moves.
    image_index = 4;
    solid = false;
    Abierto = 0;
    depth = kFlatHazardDepth;
    // Every switch block of a room is made in the same frame, so their timers run in step.
    alarm[0] = 120;
}

void obj_Bloqueador_Activado_Azul::fields(eng::Archive& a) {
    parent_Solid::fields(a);
    a("Abierto", Abierto)("pushed", pushed);
}

}  // namespace game
