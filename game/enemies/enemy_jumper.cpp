/*
 * Provides the stages of a hop for enemies that jump: pick a target, start, move, land, and close
 * the step. The stages share the waypoint, whose -1 means grounded, the start point and the speed
 * Velocidad. jump_start sets the waypoint, jump_move acts only while it is set, and land clears
 * it. jump_end limits the speed that the next jump_move builds on.
 */
#include "enemies/enemy_jumper.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/fx_Sprite_Persistent.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"

namespace game {

void EnemyJumper::create() {
    SlimeBody::create();
    Velocidad_Max = 1.5;
    Aceleracion = 1;
    Salto_Inicio_X = Salto_Inicio_Y = -1;
    ground_values();
}

void EnemyJumper::ground_values() {
    // Either coordinate at -1 is enough to read as grounded, because airborne needs both to differ
    // from it.
    Waypoint_X = Waypoint_Y = -1;
    Velocidad = 0;
    Altura = 0;
}

void EnemyJumper::jump_start(double tx, double ty) {
    // The start is kept because jump_move measures the height from the midpoint between it and the
    // landing point.
    Salto_Inicio_X = x;
    Salto_Inicio_Y = y;
    Waypoint_X = tx;
    Waypoint_Y = ty;
    xscale = 0.5;
    yscale = 1.5;
}

bool EnemyJumper::jumper_may_act() {
    if (eng::truthy(global.Pausado)) {
        // The engine moves an instance by its speed unaided, so it is stopped here. The waypoint
        // stays, and jump_move sets the motion again after the pause.
        speed = 0;
        return false;
    }
    return !eng::instance_exists(obj::fxTransition2);
}

eng::Instance* EnemyJumper::jump_target() const {
    if (eng::Instance* d = eng::instance_find(obj::obj_Dummy, 0)) return d;
    return eng::instance_find(obj::obj_Jugador, 0);
}

void EnemyJumper::jump_move() {
    if (!airborne()) {
        Altura = 0;
        return;
    }
    Velocidad += Aceleracion;
    move_towards_point(Waypoint_X, Waypoint_Y, Velocidad);
    const double mx = (Salto_Inicio_X + Waypoint_X) / 2, my = (Salto_Inicio_Y + Waypoint_Y) / 2;
    // For a jump from (0, 0) to (40, 0) the midpoint is 20 px from either end: the height is (20 -
    // 10) / 2 = 5 at x = 10, 10 at x = 20 and 0 at x = 40.
    Altura =
        (eng::point_distance(Salto_Inicio_X, Salto_Inicio_Y, mx, my) - eng::point_distance(x, y, mx, my)) / 2;
}

bool EnemyJumper::land() {
    // The offsets are summed, not measured diagonally: 3 and 1 px land, 3 and 2 px do not. The
    // jumper stays where it is and is not snapped to the point.
    if (!airborne() || std::abs(x - Waypoint_X) + std::abs(y - Waypoint_Y) >= kLandingReach) return false;
    Waypoint_X = Waypoint_Y = -1;
    speed = 0;
    // Without this the next jump would start from the speed left over by this one.
    Velocidad = 0;
    xscale = 1.5;
    yscale = 0.5;
    return true;
}

void EnemyJumper::jump_end() {
    // Damping comes after the clamp, so at the default maximum at most 1.5 * 0.95 = 1.425 carries
    // into the next step.
    Velocidad = eng::clamp(Velocidad, -Velocidad_Max, Velocidad_Max) * 0.95;
    depth = -y;
}

void EnemyJumper::keep_trail() {
    // Rearming a running timer on repeated calls would keep pushing it back, and the trail would
    // not fire.
    if (alarm[kAlarmTrail] <= 0) alarm[kAlarmTrail] = kTrailPeriod;
}

void EnemyJumper::blood_trail() {
    for (int k = 0; k < 3; ++k) {
        const double bx = x + eng::random_range(-6, 6), by = y + eng::random_range(-6, 6);
        // One scale serves both axes, so a splat keeps its proportions.
        const double scale = eng::random_range(0.25, 0.7);
        if (auto* b = eng::instance_create<fx_Sprite_Persistent>(bx, by)) {
            b->sprite_index = spr::sprBlood;
            b->image_blend = Color_Sangre;
            b->image_alpha = 0.8;
            b->image_xscale = scale;
            b->image_yscale = scale;
        }
    }
}

void EnemyJumper::endStep() {
    squash_recovery();
}

void EnemyJumper::alarmEvent(int n) {
    if (n == kAlarmTrail) {
        blood_trail();
        return;
    }
    SlimeBody::alarmEvent(n);
}

void EnemyJumper::draw_jumper(int shadow_frame, double shadow_dy, double height, bool champion_look) {
    // At height 20 the shadow is drawn at 1 - 20 / 80 = 0.75 of its size.
    const double lift = 1 - height / kShadowFade;
    eng::draw_sprite_ext(spr::spr_Sombras, shadow_frame, x, y + shadow_dy, xscale * lift, yscale * lift, 0,
                         eng::c_black, 0.3);
    const int body = body_sprite();
    // Without a body sprite only the shadow is drawn.
    if (body < 0) return;
    int tint = image_blend;
    if (frozen()) tint = kFrozenGrey;
    // Tested after the frozen grey, so a champion keeps its own colour while frozen. A scale above
    // 1 is what marks a champion here.
    if (champion_look && champion_xscale > 1) tint = champion_color;
    const double sx = (champion_look ? champion_xscale : 1) * xscale;
    const double sy = (champion_look ? champion_yscale : 1) * yscale;
    const double by = y - height;
    eng::draw_sprite_ext(body, image_index, x, by, sx, sy, 0, tint, image_alpha);
    // Drawn over the body with the same place and scale, so the flash covers it exactly.
    if (flashing()) eng::draw_sprite_flat(body, image_index, x, by, sx, sy, 0, flash_colour, image_alpha);
}

void EnemyJumper::fields(eng::Archive& a) {
    SlimeBody::fields(a);
    a("Waypoint_X", Waypoint_X)("Waypoint_Y", Waypoint_Y)("Salto_Inicio_X", Salto_Inicio_X)(
        "Salto_Inicio_Y", Salto_Inicio_Y)("Velocidad_Max", Velocidad_Max)("Aceleracion", Aceleracion);
}

}  // namespace game
