#include "rooms/obj_Rocas.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "rooms/breakables.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_Rocas::create() {
    sprite_index = spr::sprRocas;
    image_speed = 0;
    image_index = eng::irandom(image_number() - 1);
    solid = true;
    stand_on_floor(*this);
    Posicion_i = global.Posicion_i;
    Posicion_j = global.Posicion_j;
    alarm[0] = 3;  // the grace timer: broken before it runs out, the prop drops nothing
}

void obj_Rocas::destroy() {
    static const RockLikeBreak how{double(kIndex), 8, spr::sprFxRock, snd::sndRockDestroy};
    rock_like_destroyed(*this, Posicion_i, Posicion_j, how);
}

void obj_Rocas::fields(eng::Archive& a) {
    parent_Solid::fields(a);
    a("Posicion_i", Posicion_i)("Posicion_j", Posicion_j);
}

}  // namespace game
