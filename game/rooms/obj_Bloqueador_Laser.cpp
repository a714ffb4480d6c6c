#include "rooms/obj_Bloqueador_Laser.hpp"

#include "assets.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_Bloqueador_Laser::create() {
    sprite_index = spr::sprBloqueadorLaser;
    image_speed = 0;
    solid = true;
    stand_on_floor(*this);
    Direccion = eng::choose({0.0, 90.0, 180.0, 270.0});
    alarm[0] = 300;  // the beam burns while the timer stands above 180
}

void obj_Bloqueador_Laser::fields(eng::Archive& a) {
    parent_Solid::fields(a);
    a("Direccion", Direccion);
}

}  // namespace game
