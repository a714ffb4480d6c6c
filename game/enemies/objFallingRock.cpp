/*
 * Lets y2 fall towards y, which stays at the landing point throughout. The count is kept in draw,
 * and arrival merely destroys the rock; the dust, shake, sound and optional blast all belong to
 * destroy, so ending the rock early sets them off too.
 */
#include "enemies/objFallingRock.hpp"

#include "assets.hpp"
#include "core/control_Multi_Camara.hpp"
#include "core/effects.hpp"
#include "core/net.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "loot/objBombExplosion.hpp"

namespace game {

void objFallingRock::create() {
    sprite_index = spr::sprFallingRock;
    y2 = y - 300;
    spd = 2;
    explosion = 0;
    hurt_player = 1;
    netid = network_generate_id();
}

void objFallingRock::draw() {
    eng::draw_sprite_ext(spr::sprRockShadow, 0, x, y, 1, 1, 0, 0xFFFFFF, 0.5);
    eng::draw_sprite_ext(sprite_index, 0, x, y2, 1, 1, 0, 0xFFFFFF, 1);
    y2 += spd;
    // At or past, not equal: a spd that does not divide 300 would step over y.
    if (y2 >= y) eng::instance_destroy(this);
}

void objFallingRock::destroy() {
    for (int k = 0; k < 2; ++k) create_effect(*this, x, y, spr::sprFxSmoke2, 0.4);
    shake_camera(0.5, 0.5);
    // Stopped first, so rocks landing close together restart one thud instead of piling up.
    eng::audio_stop_sound(snd::sprSpikeBlockHit);
    eng::audio_play_sound(snd::sprSpikeBlockHit, 0, false);
    if (eng::truthy(explosion))
        if (eng::Instance* blast = eng::instance_create(x, y, obj::objBombExplosion)) {
            blast->image_xscale = 0.5;
            blast->image_yscale = 0.5;
            // The blast arrives as a plain instance, and hurt_player belongs to the explosion
            // class.
            if (auto* b = dynamic_cast<objBombExplosion*>(blast)) b->hurt_player = 0;
        }
}

void objFallingRock::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("y2", y2)("spd", spd)("explosion", explosion)("hurt_player", hurt_player)("netid", netid);
}

}  // namespace game
