/*
 * Handles bone piles through the same shared routines as the rocks, differing in sprites, sound
 * and the 3 passed where rocks pass 8.
 */
#include "rooms/obj_Skeletons.hpp"

#include "assets.hpp"
#include "engine/store/archive.hpp"
#include "rooms/breakables.hpp"

namespace game {

void obj_Skeletons::create() {
    rock_like_created(*this, spr::sprSkeletons, Posicion_i, Posicion_j);
}

void obj_Skeletons::destroy() {
    // Built once; it holds nothing particular to one pile.
    static const RockLikeBreak how{double(kIndex), 3, spr::sprBones, snd::sndBonesDestroy};
    rock_like_destroyed(*this, Posicion_i, Posicion_j, how);
}

void obj_Skeletons::fields(eng::Archive& a) {
    parent_Solid::fields(a);
    a("Posicion_i", Posicion_i)("Posicion_j", Posicion_j);
}

}  // namespace game
