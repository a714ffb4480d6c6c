/*
 * Drives a slime that walks at the player, dashes and bursts, as a small state machine run from
 * the end step. While charging or attacking holds it in a dash or a burst, purple_behaviour
 * returns early and neither charge_timer nor attack_timer counts. It starts the swell, and
 * animationEnd then moves from swell to burst and back to walking, so the length of an attack
 * follows the sprite animation.
 */
#include "bosses/obj_Jefe_PurpleSlime.hpp"

#include "assets.hpp"
#include "bosses/objGiantSlimeBall.hpp"
#include "core/helpers.hpp"
#include "core/objGuts.hpp"
#include "dungeon/control_floorDetails.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void obj_Jefe_PurpleSlime::create() {
    ChargerBoss::create();
    const double offset = 60 * eng::random_range(1, 3);
    const double side = eng::choose({-1.0, 1.0});
    // Reads charge_timer, so the base create has to run first. With 150 there and an offset of 90,
    // the burst timer becomes 60 or 240.
    attack_timer = charge_timer + offset * side;
    attacking = 0;
}

void obj_Jefe_PurpleSlime::endStep() {
    objEntity::endStep();
    if (!alive()) return;
    purple_behaviour();
}

void obj_Jefe_PurpleSlime::stamp_blood(double dx, double dy, double scale_lo, double scale_hi, double alpha) {
    const double bx = x + eng::random_range(-dx, dx);
    const double by = y + eng::random_range(-dy, dy);
    const double scale = eng::random_range(scale_lo, scale_hi);
    draw_to_floor(spr::sprBlood, 0, bx, by, scale, scale, 0, Color_Sangre, alpha);
}

void obj_Jefe_PurpleSlime::purple_behaviour() {
    if (skeleton_guarded()) return;
    if (eng::eq(attacking, 1)) {
        if (sprite_index == spr::sprGiantSlimeShoot && chance(10)) stamp_blood(16, 14, 1, 1.5, 1);
        return;
    }
    if (charging > 0) {
        image_speed = 0;
        charging -= 1;
        // A slime brought to a full stop ends its dash at once instead of standing out the rest of
        // kDash.
        if (vx == 0 && vy == 0) charging = 0;
        if (chance(20)) stamp_blood(6, 5, 0.8, 1.5, 0.7);
        return;
    }
    obj_Jugador* p = player();
    if (!p) return;
    const double dir = eng::point_direction(x, y, p->x, p->y);
    move_x = eng::dcos(dir);
    // Angles run counter-clockwise while y grows downward, hence the minus: a player straight
    // above gives 90 degrees and move_y -1.
    move_y = -eng::dsin(dir);
    if (charge_timer < kWindUp) {
        image_speed = 0.5;
        move_x = 0;
        move_y = 0;
        if (charge_timer < 0) {
            charge_timer = 60 * eng::random_range(2, 4);
            set_speed(*this, charge_speed, eng::point_direction(x, y, p->x, p->y));
            charging = kDash;
            play_squash_sound();
        }
    } else {
        image_speed = 0.2;
    }
    // Tested after the dash start, so both can begin in one frame; attacking is checked first
    // above, and charging then waits at kDash until the burst is over.
    if (attack_timer < 0) {
        attack_timer = 60 * eng::random_range(3, 5);
        attacking = 1;
        sprite_index = spr::sprGiantSlimeCharge;
        image_index = 0;
        image_speed = 0.4;
        move_x = 0;
        move_y = 0;
    }
    charge_timer -= 1;
    attack_timer -= 1;
}

void obj_Jefe_PurpleSlime::animationEnd() {
    if (!eng::eq(attacking, 1)) return;
    if (sprite_index == spr::sprGiantSlimeCharge) {
        sprite_index = spr::sprGiantSlimeShoot;
        image_index = 0;
        image_speed = 0.4;
        // The balls all appear in the one call that ends the swell, before the shoot sprite has
        // played.
        for (int k = 0; k < kBalls; ++k) eng::instance_create<objGiantSlimeBall>(x, y);
        eng::audio_play_sound(snd::sndBossSlime01, 0, false);
    } else if (sprite_index == spr::sprGiantSlimeShoot) {
        attacking = 0;
        sprite_index = spr::sprGiantSlime;
    }
}

void obj_Jefe_PurpleSlime::destroy() {
    parent_Jefe::destroy();
    skeleton_destroy(boss_splash_sprite(charger_traits(object_index).splash), true, false);
    for (int k = 0; k < 2; ++k)
        if (auto* eye = eng::instance_create<objGuts>(x, y)) {
            eye->sprite_index = spr::sprGiantSlimeEye;
            eye->vx += vx * 0.5;
            eye->vy += vy * 0.5;
            eye->blood_colour = Color_Sangre;
        }
}

void obj_Jefe_PurpleSlime::fields(eng::Archive& a) {
    ChargerBoss::fields(a);
    a("attack_timer", attack_timer)("attacking", attacking);
}

}  // namespace game
