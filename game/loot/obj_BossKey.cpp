/*
 * Creates the key and grants it as a flag, not a count, so a second one adds nothing.
 */
#include "loot/obj_BossKey.hpp"

#include "assets.hpp"
#include "core/steam.hpp"
#include "engine/gfx/colour.hpp"
#include "player/obj_Jugador.hpp"
#include "texts/lang.hpp"

namespace game {

void obj_BossKey::create() {
    sprite_index = spr::sprBossKey;
    parent_Pickup::create();
    kind_create(0.25, 1, 0);
    steam_unlock("L_BOSSKEY");
}

// Fills fb with the sound, text and colour, and has no path that refuses the key.
bool obj_BossKey::take(obj_Jugador& p, PickupFeedback& fb) {
    p.bosskey = 1;
    fb.sound = snd::sndPickupGet;
    fb.text = lang(7508);
    fb.colour = eng::c_orange;
    return true;
}

int obj_BossKey::appear_sound() const {
    return snd::sndKeyDrop;
}

}  // namespace game
