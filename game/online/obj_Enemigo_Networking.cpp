#include "online/obj_Enemigo_Networking.hpp"

#include "assets.hpp"
#include "bosses/boss_catalogue.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/helpers.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void obj_Enemigo_Networking::create() {
    x2 = x;
    y2 = y;
    netid = "-1";
    image_speed = 0.3;
    visible = false;
    depth = -y;
}

void obj_Enemigo_Networking::step() {
    // A third of the gap is closed per step: with x at 0 and x2 at 30, x goes to 10 and then to
    // about 16.7, so the copy slows as it arrives.
    x = tween_to(x, x2, 3);
    y = tween_to(y, y2, 3);
    depth = -y;
    if (!shown) {
        // Set even without a player, so the spawn effects are skipped in that case and not put
        // off.
        shown = true;
        visible = true;
        if (player()) {
            for (int s : {spr::sprEnemySpawnFlash, spr::sprEnemySpawnPuff})
                if (fx_Sprite* e = create_effect(*this, x, y, s, 0.5)) e->depth = depth - 60;
            // Stopping the sound first keeps copies that appear in the same step from piling up
            // their spawn sounds.
            eng::audio_stop_sound(snd::sndEnemySpawn);
            eng::audio_play_sound(snd::sndEnemySpawn, 0, false);
        }
    }
    if (eng::eq(AI, -1)) AI = eng::truthy(IsBoss) ? get_boss(ID, BOSS_OBJECT).num() : get_enemy(ID, ENEMY_AI);
}

void obj_Enemigo_Networking::alarmEvent(int n) {
    if (n == kAlarmFlash) flashColor = kFlashColour;
}

void obj_Enemigo_Networking::draw_body(double dy, double angle, int colour, bool flat) {
    // A copy without a sprite has nothing to draw, and this guard serves every caller.
    if (sprite_index < 0) return;
    if (flat)
        eng::draw_sprite_flat(sprite_index, image_index, x, y - dy, image_xscale, image_yscale, angle, colour,
                              image_alpha);
    else
        eng::draw_sprite_ext(sprite_index, image_index, x, y - dy, image_xscale, image_yscale, angle, colour,
                             image_alpha);
}

void obj_Enemigo_Networking::draw() {
    // 8421504 is 128 in each of the three colour bytes, a middle grey.
    const int body = alarm[kAlarmFrozen] > 0 ? 8421504 : image_blend;
    const bool flashing = alarm[kAlarmFlash] > 0;
    if (Altura > 0) {
        // The shadow shrinks with height: at Altura 40 the scale is 1 - 40 / 80 = 0.5. It stays at
        // y while the body is lifted.
        const double s = 1 - Altura / 80;
        eng::draw_sprite_ext(spr::spr_Sombras, 0, x, y, s, s, 0, eng::c_black, 0.3 * image_alpha);
        draw_body(Altura, 0, body, false);
        if (flashing) draw_body(Altura, 0, kFlashColour, true);
    } else {
        draw_body(0, image_angle, body, false);
        if (flashing) draw_body(0, image_angle, flashColor, true);
    }
    // The glow belongs to the second half of the action: with actionTimeMax 60 and actionTime 45
    // its strength is (45 - 30) / 30 = 0.5, times the copy's own alpha. draw_body reads
    // image_alpha, hence the change and the restoring after it.
    if (actionTimeMax > 0 && actionTime > actionTimeMax / 2) {
        const double half = actionTimeMax / 2;
        const double saved = image_alpha;
        image_alpha = eng::clamp((actionTime - half) / half, 0, 1) * saved;
        draw_body(Altura > 0 ? Altura : 0, Altura > 0 ? 0 : image_angle, actionColor, true);
        image_alpha = saved;
    }
    if (eng::eq(hpVisible, 1) && image_alpha > 0.1 && sprite_index >= 0) {
        const double l = bbox_left(), r = bbox_right(), b = bbox_bottom();
        eng::draw_set_alpha(image_alpha);
        eng::draw_set_colour(eng::c_black);
        eng::draw_roundrect(l, b, r, b + 3, false);
        // Guards the division below. With hp 25 of 100 and a box 16 wide, the red bar is 4 wide;
        // the clamp keeps it inside the black one.
        if (hpMax > 0) {
            eng::draw_set_colour(eng::c_red);
            const double w = (r - l) * eng::clamp(hp / hpMax, 0, 1);
            if (w > 0) eng::draw_roundrect(l, b + 1, l + w, b + 2, false);
        }
        // Alpha and colour are drawing state shared with whatever draws next, so both are put
        // back.
        eng::draw_set_alpha(1);
        eng::draw_set_colour(eng::c_white);
    }
}

void obj_Enemigo_Networking::fields(eng::Archive& a) {
    a("netid", netid)("AI", AI)("x2", x2)("y2", y2)("ID", ID)("IsBoss", IsBoss)("hp", hp)("hpMax", hpMax);
    a("hpVisible", hpVisible)("Altura", Altura)("actionTime", actionTime)("actionTimeMax", actionTimeMax);
    a("actionColor", actionColor)("flashColor", flashColor)("shown", shown);
}

}  // namespace game
