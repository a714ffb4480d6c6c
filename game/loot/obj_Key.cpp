/*
 * Builds the key in two stages, base then kind, and lends CountPickup the player's key count by
 * reference.
 */
#include "loot/obj_Key.hpp"

#include "assets.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void obj_Key::create() {
    sprite_index = spr::sprKey;
    parent_Pickup::create();
    kind_create(0.25, 1, 0);
}

double& obj_Key::counter(obj_Jugador& p) {
    return p.keys;
}
int obj_Key::appear_sound() const {
    return snd::sndKeyDrop;
}

}  // namespace game
