/*
 * Sends a shot to the place where the first Gang stood when the shot was made, and deals damage
 * worked out from the player's strength on contact. The target is stored once and not followed.
 * Losing the Gang or the player ends the shot early, and every such end goes through destroy().
 */
#include "bosses/objJefeGangslimeShoot.hpp"

#include <cmath>

#include "assets.hpp"
#include "bosses/boss_sprites.hpp"
#include "core/effects.hpp"
#include "core/notices.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

eng::Instance* create_gangslime_shoot(double x, double y) {
    return eng::instance_create<objJefeGangslimeShoot>(x, y);
}

void objJefeGangslimeShoot::create() {
    sprite_index = spr::sprJefeGangslimeShoot;
    const eng::Instance* gang = eng::instance_find(obj::objJefeGangslime, 0);
    if (!gang) {
        eng::instance_destroy(this);
        return;
    }
    tox = gang->x;
    toy = gang->y;
}

void objJefeGangslimeShoot::step() {
    if (!eng::instance_exists(obj::objJefeGangslime) || !player()) {
        eng::instance_destroy(this);
        return;
    }
    move_towards_point(tox, toy, kSpeed);
    // Shots lower on the screen get a smaller depth and are drawn in front.
    depth = -y;
}

void objJefeGangslimeShoot::onGang(eng::Instance& other) {
    obj_Jugador* p = player();
    auto* gang = dynamic_cast<parent_Enemigo*>(&other);
    if (!gang || !p) {
        eng::instance_destroy(this);
        return;
    }
    // The item doubles the first two strengths but not temp_Fuerza, which is added afterwards:
    // with 3, 1 and 2 the damage is (3 + 1) * 2 + 2 = 10, or 6 without the item.
    const double c =
        (p->Fuerza + p->Fuerza_Temporal) * (player_has_item(kBossSlayer) ? 2 : 1) + p->temp_Fuerza;
    gang->hurt(c, parent_Enemigo::HurtFlash::Restart, kFlash);
    eng::audio_play_sound(snd::sndBulletImpact, 0, false);
    const double fx = gang->x - 4 + eng::random(8);
    const double fy = gang->y - 4 + eng::random(8);
    // Only the number shown is rounded; hurt() gets the exact value.
    floating_text_for(fx, fy, eng::string(std::round(c)), eng::make_colour_rgb(255, 20, 20), true, 60);
    eng::instance_destroy(this);
}

// Plays for a shot that ends without a hit as well, so the impact sound of a real hit is added in
// onGang().
void objJefeGangslimeShoot::destroy() {
    create_effect(*this, x, y, spr::sprBulletImpact, 0.85);
    create_effect(*this, x, y, spr::sprFxHit, 0.5);
    eng::audio_play_sound(snd::sndShotImpact, 0, false);
}

void objJefeGangslimeShoot::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("tox", tox)("toy", toy);
}

}  // namespace game
