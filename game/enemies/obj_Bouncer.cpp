/*
 * Replaces the flyer's steering with a constant diagonal drift that turns back at the edges of a
 * fixed box. Movement runs in fly and halts with the game, while the wobble is advanced in draw
 * and touches just the drawn scale. Death effects wait in releases.
 */
#include "enemies/obj_Bouncer.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "enemies/enemy_type.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"

namespace game {

namespace {
constexpr double kShiftslime = 55, kClusterslime = 56;
}  // namespace

void obj_Bouncer::create() {
    EnemyFlyer::create();
    // Both start positive, so it sets off right and down; pet 74 halves the speed.
    VX = VY = player_has_pet(74) ? 0.25 : 0.5;
    Squish = 0;
}

void obj_Bouncer::fly() {
    // Cleared so that no steering is left over beside the drift added below.
    move_x = move_y = 0;
    // Its target is the local player or the decoy only.
    if (eng::eq(Objetivo, obj::obj_Jugador_Networking)) Objetivo = obj::obj_Jugador;
    if (eng::truthy(global.Pausado)) return;
    x = x + VX;
    y = y + VY;
    // Relies on starting inside the box. From 450 a step of 0.5 reaches 450.5 and flips VX, and
    // the next step is back at 450, where the test no longer holds.
    if (x < 175 || x > 450) VX = -VX;
    if (y < 100 || y > 235) VY = -VY;
}

void obj_Bouncer::draw() {
    draw_shadow();
    Squish += 4;
    if (Squish > 359) Squish = 0;
    int tint = image_blend;
    if (frozen()) tint = kFrozenGrey;
    if (champion_xscale > 1) tint = champion_color;
    const int body = body_sprite();
    if (body >= 0) {
        // Sine and cosine take turns, so it is tallest (1.2) when its width is 1, and widest a
        // quarter turn later. The absolute values make two wobbles per turn of 90 drawn frames.
        const double wx = 1 + std::abs(eng::dsin(Squish)) * 0.2, wy = 1 + std::abs(eng::dcos(Squish)) * 0.2;
        const double sx = champion_xscale * xscale * image_xscale * wx;
        const double sy = champion_yscale * yscale * image_yscale * wy;
        eng::draw_sprite_ext(body, image_index, x, y, sx, sy, image_angle, tint, image_alpha);
        if (flashing())
            eng::draw_sprite_flat(body, image_index, x, y, sx, sy, image_angle, flash_colour, image_alpha);
    }
    parent_Enemigo::draw();
}

void obj_Bouncer::releases() {
    if (eng::eq(ID, kClusterslime)) {
        eng::instance_create(x, y, obj::objBombExplosion);
        if (network_is_online() && network_is_host())
            pack_send_multi("bombExplosionHappened",
                            {{"x", eng::Value(double(x))}, {"y", eng::Value(double(y))}});
    } else if (eng::eq(ID, kShiftslime)) {
        eng::audio_play_sound(snd::sndEnemySpawn, 0, false);
        eng::instance_create(x, y, obj::obj_Enemy_ClockStop);
    }
}

void obj_Bouncer::fields(eng::Archive& a) {
    EnemyFlyer::fields(a);
    a("VX", VX)("VY", VY)("Squish", Squish);
}

}  // namespace game
