/*
 * Plays a rival that acts like a player: create takes a look and a name, endStep chooses each
 * frame between engaging the target and strolling to `spawner`, and animate turns that choice into
 * a sprite. Two alarms pace it: kAlarmShot, armed while engaging, runs shoot, and kAlarmRest,
 * armed on arrival, picks the next marker. animate derives `dir` from the last movement and shoot
 * fires along it, so bullets go in one of four directions and not exactly at the target.
 */
#include "enemies/obj_EnemyPlayer.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fonts.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/character_catalogue.hpp"
#include "objects.hpp"

namespace game {

namespace {

constexpr double kSpeedStanding = 0.2, kSpeedShooting = 0.12;
// Colours are packed with red in the low byte, then green, then blue: 255, 255, 128 is a pale
// yellow.
constexpr int kMuzzleFlashTint = 255 | (255 << 8) | (128 << 16);
enum Pose { Standing, Running, ShootingWalking };

// Without a marker in the room this gives noone, which endStep cannot resolve, so the ghost stands
// until its target comes near.
double new_marker() {
    eng::Instance* m = eng::instance_random(obj::obj_Enemigo_Spawner);
    return m ? double(m->id) : double(eng::noone);
}

}  // namespace

int obj_EnemyPlayer::character_of_slot(int slot) {
    // The slot is clamped to the table: -1 reads slot 0 and 20 reads slot 16.
    static constexpr int kSlots[17] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 5, 5, 5, 2, 3, 4, 6, 7};
    return kSlots[slot < 0 ? 0 : slot > 16 ? 16 : slot];
}

void obj_EnemyPlayer::create() {
    EnemyType::create();
    image_speed = kSpeedStanding;
    get_character(character_of_slot(int(eng::irandom(16))), *this);
    // Every ghost reorders the list; an empty list (a names reply that held only the player's own
    // nickname) gives no name.
    eng::list_shuffle(global.PLAYER_NAMES);
    name = global.PLAYER_NAMES.empty() ? std::string() : global.PLAYER_NAMES.front();
    spawner = new_marker();
    dir = 0;
    Disparo_Move = 1;
    bullets = eng::irandom_range(6, 10);
    if (spr_Parado_Derecha >= 0) sprite_index = int(spr_Parado_Derecha);
}

std::array<double, 4> obj_EnemyPlayer::pose(int which) const {
    switch (which) {
        case Running:
            return {spr_Corriendo_Derecha, spr_Corriendo_Arriba, spr_Corriendo_Izquierda,
                    spr_Corriendo_Abajo};
        case ShootingWalking:
            return {spr_Disparando_Caminando_Derecha, spr_Disparando_Caminando_Arriba,
                    spr_Disparando_Caminando_Izquierda, spr_Disparando_Caminando_Abajo};
        default:
            return {spr_Parado_Derecha, spr_Parado_Arriba, spr_Parado_Izquierda, spr_Parado_Abajo};
    }
}

void obj_EnemyPlayer::endStep() {
    objEntity::endStep();
    if (!alive()) return;
    if (eng::truthy(global.Pausado) || eng::instance_exists(obj::fxTransition2)) return;
    target_rule();
    if (frozen()) {
        vx = 0;
        vy = 0;
        return;
    }
    bool moving = false, attacking = false;
    reveal();
    menu_room_target();
    // A speed of 2 or more on either axis counts as a push. In the engaging and strolling branches
    // it then takes no step of its own and its speed is zeroed, which stops the slide.
    const bool pushed = std::abs(double(hspeed)) >= 2 || std::abs(double(vspeed)) >= 2;
    if (eng::Instance* t = target()) {
        if (distance_to_instance(*t) < kEngageDistance) {
            if (eng::eq(move_x, 0) && eng::eq(move_y, 0) && !pushed) {
                // Within a burst the timer starts from 25, so it walks about five frames at full
                // speed and the rest at half. The 200 frames after a burst give about 180 at full
                // speed.
                const double step = alarm[kAlarmShot] < kSlowShotTimer ? Velocidad / 2 : Velocidad;
                potential_step(t->x, t->y, step);
                moving = attacking = true;
                // Arms only an idle timer, so the longer kBurstRest set by shoot is not cut short.
                // A timer already running goes on when the target moves out of range, so one more
                // shot can follow.
                if (alarm[kAlarmShot] <= 0) alarm[kAlarmShot] = kShotRearm;
            } else {
                speed = 0;
            }
        } else if (eng::Instance* m = eng::resolve(spawner); m && alarm[kAlarmRest] <= 0) {
            if (!pushed) {
                const double gx = m->x + kMarkerToCentre, gy = m->y + kMarkerToCentre;
                potential_step(gx, gy, Velocidad);
                moving = true;
                // Arrived: it stands and rests before the next stroll.
                if (eng::point_distance(x, y, gx, gy) < 1) {
                    speed = 0;
                    moving = false;
                    // The rest lasts 60 to 260 frames. While it counts, the test on kAlarmRest
                    // above keeps the ghost from strolling, though not from engaging; the new
                    // marker drawn at its end can be the same one.
                    if (alarm[kAlarmRest] <= 0) alarm[kAlarmRest] = 60 + eng::random(200);
                }
            } else {
                speed = 0;
            }
        }
        // Resting with the target far off: it stands.
    }
    squash_recovery();
    animate(moving, attacking);
}

void obj_EnemyPlayer::animate(bool moving, bool attacking) {
    if (!moving) {
        image_speed = kSpeedStanding;
        // `dir` is kept from the last walk, so it stands facing the way it went. The mask holds
        // the index within 0 to 3.
        const double s = pose(Standing)[int(dir) & 3];
        if (s >= 0) sprite_index = int(s);
        return;
    }
    // The longer axis decides and a tie goes to the vertical. A move of (2, -1) gives 0, right;
    // (1, -2) gives 1, up, because y grows downward.
    if (std::abs(last_dx) > std::abs(last_dy))
        dir = last_dx > 0 ? 0 : 2;
    else
        dir = last_dy > 0 ? 3 : 1;
    // Within a burst the timer is at most 25, so the shooting pose holds throughout; after a burst
    // the running pose shows until the rest falls below 40.
    const bool shooting = attacking && alarm[kAlarmShot] < kShootingPoseTimer;
    const double s = pose(shooting ? ShootingWalking : Running)[int(dir)];
    if (s >= 0) sprite_index = int(s);
    image_speed = shooting || eng::eq(dir, 2) ? kSpeedShooting : kSpeedStanding;
}

void obj_EnemyPlayer::alarmEvent(int n) {
    if (n == kAlarmShot) {
        shoot();
        return;
    }
    if (n == kAlarmRest) {
        spawner = new_marker();
        return;
    }
    EnemyType::alarmEvent(n);
}

void obj_EnemyPlayer::shoot() {
    // Disparo_Move alternates between 1 and -1, so from (100, 100) one shot leaves at (97, 97) and
    // the next at (103, 103).
    const double mx = x - 3 * Disparo_Move, my = y - 3 * Disparo_Move;
    if (obj_MageSkeleton_Fireball* b = enemy_shot(mx, my, spr::sprBulletEnemy)) {
        b->Fuerza = Fuerza;
        b->destroy_with_solid = 1;
        // `dir` counts quarter turns anticlockwise from the right, so it converts straight to an
        // angle: 1 gives 90, up, and 3 gives 270, down.
        b->Direction = 90 * dir;
        b->image_angle = 90 * dir;
    }
    if (fx_Sprite* f = create_effect(*this, mx, my - 5, spr::sprMuzzleFlash, 0.5))
        f->image_blend = kMuzzleFlashTint;
    Disparo_Move = -Disparo_Move;
    constexpr int kFiring[] = {snd::snd_Disparo_Disparar_01, snd::snd_Disparo_Disparar_02,
                               snd::snd_Disparo_Disparar_03};
    // Firing sounds still playing are cut before the new ones start, so quick shots do not pile
    // up.
    for (int s : kFiring) eng::audio_stop_sound(s);
    eng::audio_play_sound(eng::choose({snd::sndPlayerShot1, snd::sndPlayerShot2}), 0, false);
    eng::audio_sound_gain(snd::snd_Disparo_Disparar_01, 0.5, 0);
    eng::audio_play_sound(snd::snd_Disparo_Disparar_01, 0, false);
    bullets -= 1;
    if (bullets <= 0) {
        alarm[kAlarmShot] = kBurstRest;
        bullets = eng::irandom_range(6, 10);
    }
}

void obj_EnemyPlayer::draw() {
    draw_body();
    if (visible && !name.empty()) {
        // Font and colour are saved here and put back below; the alignment is not saved but reset
        // to left and top.
        const int font = eng::draw_get_font();
        const int colour = eng::draw_get_colour();
        eng::draw_set_font(game_font("fontChat"));
        eng::draw_set_halign(eng::fa_center);
        eng::draw_set_valign(eng::fa_middle);
        const double tx = x, ty = y - 12;
        eng::draw_set_colour(eng::c_black);
        // Four black copies, each one pixel off to one side, form the outline. The white text must
        // come last to lie on top of them.
        for (auto [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
            eng::draw_text_transformed(tx + dx, ty + dy, name, 0.5, 0.5, 0);
        eng::draw_set_colour(eng::c_white);
        eng::draw_text_transformed(tx, ty, name, 0.5, 0.5, 0);
        eng::draw_set_halign(eng::fa_left);
        eng::draw_set_valign(eng::fa_top);
        eng::draw_set_colour(colour);
        eng::draw_set_font(font);
    }
    parent_Enemigo::draw();
}

void obj_EnemyPlayer::fields(eng::Archive& a) {
    EnemyType::fields(a);
    performer_fields(a);
    a("name", name)("spawner", spawner)("dir", dir)("Disparo_Move", Disparo_Move)("bullets", bullets);
}

}  // namespace game
