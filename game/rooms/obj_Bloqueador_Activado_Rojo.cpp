#include "rooms/obj_Bloqueador_Activado_Rojo.hpp"

#include "assets.hpp"
#include "engine/store/archive.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_Bloqueador_Activado_Rojo::create() {
    sprite_index = spr::sprBloqueadorRojo;
    image_speed = 0;
    // Raised and solid; it sorts with the moving objects by its y.
    image_index = 0;
    solid = true;
    Abierto = 1;
    depth = -y;
    // Every switch block of a room is made in the same frame, so their timers run in step.
    alarm[0] = 120;
}

void obj_Bloqueador_Activado_Rojo::fields(eng::Archive& a) {
    parent_Solid::fields(a);
    a("Abierto", Abierto)("pushed", pushed);
}

}  // namespace game
