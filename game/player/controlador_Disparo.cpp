/*
 * Turns touch or gamepad input into an angle A and a strength H, then spends them on shots or on
 * steering. step() lets touch set both first, a connected pad overwrite them next, and item 139
 * reverse the angle last. Only then does it decide whether firing is possible and what it drives:
 * the static orb alone, or the flesh soul together with normal shots. Bombs are handled on the
 * way, before the firing checks, so a cooldown does not hold them back.
 */
#include "player/controlador_Disparo.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"
#include "engine/services/system_info.hpp"
#include "engine/store/archive.hpp"
#include "items/objFleshSoul.hpp"
#include "items/obj_Jugador_Disparo_Estatico.hpp"
#include "player/gamepad.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

// Gives null when there is no current world or no fire stick in it, so callers must check.
controlador_Disparo* controlador_Disparo::get() {
    eng::World* w = eng::current_world();
    return w ? eng::as<controlador_Disparo>(w->first(controlador_Disparo::kIndex)) : nullptr;
}

int controlador_Disparo::base_sprite() const {
    return spr::sprStickFire;
}

void controlador_Disparo::create() {
    VirtualStick::create();
    doubletap = -1;
}

void controlador_Disparo::fields(eng::Archive& a) {
    VirtualStick::fields(a);
    a("doubletap", doubletap);
}

void controlador_Disparo::step() {
    const bool desktop = !eng::os_is_mobile();
    // 1. The double tap's countdown runs also while paused.
    if (desktop) visible = false;
    // This runs before the taps are read. A tap sets 20, so a second one still counts 20 frames
    // later; one frame after that the value is -1 and the tap starts a new wait.
    if (doubletap >= 0) doubletap -= 1;
    if (!may_act()) return;  // 2
    obj_Jugador* p = player();
    // 3. Every press that claims the stick is also a tap.
    if (!desktop) {
        // Taps are counted, so two within one frame already make a double tap. A second tap
        // without bombs, or in another BombTapMode, is ignored and lets the countdown run on.
        int taps = take_touch(false);
        for (int k = 0; k < taps; ++k) {
            if (doubletap < 0) {
                doubletap = 20;
            } else if (p && p->bombs > 0 && eng::eq(global.BombTapMode, 1)) {
                doubletap = -1;
                player_drop_bomb();
            }
        }
    }
    follow_touch(false);  // 4
    if (desktop) visible = false;
    // 5. The player's pad.
    if (p && eng::eq(global.gamepadEnabled, 1) && p->controlledBy >= 0 &&
        eng::gamepad_is_connected(int(p->controlledBy))) {
        int pad = int(p->controlledBy);
        eng::gamepad_set_axis_deadzone(pad, 0.3);
        double h = eng::gamepad_axis_value(pad, eng::gp::axisrh),
               v = eng::gamepad_axis_value(pad, eng::gp::axisrv);
        A = eng::point_direction(0, 0, h, v);
        // The larger axis sets the strength, from 0 to 2: a push of 0.5 gives 1. Inside the dead
        // zone it is 0, and nothing is fired.
        H = 2 * eng::max(std::abs(h), std::abs(v));
        if (H > 0.5) Device = 99;
        // An action skipped in the mapping wizard holds -1, so the binding is tested before it is
        // used as a button number.
        auto button = [&](double b) { return is_binding(b) && eng::gamepad_button_check(pad, int(b)); };
        // A held button overrides the stick at full strength. If several are held, the last line
        // that matches wins, so up with down aims down.
        if (button(global.GP_SHOOT_UP)) H = 2, A = 90, Device = 99;
        if (button(global.GP_SHOOT_LEFT)) H = 2, A = 180, Device = 99;
        if (button(global.GP_SHOOT_RIGHT)) H = 2, A = 0, Device = 99;
        if (button(global.GP_SHOOT_DOWN)) H = 2, A = 270, Device = 99;
        if (is_binding(global.GP_BOMB) && eng::gamepad_button_check_pressed(pad, int(global.GP_BOMB)) &&
            p->bombs > 0) {
            // Clearing the wait keeps an earlier tap from pairing with a later one after this
            // bomb.
            doubletap = -1;
            player_drop_bomb();
        }
    }
    // 6. Drunken fury aims the other way.
    if (player_has_item(139)) {
        A += 180;
        // The angle must stay below 360 for the quadrant tests: 270 becomes 450 and then 90.
        if (A >= 360) A -= 360;
    }
    // 7.
    p = player();
    // The player was fetched again because a bomb may have been dropped since. This test is also
    // what lets fire_by_quadrant() use its player without a null check.
    if (!p || eng::eq(H, 0) || p->timer_running(obj_Jugador::kAlarmCooldown) ||
        p->timer_running(obj_Jugador::kAlarmPose) || p->paralisis > 0 ||
        eng::instance_number(obj::fx_Transition_In) > 0 || eng::instance_number(obj::fx_Transition_Room) > 0)
        return;
    if (eng::eq(p->Bonus_Static_Shoot, 1)) {
        // Angles run counter-clockwise while y grows downward, hence the minus: A = 90 with H = 2
        // gives (0, -2), straight up.
        eng::with(obj::obj_Jugador_Disparo_Estatico,
                  [&](eng::Instance& o) { static_orb_set_velocity(o, H * eng::dcos(A), -H * eng::dsin(A)); });
        return;
    }
    if (eng::eq(global.characterSelected, 10) && eng::instance_number(obj::objFleshSoul) > 0)
        eng::with(obj::objFleshSoul,
                  [&](eng::Instance& o) { flesh_soul_set_velocity(o, H * eng::dcos(A), -H * eng::dsin(A)); });
    fire_by_quadrant();
}

void controlador_Disparo::fire_by_quadrant() {
    obj_Jugador* p = player();
    FireDir main;
    // The bounds fire nothing.
    if (A > 45 && A < 135)
        main = FireDir::Up;
    else if (A > 225 && A < 315)
        main = FireDir::Down;
    else if (A > 135 && A < 225)
        main = FireDir::Left;
    else if (A > 315 || A < 45)
        main = FireDir::Right;
    else
        return;
    p->fire(main);
    // Item 7 decides first, so the pet's chance is rolled only without it.
    if (player_has_item(7) || (player_has_pet(63) && chance(10))) p->fire_all({obj_Jugador::opposite(main)});
    // This is independent of the line above: with items 7 and 33 together, the opposite direction
    // is fired twice.
    if (player_has_item(33)) {
        switch (main) {
            case FireDir::Up:
                p->fire_all({FireDir::Down, FireDir::Right, FireDir::Left});
                break;
            case FireDir::Down:
                p->fire_all({FireDir::Up, FireDir::Right, FireDir::Left});
                break;
            case FireDir::Left:
                p->fire_all({FireDir::Down, FireDir::Right, FireDir::Up});
                break;
            case FireDir::Right:
                p->fire_all({FireDir::Down, FireDir::Up, FireDir::Left});
                break;
        }
    }
}

}  // namespace game
