/*
 * Drives a jumper from one alarm: kAlarmJump runs hop, which picks a landing point and hands it to
 * jump_start, and step then carries the flight through jump_move, land and jump_end. Set-up arms
 * the alarm once and hop rearms it, so the cycle lasts as long as hop finds a target. Step keeps
 * Objetivo current for the base's target(), while hop asks hop_target, whose answer can differ on
 * an online host.
 */
#include "enemies/obj_Conejo.hpp"

#include <algorithm>

#include "core/control_Multi_Camara.hpp"
#include "core/net.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"
#include "rooms/parent_Solid.hpp"

namespace game {

void obj_Conejo::SetupFromCatalogue() {
    load_slime_body();
    Sprite_Up = get_enemy(ID, ENEMY_SPRITE_UP);
    Sprite_Down = get_enemy(ID, ENEMY_SPRITE_DOWN);
    Sprite_Left = get_enemy(ID, ENEMY_SPRITE_LEFT);
    Sprite_Right = get_enemy(ID, ENEMY_SPRITE_RIGHT);
    TargetPlayer = get_enemy(ID, ENEMY_TARGET_PLAYER);
    ground_values();
    image_speed = 0.2;
    alarm[kAlarmJump] = 10 + eng::random(100);
    alarm[kAlarmFirstFacing] = 1;
}

void obj_Conejo::step() {
    if (HP <= 0) {
        eng::instance_destroy(this);
        return;
    }
    if (!jumper_may_act()) return;
    Objetivo = obj::obj_Jugador;
    if (eng::instance_exists(obj::obj_Dummy)) Objetivo = obj::obj_Dummy;
    if (frozen() && eng::eq(Altura, 0)) return;
    if (!target()) return;
    jump_move();
    // Adding 1 makes up for the frame's countdown. A timer at 0 or below is left alone, so an idle
    // alarm is not started by a flight.
    if (Altura > 0 && alarm[kAlarmJump] > 0) alarm[kAlarmJump] += 1;
    reveal();
    // Each axis is drawn separately as 0 or 1, so about one landing in four gives no shake at all.
    if (land()) shake_camera(eng::choose({0.0, 1.0}), eng::choose({0.0, 1.0}));
    jump_end();
}

eng::Instance* obj_Conejo::hop_target() const {
    if (eng::Instance* d = eng::instance_find(obj::obj_Dummy, 0)) return d;
    if (network_is_online() && network_is_host()) return eng::instance_nearest(x, y, obj::parent_Jugador);
    return eng::instance_find(obj::obj_Jugador, 0);
}

void obj_Conejo::hop() {
    eng::Instance* t = hop_target();
    if (!t) return;
    alarm[kAlarmJump] = 50 + eng::random(100);
    double px = x, py = y;
    if (eng::eq(ID, kSlimeJockey)) {
        // A box distance of 10 gives a reach of 15; from 29 upward the reach stays at 34.
        const double reach = std::min(kJockeyReach, distance_to_instance(*t) + 5);
        const double dir = eng::point_direction(x, y, t->x, t->y);
        px = x + eng::lengthdir_x(reach, dir);
        py = y + eng::lengthdir_y(reach, dir);
        alarm[kAlarmJump] = kJockeyPeriod;
    } else {
        eng::Instance* p = eng::instance_find(obj::obj_Jugador, 0);
        // With TargetPlayer 1 every try tests the same point, the target's own position, so it
        // lands there whatever the tests say; otherwise each try draws a new point.
        const bool at_target = eng::eq(TargetPlayer, 1);
        for (int k = 0; k < kHopTries; ++k) {
            px = at_target ? t->x : eng::irandom_range(kHopLeft, kHopRight);
            py = at_target ? t->y : eng::irandom_range(kHopTop, kHopBottom);
            const bool free = place_free(px, py) && !place_meeting(px, py, obj::parent_Solid);
            if (free && (!p || eng::point_distance(px, py, p->x, p->y) > kClearOfPlayer)) break;
        }
    }
    jump_start(px, py);
    face_toward(t->x, t->y);
}

void obj_Conejo::face_toward(double px, double py) {
    const double a = eng::point_direction(x, y, px, py);
    double s = -1;
    if (a > 45 && a < 135)
        s = Sprite_Up;
    else if (a > 135 && a < 225)
        s = Sprite_Left;
    else if (a > 225 && a < 315)
        s = Sprite_Down;
    else if (a > 315 || a < 45)
        s = Sprite_Right;
    // Still negative on an exact diagonal or when the catalogue gave no sprite for that side; the
    // current sprite then stays.
    if (s >= 0) sprite_index = int(s);
}

void obj_Conejo::alarmEvent(int n) {
    if (n == kAlarmJump) {
        hop();
        return;
    }
    if (n == kAlarmFirstFacing) {
        face_toward(Waypoint_X, Waypoint_Y);
        return;
    }
    EnemyJumper::alarmEvent(n);
}

void obj_Conejo::draw() {
    draw_jumper(1, 0, Altura, true);
    parent_Enemigo::draw();
}

void obj_Conejo::fields(eng::Archive& a) {
    EnemyJumper::fields(a);
    a("TargetPlayer", TargetPlayer);
}

}  // namespace game
