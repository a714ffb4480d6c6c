/*
 * Supplies the rocks' sprites, sound and cell fields to the shared rock-like routines, which do
 * the creating and breaking.
 */
#include "rooms/obj_Rocas.hpp"

#include "assets.hpp"
#include "engine/store/archive.hpp"
#include "rooms/breakables.hpp"

namespace game {

void obj_Rocas::create() {
    rock_like_created(*this, spr::sprRocas, Posicion_i, Posicion_j);
}

void obj_Rocas::destroy() {
    // Built once, at the first break, and shared by all rocks.
    static const RockLikeBreak how{double(kIndex), 8, spr::sprFxRock, snd::sndRockDestroy};
    rock_like_destroyed(*this, Posicion_i, Posicion_j, how);
}

void obj_Rocas::fields(eng::Archive& a) {
    parent_Solid::fields(a);
    a("Posicion_i", Posicion_i)("Posicion_j", Posicion_j);
}

}  // namespace game
