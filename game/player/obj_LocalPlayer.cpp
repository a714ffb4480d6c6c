/*
 * Turns one pad into movement, aim and shots that use the player's statistics. Each step reads the
 * sticks and buttons as an angle and a strength, A and H for movement and A2 and H2 for aim, then
 * changes speed, moves, fires and picks the sprite. That order matters: shots start from the moved
 * position, and the sprite choice corrects the facing that the shots left behind. The shots of a
 * volley all go through fire(), which does not look at the cooldown itself; step() tests it once
 * before the volley. Collision handlers just change speed, stun the companion or pass harm to the
 * player.
 */
#include "player/obj_LocalPlayer.hpp"

#include <algorithm>
#include <cmath>

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/character_catalogue.hpp"
#include "items/parent_Bullet.hpp"
#include "loot/create_bomb.hpp"
#include "player/inventory.hpp"
#include "player/passable_obstacles.hpp"
#include "player/player_hit.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

bool paused() {
    return eng::truthy(global.Pausado);
}

// The binding test comes first, so a code that is no binding is never converted or passed to the
// pad query.
bool held(int pad, double code) {
    return is_binding(code) && eng::gamepad_button_check(pad, int(code));
}

bool pressed(int pad, double code) {
    return is_binding(code) && eng::gamepad_button_check_pressed(pad, int(code));
}

// The per-direction values of the companion's fire events; m the hand side, s the scatter.
struct FireRow {
    double sx, sy, hs, vs;
    bool turned;  // vertical shots are turned to 90 degrees
    double relative, fx, fy;
    bool flash_behind;  // the flash sits one depth unit in front of the companion
    double facing;
};

// The scatter s moves the shot across its line of flight and leaves its speed and the flash alone.
// Up and Down use m with opposite signs, so the hand stays the same when the figure turns round: m
// = 1 gives x - 3 upward and x + 3 downward. aH and aV are added last: v = 4 and aV = -0.5 make an
// upward shot leave at -4.5.
FireRow fire_row(FireDir d, double x, double y, double m, double s, double v, double aH, double aV) {
    switch (d) {
        case FireDir::Up:
            return {x - 3 * m + s, y - 10, aH, -v + aV, true, 0, x - 3 * m, y - 5, false, 3};
        case FireDir::Down:
            return {x + 3 * m + s, y + 10, aH, v + aV, true, 2, x + 3 * m, y + 10, false, 4};
        case FireDir::Left:
            return {x - 10, y + 2 + s, -v + aH, aV, false, 3, x - 14, y - 1, true, 2};
        case FireDir::Right:
        default:
            return {x + 10, y + 2 + s, v + aH, aV, false, 1, x + 14, y - 1, true, 1};
    }
}

}  // namespace

// Right needs two tests because it spans the jump from 360 to 0. Angles are expected within one
// turn: 450 would count as Right, not Up. On false, out is left unset, so callers must test the
// result first.
bool fire_quadrant(double a, FireDir& out) {
    if (a > 45 && a < 135)
        out = FireDir::Up;
    else if (a > 225 && a < 315)
        out = FireDir::Down;
    else if (a > 135 && a < 225)
        out = FireDir::Left;
    else if (a > 315 || a < 45)
        out = FireDir::Right;
    else
        return false;
    return true;
}

void obj_LocalPlayer::create() {
    persistent = true;
    sprWings = spr::sprWingsAngel;
    // The selected character's sprites alone: none of its rules, keys, bombs or starting items.
    static_cast<CharacterLook&>(*this) = character_look(int(global.characterSelected));
    sprite_index = spr_Parado_Abajo;
    image_speed = 0.15;
}

void obj_LocalPlayer::roomStart() {
    if (obj_Jugador* p = player()) {
        x = p->x;
        y = p->y;
    }
}

void obj_LocalPlayer::step() {
    // 1.
    obj_Jugador* p = player();
    if (paused() || !p) return;
    // 2. The player's visibility, its blink included.
    visible = p->visible;
    image_alpha = p->image_alpha;
    // 3.
    if (eng::room() == rm::room_Transicion_Jefe || eng::instance_exists(obj::fx_Transition_In)) return;
    // 4.
    if (eng::eq(controlledBy, -1)) {
        // read_pad() sets -1 once the leave hold is complete, so the companion finishes that step
        // and goes at the next one that gets this far.
        eng::instance_destroy(*this);
        return;
    }
    // 5.
    if (paralisis > 0) {
        // A stun of 90 lasts 90 steps, or 45 with pet 60. Returning here leaves the pad unread, so
        // speed and the leave count stay as they were.
        paralisis -= 1;
        if (player_has_pet(60)) paralisis -= 1;
        return;
    }
    // 6.
    depth = -(y + 8);
    // 7 and 8.
    const int pad = int(controlledBy);
    if (eng::gamepad_is_connected(pad)) {
        read_pad(pad);
        if (pressed(pad, global.GP_BOMB) && p->bombs > 0) {
            p->bombs -= 1;
            eng::audio_play_sound(snd::sndBombDrop, 0, false);
            create_bomb(x, y);
        }
    }
    // 9. Drunken fury.
    if (player_has_item(139)) {
        // A may pass 360 because sine and cosine repeat, but A2 goes to fire_quadrant() and must
        // be wrapped: aiming at 270 gives 450, then 90, which is Up.
        A += 180;
        A2 += 180;
        if (A2 >= 360) A2 -= 360;
    }
    // 10 and 11.
    Velocidad_H += eng::dcos(A) * H * Aceleracion_H;
    // Screen y grows downward, so the sine is subtracted: A = 90 gives a negative, upward speed.
    Velocidad_V -= eng::dsin(A) * H * Aceleracion_V;
    const double c = (player_has_item(96) && eng::instance_number(obj::parent_Enemigo) == 0) ? 1.5 : 1;
    // Each axis has its own limit. With the default values a full push adds 1 a step and half the
    // speed is lost after moving, so a run to the right moves 1, then 1.35 at the cap. With c =
    // 1.5 the cap is 2.025.
    Velocidad_H = std::clamp(Velocidad_H, -Velocidad_H_Max * c, Velocidad_H_Max * c);
    Velocidad_V = std::clamp(Velocidad_V, -Velocidad_V_Max * c, Velocidad_V_Max * c);
    // 12 and 13.
    fly_move(*p);
    // 14.
    if (eng::neq(H2, 0) && alarm[kAlarmCooldown] <= 0 && !eng::instance_exists(obj::fx_Transition_In) &&
        !eng::instance_exists(obj::fx_Transition_Room))
        fire_by_quadrant();
    // Firing can end the companion, so nothing below may run on a dead instance.
    if (!alive()) return;
    // 15.
    face_and_show();
}

void obj_LocalPlayer::read_pad(int pad) {
    // The leave hold.
    if (held(pad, global.GP_PAUSE)) {
        // Counts steps in a row; letting go starts again from zero. With a limit of 240, the 241st
        // held step gives up the pad.
        despawn += 1;
        if (despawn > kLeaveHold) {
            gp_release(pad);
            controlledBy = -1;
        }
    } else {
        despawn = 0;
    }
    // Must come before the axis reads below, which depend on it.
    eng::gamepad_set_axis_deadzone(pad, 0.3);
    const double h = eng::gamepad_axis_value(pad, eng::gp::axislh),
                 v = eng::gamepad_axis_value(pad, eng::gp::axislv);
    A = eng::point_direction(0, 0, h, v);
    // The strength is the larger axis doubled, from 0 to 2: h = 0.6 and v = -0.3 give 1.2.
    H = 2 * std::max(std::abs(h), std::abs(v));
    const double h2 = eng::gamepad_axis_value(pad, eng::gp::axisrh),
                 v2 = eng::gamepad_axis_value(pad, eng::gp::axisrv);
    A2 = eng::point_direction(0, 0, h2, v2);
    H2 = 2 * std::max(std::abs(h2), std::abs(v2));
    // Buttons override the stick at full strength. They do not combine: the last one held in this
    // order wins, so Up with Right moves right and Down beats the rest.
    if (held(pad, global.GP_UP)) H = 2, A = 90;
    if (held(pad, global.GP_LEFT)) H = 2, A = 180;
    if (held(pad, global.GP_RIGHT)) H = 2, A = 0;
    if (held(pad, global.GP_DOWN)) H = 2, A = 270;
    if (held(pad, global.GP_SHOOT_UP)) H2 = 2, A2 = 90;
    if (held(pad, global.GP_SHOOT_LEFT)) H2 = 2, A2 = 180;
    if (held(pad, global.GP_SHOOT_RIGHT)) H2 = 2, A2 = 0;
    if (held(pad, global.GP_SHOOT_DOWN)) H2 = 2, A2 = 270;
}

void obj_LocalPlayer::fly_move(obj_Jugador&) {
    bool stop_h = false, stop_v = false;
    {
        PassableObstacles passable(false, true);
        // The axes are tested one after the other, y from the new x, so a wall on one side still
        // lets the figure slide along the other. A blocked axis does not move at all, not even
        // part of the way.
        stop_h = !place_free(x + Velocidad_H, y);
        if (!stop_h) x += Velocidad_H;
        stop_v = !place_free(x, y + Velocidad_V);
        if (!stop_v) y += Velocidad_V;
    }
    if (stop_h) Velocidad_H = 0;
    if (stop_v) Velocidad_V = 0;
    // Damping after the move means that shots fired later in this step inherit the reduced speed:
    // 1.35 becomes 0.675.
    Velocidad_H *= Fuerza_Rozamiento;
    Velocidad_V *= Fuerza_Rozamiento;
}

void obj_LocalPlayer::fire_by_quadrant() {
    FireDir main;
    if (!fire_quadrant(A2, main)) return;
    fire(main);
    if (!alive()) return;
    // The chance is rolled just when item 7 is absent and pet 63 is present.
    if (player_has_item(7) || (player_has_pet(63) && chance(10))) fire(obj_Jugador::opposite(main));
    // Adds the three remaining directions. Together with the extra shot above, the opposite side
    // fires twice: Up gives Up, Down, Down, Right, Left.
    if (player_has_item(33)) {
        switch (main) {
            case FireDir::Up:
                for (FireDir d : {FireDir::Down, FireDir::Right, FireDir::Left}) fire(d);
                break;
            case FireDir::Down:
                for (FireDir d : {FireDir::Up, FireDir::Right, FireDir::Left}) fire(d);
                break;
            case FireDir::Left:
                for (FireDir d : {FireDir::Down, FireDir::Right, FireDir::Up}) fire(d);
                break;
            case FireDir::Right:
                for (FireDir d : {FireDir::Down, FireDir::Up, FireDir::Left}) fire(d);
                break;
        }
    }
}

void obj_LocalPlayer::userEvent(int n) {
    // The event numbers are cast straight to FireDir, so both must keep the same order. Other
    // numbers are ignored, and this route skips the cooldown test.
    if (n >= kFireUp && n <= kFireRight) fire(FireDir(n));
}

void obj_LocalPlayer::fire(FireDir d) {
    // 1.
    obj_Jugador* p = player();
    if (paused() || !p || !alive()) return;
    // 2 and 3.
    bulletShootAnimation = 1;
    double s = 0;
    // A bonus of 6 gives an offset between -3 and 3.
    if (p->Bonus_100Punch > 0) s = eng::random_range(-p->Bonus_100Punch / 2, p->Bonus_100Punch / 2);
    const bool angled = player_has_item(12);
    const FireRow r = fire_row(d, x, y, Disparo_Move, s, p->Velocidad_Disparo, angled ? Velocidad_H : 0,
                               angled ? Velocidad_V : 0);
    image_Direction = r.facing;
    double type = p->Tipo_Municion;
    // Laser ammunition is swapped for the ordinary shot; other types are used as they are.
    if (eng::eq(type, obj::obj_Jugador_Disparo_Laser)) type = obj::obj_Jugador_Disparo;
    auto* shot = dynamic_cast<parent_Bullet*>(create_if_known(r.sx, r.sy, eng::ObjIndex(type)));
    if (!shot || !shot->alive()) return;
    shot->H_SPEED = r.hs;
    shot->V_SPEED = r.vs;
    if (r.turned) shot->image_angle = 90;
    shot->Direccion_Relativa = r.relative;
    // 4. The muzzle flash moves with the companion.
    if (eng::Instance* flash = create_effect(*this, r.fx, r.fy, spr::sprMuzzleFlash, 0.4)) {
        flash->image_blend = eng::make_colour_rgb(255, 255, 128);
        flash->hspeed = Velocidad_H;
        flash->vspeed = Velocidad_V;
        if (r.flash_behind) flash->depth = depth - 1;
    }
    // 5.
    scr_jugador_common_shoot(*this, *shot);
    // The shared shot code gets both objects and may end either one.
    if (!alive() || !shot->alive()) return;
    // 6. Asymmetric Arms once more.
    if (player_has_item(298)) {
        // From a scale of 1, Right gives 1.3 and Left 0.7, with 0.1 as the floor. The height is
        // copied from the width; vertical shots are unchanged.
        if (d == FireDir::Right) {
            shot->image_xscale += 0.3;
            shot->image_yscale = shot->image_xscale;
            shot->My_Fuerza += 1;
        } else if (d == FireDir::Left) {
            shot->image_xscale = std::max(0.1, shot->image_xscale - 0.3);
            shot->image_yscale = shot->image_xscale;
            if (shot->My_Fuerza > 0) shot->My_Fuerza -= 1;
        }
    }
}

void obj_LocalPlayer::alarmEvent(int n) {
    // The hand changes when the cooldown runs out, not per shot, so a whole volley leaves from the
    // same side.
    if (n == kAlarmCooldown) Disparo_Move = -Disparo_Move;
}

void obj_LocalPlayer::face_and_show() {
    const double ah = std::abs(Velocidad_H), av = std::abs(Velocidad_V);
    // The faster axis decides and a tie goes to the vertical one. At rest the old facing stays.
    if (ah > av)
        image_Direction = Velocidad_H > 0 ? 1 : 2;
    else if (av > 0)
        image_Direction = Velocidad_V < 0 ? 3 : 4;
    const double standing[] = {spr_Parado_Abajo, spr_Parado_Derecha, spr_Parado_Izquierda, spr_Parado_Arriba,
                               spr_Parado_Abajo};
    const double shooting[] = {spr_Disparando_Abajo, spr_Disparando_Derecha, spr_Disparando_Izquierda,
                               spr_Disparando_Arriba, spr_Disparando_Abajo};
    double sprite = standing[std::clamp(int(image_Direction), 0, 4)];
    FireDir aim;
    // A volley leaves image_Direction at its last shot, so the aim is applied again here. An
    // exactly diagonal aim keeps the walking pose.
    if (eng::eq(bulletShootAnimation, 1) && eng::neq(H2, 0) && fire_quadrant(A2, aim)) {
        constexpr double kFacing[] = {3, 4, 2, 1};
        image_Direction = kFacing[int(aim)];
        sprite = shooting[int(image_Direction)];
    }
    if (sprite >= 0 && eng::neq(sprite, sprite_index)) sprite_index = int(sprite);
}

void obj_LocalPlayer::hurt_player() {
    // Without a player the harm is dropped.
    if (obj_Jugador* p = player()) scr_jugador_common_hurt(*p, Fuerza, this);
}

void obj_LocalPlayer::onExplosion(eng::Instance&) {
    if (player_has_item(277) || player_has_item(285)) return;
    hurt_player();
}

void obj_LocalPlayer::onHarm(eng::Instance&) {
    hurt_player();
}

void obj_LocalPlayer::onClockStop(eng::Instance&) {
    // Set, not added: a second touch restarts the stun at 90.
    paralisis = 90;
    eng::audio_stop_sound(snd::sndTimeHeart);
    eng::audio_play_sound(snd::sndTimeHeart, 0, false);
}

void obj_LocalPlayer::onPlayerTouch(eng::Instance& other) {
    if (paused() || &other == this) return;
    // The angle runs from the other instance to this one, so the push leads away from it. The next
    // movement step caps the sum.
    const double dir = eng::point_direction(other.x, other.y, x, y);
    Velocidad_H += 0.25 * eng::dcos(dir);
    Velocidad_V -= 0.25 * eng::dsin(dir);
}

void obj_LocalPlayer::draw_wings(bool up) {
    if (sprWings < 0) return;
    // The wings advance per draw, not per step, and take about thirty draws for a cycle.
    wings_index += 0.2;
    if (wings_index > 6) wings_index = 0;
    const bool right = eng::eq(image_Direction, 1), left = eng::eq(image_Direction, 2);
    const double wx = up ? double(x) : right ? x - 4 : left ? x + 4 : double(x);
    const double rot = up ? 0 : right ? 90 : left ? 270 : 0;
    eng::draw_sprite_ext(int(sprWings), wings_index, wx, y, image_xscale, image_yscale, rot, image_blend,
                         image_alpha);
}

void obj_LocalPlayer::draw() {
    const bool up = eng::eq(image_Direction, 3);
    // Wings go under the body, except when the figure faces up and shows its back; then they are
    // drawn last.
    if (!up) draw_wings(false);
    eng::draw_sprite_ext(spr::spr_Sombras, 1, x, y + 8 + 8 * Flying, 1 - 0.25 * Flying, 1 - 0.25 * Flying, 0,
                         0, 0.3);
    if (sprite_index >= 0)
        eng::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                             image_blend, image_alpha);
    if (up) draw_wings(true);
}

void obj_LocalPlayer::fields(eng::Archive& a) {
    look_fields(a);
    a("controlledBy", controlledBy)("despawn", despawn)("Velocidad_H", Velocidad_H)("Velocidad_V",
                                                                                    Velocidad_V);
    a("Velocidad_H_Max", Velocidad_H_Max)("Velocidad_V_Max", Velocidad_V_Max)("Aceleracion_H", Aceleracion_H);
    a("Aceleracion_V", Aceleracion_V)("Fuerza_Rozamiento", Fuerza_Rozamiento)("Fuerza", Fuerza);
    a("Flying", Flying)("paralisis", paralisis)("A", A)("H", H)("A2", A2)("H2", H2);
    a("image_Direction", image_Direction)("bulletShootAnimation", bulletShootAnimation);
    a("Disparo_Move", Disparo_Move)("sprWings", sprWings)("wings_index", wings_index);
}

}  // namespace game
