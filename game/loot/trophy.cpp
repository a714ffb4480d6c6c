/*
 * Bounces a dropped trophy and ends the run when the player takes it. step() moves only the drawn
 * height y2, while y stays the ground line.
 */
#include "loot/trophy.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void Trophy::create() {
    y2 = y;
    vs = -2;
    alarm[kAlarmUntouchable] = 180;
}

void Trophy::step() {
    y2 += vs;
    if (y2 < y) vs += 0.05;
    if (y2 > y) {
        if (vs > 0.1) eng::audio_play_sound(snd::snd_Moneda, 0, false);
        y2 = y;
        // Each landing sends it up at half speed: 2 becomes -1. Landings at 0.1 or slower make no
        // sound.
        vs = -vs / 2;
    }
}

void Trophy::onJugador(obj_Jugador& player) {
    // Runs before the lock is checked, so touches during the first 180 frames call it too.
    on_touch();
    if (alarm[kAlarmUntouchable] > 0) return;
    player.Show_Item_ID = banner_id();
    player.ShowItemID = -1;
    eng::audio_play_sound(snd::snd_Get_Item_Big, 0, false);
    player.alarm[obj_Jugador::kAlarmPose] = 120;
    eng::instance_create(0, 0, obj::fx_Game_End);
    global.Murkmaw_Dead = 1;
    player.crownTaken = 1;
    on_taken();
    eng::instance_destroy(this);
}

void Trophy::draw() {
    eng::draw_sprite_ext(spr::spr_Sombras, 1, x, y + 3, 1, 1, 0, eng::c_black, 0.3);
    if (sprite_index >= 0) eng::draw_sprite_ext(sprite_index, image_index, x, y2, 1, 1, 0, eng::c_white, 1);
}

void Trophy::fields(eng::Archive& a) {
    a("y2", y2)("vs", vs);
}

}  // namespace game
