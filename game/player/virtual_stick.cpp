/*
 * Turns touches on the interface layer into a strength and an angle, and draws the stick while a
 * touch holds it. take_touch hands the stick to a fresh press by setting Device and the centre X,
 * Y; follow_touch then measures from that centre to the holding touch, or lets go. Device and the
 * centre link the two, so a press has to be taken before it can be followed.
 */
#include "player/virtual_stick.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {
constexpr double kHalf = 320, kTop = 100;
constexpr double kFullStrengthPixels = 25;  // strength 1 per 25 px, full (2) at 50
}  // namespace

// Both comparisons are strict, so a point at exactly x 320 belongs to neither stick.
bool stick_area(bool left_half, double gx, double gy) {
    if (gy <= kTop) return false;
    return left_half ? gx < kHalf : gx > kHalf;
}

void VirtualStick::create() {
    rest_x = x;
    rest_y = y;
    X = rest_x;
    Y = rest_y;
    H = 0;
    A = 0;
    Device = -1;
    persistent = true;
    visible = false;
}

void VirtualStick::roomStart() {
    X = rest_x;
    Y = rest_y;
}

bool VirtualStick::may_act() {
    if (eng::truthy(global.Pausado)) return false;
    if (eng::instance_number(obj::obj_Jugador) == 0) return false;
    if (eng::room() == rm::room_Transicion_Jefe) return false;
    return eng::instance_number(obj::fx_Transition_In) == 0;
}

int VirtualStick::take_touch(bool left_half) {
    int taps = 0;
    for (int dev = 0; dev < eng::kPointerCount; ++dev) {
        if (!eng::device_mouse_check_button_pressed(dev, eng::mb_left)) continue;
        double gx = eng::device_mouse_x_to_gui(dev), gy = eng::device_mouse_y_to_gui(dev);
        if (!stick_area(left_half, gx, gy)) continue;
        // When two points press in the same frame the higher index ends up as the holder, but both
        // are counted as taps.
        Device = dev;
        // In mode 0 the centre jumps to the finger, so the strength starts at 0; otherwise a press
        // 25 px from the resting centre gives strength 1 at once.
        if (eng::eq(global.Control_Modo, 0)) {
            X = gx;
            Y = gy;
        } else {
            X = rest_x;
            Y = rest_y;
        }
        ++taps;
    }
    return taps;
}

void VirtualStick::follow_touch(bool left_half) {
    // A holder that is not a touch point (a pad last frame) lets go; so does a touch that left the area.
    int dev = int(Device);
    bool holding = eng::eq(Device, double(dev)) && dev >= 0 && dev < eng::kPointerCount &&
                   eng::device_mouse_check_button(dev, eng::mb_left) &&
                   stick_area(left_half, eng::device_mouse_x_to_gui(dev), eng::device_mouse_y_to_gui(dev));
    if (!holding) {
        // Only a stick that had a holder moves its centre back; with Device at -1 the centre stays
        // as it is.
        if (Device >= 0) {
            X = rest_x;
            Y = rest_y;
        }
        Device = -1;
        H = 0;
        A = 0;
        visible = false;
        return;
    }
    double gx = eng::device_mouse_x_to_gui(dev), gy = eng::device_mouse_y_to_gui(dev);
    // A touch 30 px from the centre gives 1.2; one 80 px away would give 3.2 and is held at 2.
    H = eng::min(eng::point_distance(X, Y, gx, gy) / kFullStrengthPixels, 2);
    A = eng::point_direction(X, Y, gx, gy);
    visible = true;
}

void VirtualStick::drawGui() {
    if (eng::truthy(global.Pausado) || !visible) return;
    eng::draw_sprite_ext(base_sprite(), 0, X, Y, 1, 1, 0, 0xFFFFFF, 0.75);
    // The y part is subtracted because y grows downwards while A turns counter-clockwise: H 2 at
    // 90 degrees draws the knob 32 px above the centre.
    eng::draw_sprite_ext(spr::spr_Control_BG, 0, X + 16 * H * eng::dcos(A), Y - 16 * H * eng::dsin(A), 1, 1,
                         0, 0xFFFFFF, 0.75);
}

void VirtualStick::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("X", X)("Y", Y)("rest_x", rest_x)("rest_y", rest_y)("H", H)("A", A)("Device", Device);
}

}  // namespace game
