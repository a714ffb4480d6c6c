/*
 * Drives slimes whose special action is charged by a counter. Setup reads the charge time and
 * colour from the catalogue; endStep then advances the counter, calls act when it is full and
 * after_action to reset it, and finally walks. Draw turns the same counter into a glow, so timing
 * and warning cannot drift apart. The Samurai Slime stands outside this cycle and attacks from
 * animationEnd, and the Jumping Bomb's action is just its own death, with the blast made in
 * releases.
 */
#include "enemies/obj_ActionSlime.hpp"

#include "assets.hpp"
#include "core/colours.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/enemy_sprites.hpp"
#include "enemies/obj_Enemy_ClockStop.hpp"
#include "enemies/obj_Enemy_Laser.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"

namespace game {

namespace {

// Doubles, to be compared with ID through eng::eq; act casts them to int because case labels must
// be integers.
constexpr double kFireslime = 38, kMinipapasa = 40, kBigeye = 41, kBayo = 42, kKami = 44, kClockslime = 46,
                 kDinoslime = 48, kSlibone = 52, kSamurai = 66, kJumpingBomb = 67;

// Cuts off a copy still playing, so several slimes acting together do not stack the same sound.
void restart(int sound) {
    eng::audio_stop_sound(sound);
    eng::audio_play_sound(sound, 0, false);
}

}  // namespace

// A boundary goes to the next axis: 44 gives 0, 45 gives 90, 315 gives 0. The Samurai Slime's
// random spread can pass values from -30 to 390; those below 0 or above 360 give 0, which is still
// their nearest axis.
double axis_nearest(double d) {
    if (d < 45) return 0;
    if (d < 135) return 90;
    if (d < 225) return 180;
    if (d < 315) return 270;
    return 0;
}

void obj_ActionSlime::create() {
    SlimeBody::create();
    image_speed = 0.2;
    actionTime = 0;
    actionTimeMax = 180;
    // Before its first step the Fireslime's last step reads as one to the right.
    last_dx = 1;
    last_dy = 0;
}

void obj_ActionSlime::SetupFromCatalogue() {
    SlimeBody::SetupFromCatalogue();
    actionColor = int(get_enemy(ID, ENEMY_ACTION_COLOR));
    actionTimeMax = get_enemy(ID, ENEMY_ACTION_TIME);
    Immune = get_enemy(ID, ENEMY_IMMUNE);
    if (eng::eq(ID, kKami) && player_has_pet(65)) Immune = 0;
    // Shifts the charge by up to 15 frames either way, so 180 becomes 165 to 195 and slimes
    // spawned together do not act in unison. Zero and below are left alone, which keeps -1 meaning
    // no timer.
    if (actionTimeMax > 0) actionTimeMax = actionTimeMax - 15 + eng::random(30);
}

// The order of the checks decides what stops when. Squash recovery goes on during a pause or a
// room transition; the counter and the walk do not. A slime without a target or frozen returns
// before the counter, so its charge is held, not lost.
void obj_ActionSlime::endStep() {
    objEntity::endStep();
    if (!alive()) return;
    squash_recovery();
    if (eng::truthy(global.Pausado) || eng::instance_exists(obj::fxTransition2)) return;
    player_target_rule();
    eng::Instance* t = target();
    if (!t) return;
    if (frozen()) {
        vx = 0;
        vy = 0;
        return;
    }
    reveal();
    if (eng::eq(ID, kSamurai)) image_xscale = t->x < x ? -1 : 1;
    if (actionTimeMax > -1) {
        actionTime += 1;
        // Holding the count at 0 also keeps draw from showing a glow for this kind.
        if (eng::eq(ID, kSamurai)) actionTime = 0;
        // Sent on each counted frame, with the limit and the colour, which are what the glow is
        // worked out from.
        if (network_is_online() && network_is_host())
            pack_send_multi("actionTime", {{"netid", eng::Value(netid)},
                                           {"action_time", eng::Value(actionTime)},
                                           {"action_time_max", eng::Value(actionTimeMax)},
                                           {"action_color", eng::Value(double(actionColor))}});
        if (actionTime >= actionTimeMax) {
            act(*t);
            // Runs even when act has just destroyed the slime, so a Jumping Bomb still gets its
            // burst and sounds; the test below then stops a dead slime from walking.
            after_action();
            if (!alive()) return;
        }
    }
    // Placed after the counter: under pet 62 the Bigeye stands still but goes on firing.
    if (eng::eq(ID, kBigeye) && player_has_pet(62)) return;
    if (image_speed < 0.5)
        walk();
    else
        speed = 0;
}

void obj_ActionSlime::after_action() {
    actionTime = 0;
    // Borrows the hurt flash for 5 frames in white; alarmEvent puts the hurt colour back when it
    // runs out.
    alarm[ENEMY_ALARM_HURT_FLASH] = 5;
    flash_colour = eng::c_white;
    restart(snd::sndEnemySpawn);
    restart(snd::sndSlimeImpact01);
    if (fx_Sprite* b = create_effect(*this, x, y, enemy_spr::sprActionBurst, 0.5)) b->depth = depth - 20;
}

void obj_ActionSlime::act(eng::Instance& t) {
    // Gives back the shot even when it is null or has already ended, so a caller must test for
    // null before setting more on it. With turn false the sprite keeps its own angle.
    auto shot = [&](int sprite, double dir, bool turn) {
        obj_MageSkeleton_Fireball* s = enemy_shot(x, y, sprite);
        if (!s || !s->alive()) return s;
        s->Fuerza = Fuerza;
        s->Direction = dir;
        if (turn) s->image_angle = dir;
        return s;
    };
    switch (int(ID)) {
        case int(kFireslime): {
            // The last step is read as a vector from the origin, so a step of (0, -1) points up
            // and gives 90. The flames then stand 12, 24 and 36 pixels out.
            const double dir = axis_nearest(eng::point_direction(0, 0, last_dx, last_dy));
            for (int k = 1; k <= 3; ++k) {
                auto* f = eng::instance_create<obj_Jefe_Fuego>(x + eng::lengthdir_x(12 * k, dir),
                                                               y + eng::lengthdir_y(12 * k, dir));
                if (!f) continue;
                f->Velocidad = 0;
                f->life = 60;
            }
            restart(snd::sndFireball);
            break;
        }
        case int(kMinipapasa):
            // irandom(2) gives 0, 1 or 2, so the fireballs come two times in three.
            if (eng::irandom(2) < 2) {
                for (double dir : {90.0, 180.0, 270.0, 0.0}) shot(spr::sprFireball1, dir, true);
            } else {
                teleport(t);
            }
            break;
        case int(kBigeye): {
            const double dir = axis_nearest(eng::point_direction(x, y, t.x, t.y));
            if (auto* l = eng::instance_create<obj_Enemy_Laser>(x, y)) {
                // Ties the beam to this slime by id.
                l->Parent = double(id);
                l->Direction = dir;
            }
            if (network_is_online() && network_is_host())
                pack_send_multi("enemyLazer", {{"netid", eng::Value(netid)}, {"direction", eng::Value(dir)}});
            break;
        }
        case int(kBayo):
            for (double dir : {180.0, 0.0}) shot(spr::sprFireball1, dir, true);
            break;
        case int(kClockslime):
            eng::instance_create<obj_Enemy_ClockStop>(x, y);
            break;
        case int(kDinoslime):
            for (double dir : {135.0, 225.0, 315.0, 45.0}) shot(spr::sprDinoslimeSpike, dir, true);
            break;
        case int(kSlibone):
            // The pet stops just the bone: the counter still resets and the slime still flashes.
            if (!player_has_pet(71))
                if (auto* b = shot(spr::sprBone, axis_nearest(eng::point_direction(x, y, t.x, t.y)), false))
                    b->Velocidad = 2;
            break;
        case int(kJumpingBomb):
            // No blast here: releases makes it, so a bomb killed early explodes in the same way,
            // and just once.
            eng::instance_destroy(this);
            break;
        default:
            break;
    }
}

// Up to 999 whole-pixel spots of the arena; the first free of solids and more than 16 pixels from the
// target wins: smoke where it stood, and it is there. None: it stays.
void obj_ActionSlime::teleport(const eng::Instance& t) {
    for (int k = 0; k < 999; ++k) {
        const double nx = eng::irandom_range(168, 432), ny = eng::irandom_range(96, 216);
        if (!place_free(nx, ny) || place_meeting(nx, ny, obj::parent_Solid)) continue;
        if (eng::point_distance(nx, ny, t.x, t.y) <= 16) continue;
        // The smoke must come before the move, while x and y still hold the old spot.
        for (int s = 0; s < 4; ++s) {
            const double dx = eng::random_range(-8, 8);
            const double dy = eng::random_range(-8, 8);
            const int sprite = eng::irandom(1) < 1 ? spr::sprFxSmoke : spr::sprFxSmoke2;
            create_effect(*this, x + dx, y + dy, sprite, eng::random_range(0.1, 0.4));
        }
        x = nx;
        y = ny;
        return;
    }
}

void obj_ActionSlime::alarmEvent(int n) {
    if (n == ENEMY_ALARM_HURT_FLASH) flash_colour = kHurtColour;
    SlimeBody::alarmEvent(n);
}

void obj_ActionSlime::animationEnd() {
    if (!eng::eq(ID, kSamurai)) return;
    eng::Instance* p = eng::instance_find(obj::obj_Jugador, 0);
    if (!p) return;
    // The spread is added before snapping to an axis, so it matters only near a diagonal. A player
    // at 100 gives 70 to 130, always 90; one at 30 gives 0 to 60, so the sword flies at 0 or 90.
    const double aim = eng::point_direction(x, y, p->x, p->y) + eng::random_range(-30, 30);
    if (obj_MageSkeleton_Fireball* s = enemy_shot(x, y, spr::sprBulletSword)) {
        if (s->alive()) {
            s->Velocidad = 1;
            s->Fuerza = Fuerza;
            s->image_speed = 0.8;
            s->Direction = axis_nearest(aim);
        }
    }
    restart(snd::sndBombDrop);
}

void obj_ActionSlime::draw() {
    // Kept so that the tremble can be undone at the end; otherwise the shaking would add up and
    // move the slime.
    const double ox = x, oy = y;
    // The tremble is a look only: it draws from the cosmetic generator, so drawing or not leaves the game's
    // own draws alone.
    if (eng::eq(ID, kJumpingBomb) && actionTimeMax > 0 && actionTime / actionTimeMax > 0.8) {
        x = x + eng::cosmetic_rng().random_range(-1, 1);
        y = y + eng::cosmetic_rng().random_range(-1, 1);
    }
    int tint = image_blend;
    if (frozen()) tint = kFrozenGrey;
    // Tested last, so a champion keeps its colour even when frozen.
    if (champion_xscale > 1) tint = champion_color;
    const int body = body_sprite();
    if (body >= 0) {
        const double sx = champion_xscale * xscale * image_xscale,
                     sy = champion_yscale * yscale * image_yscale;
        eng::draw_sprite_ext(body, image_index, x, y, sx, sy, image_angle, tint, image_alpha);
        // No glow without a timer (its alpha would be negative) nor for the Samurai Slime (its count is 0).
        if (actionTimeMax > 0 && actionTime > actionTimeMax / 2) {
            const double half = actionTimeMax / 2;
            // Opacity climbs from 0 at half charge to full at the end: with a limit of 180, a
            // count of 135 gives (135 - 90) / 90, or 0.5. The min caps it if the count passes the
            // limit.
            eng::draw_sprite_flat(body, image_index, x, y, sx, sy, image_angle, actionColor,
                                  image_alpha * eng::min(1, (actionTime - half) / half));
        }
        if (alarm[ENEMY_ALARM_HURT_FLASH] > 0)
            eng::draw_sprite_flat(body, image_index, x, y, sx, sy, image_angle, flash_colour, image_alpha);
    }
    parent_Enemigo::draw();
    x = ox;
    y = oy;
}

void obj_ActionSlime::releases() {
    if (!eng::eq(ID, kJumpingBomb)) return;
    if (eng::Instance* blast = eng::instance_create(x, y, obj::objBombExplosion)) {
        blast->image_xscale = 0.75;
        blast->image_yscale = 0.75;
    }
    if (network_is_online() && network_is_host())
        pack_send_multi("bombExplosionHappened",
                        {{"x", eng::Value(double(x))}, {"y", eng::Value(double(y))}});
}

void obj_ActionSlime::fields(eng::Archive& a) {
    SlimeBody::fields(a);
    a("actionTime", actionTime)("actionTimeMax", actionTimeMax)("actionColor", actionColor);
}

}  // namespace game
