/*
 * Builds the bomb pickup in two stages, base then kind, and returns the player's bomb count by
 * reference for CountPickup::take to raise.
 */
#include "loot/obj_PickupBomb.hpp"

#include "assets.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void obj_PickupBomb::create() {
    sprite_index = spr::sprPickupBomb;
    parent_Pickup::create();
    kind_create(0.25, 1, 0);
}

double& obj_PickupBomb::counter(obj_Jugador& p) {
    return p.bombs;
}
int obj_PickupBomb::appear_sound() const {
    return snd::sndBombDrop;
}

}  // namespace game
