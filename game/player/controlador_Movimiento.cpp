/*
 * Turns the left stick, a touch or pad buttons into an angle A and a strength H, and adds them to
 * the player's velocity as a push. Touch is read first and a connected pad then overwrites it,
 * even at rest, so the two never add up. The position is not changed here.
 */
#include "player/controlador_Movimiento.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/services/system_info.hpp"
#include "player/control_UI.hpp"
#include "player/gamepad.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

controlador_Movimiento* controlador_Movimiento::get() {
    eng::World* w = eng::current_world();
    return w ? eng::as<controlador_Movimiento>(w->first(controlador_Movimiento::kIndex)) : nullptr;
}

int controlador_Movimiento::base_sprite() const {
    return spr::sprStickMove;
}

void controlador_Movimiento::create() {
    VirtualStick::create();
    // The tap that started the run is not a touch on the stick.
    eng::mouse_clear(eng::mb_left);
}

void controlador_Movimiento::step() {
    const bool desktop = !eng::os_is_mobile();
    if (desktop) visible = false;  // 1
    if (!may_act()) return;        // 2
    // 3.
    if (!desktop) take_touch(true);
    follow_touch(true);
    if (desktop) visible = false;
    obj_Jugador* p = player();
    // 4. The player's pad replaces the touch.
    if (p && eng::eq(global.gamepadEnabled, 1) && p->controlledBy >= 0 &&
        eng::gamepad_is_connected(int(p->controlledBy))) {
        int pad = int(p->controlledBy);
        eng::gamepad_set_axis_deadzone(pad, 0.3);
        double h = eng::gamepad_axis_value(pad, eng::gp::axislh),
               v = eng::gamepad_axis_value(pad, eng::gp::axislv);
        A = eng::point_direction(0, 0, h, v);
        H = 2 * eng::max(std::abs(h), std::abs(v));
        Device = 99;
        auto button = [&](double b) { return is_binding(b) && eng::gamepad_button_check(pad, int(b)); };
        // Each match replaces the angle, so buttons give no diagonals: up with left moves left.
        if (button(global.GP_UP)) H = 2, A = 90;
        if (button(global.GP_LEFT)) H = 2, A = 180;
        if (button(global.GP_RIGHT)) H = 2, A = 0;
        if (button(global.GP_DOWN)) H = 2, A = 270;
        // Acting on the release gives one toggle per press, however long the button is held.
        if (is_binding(global.GP_PAUSE) && eng::gamepad_button_check_released(pad, int(global.GP_PAUSE)))
            toggle_pause();
    }
    // 5. Drunken fury turns the push around.
    if (player_has_item(139)) A += 180;
    // 6. The push; the player's own step caps and damps it.
    if (p) {
        // At rest H is 0 and nothing is added, so no idle test is needed. Up is negative y: A =
        // 90, H = 2 and an acceleration of 0.5 change Velocidad_V by -1.
        p->Velocidad_H += eng::dcos(A) * H * p->Aceleracion_H;
        p->Velocidad_V -= eng::dsin(A) * H * p->Aceleracion_V;
    }
}

}  // namespace game
