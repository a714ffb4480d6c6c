/*
 * Moves the view after the player. Each step eases the view's size, then an offset toward the side
 * the player faces, then the position, and last applies limits and the boss introduction's fixed
 * frame. Size comes first because centring and limits both use it. Room start skips the easing in
 * two rooms, so that the view does not glide in from its old place.
 */
#include "core/control_Multi_Camara.hpp"

#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

bool named_large_room(int r) {
    return r == rm::room_Jefe_Murkmaw || r == rm::room_BossRush || r == rm::room_Jefe_BasementParty ||
           r == rm::room_Arcade || r == rm::room_Bigger || r == rm::room_Rush;
}

// Only the area from (128, 54) to (496, 282) of a named large room is ever shown.
void clamp_to_bounds(eng::View& v) {
    // The upper limit allows for the view's size: at 320 x 180, x stays within 128 to 176 and y
    // within 54 to 102.
    v.x = eng::clamp(v.x, 128, 496 - v.w);
    v.y = eng::clamp(v.y, 54, 282 - v.h);
}

}  // namespace

bool camera_large_room() {
    // Wider than the named list: a room over 640 x 360 also follows the player, but without the
    // limits.
    return named_large_room(eng::room()) || eng::room_width() > 640 || eng::room_height() > 360;
}

void shake_camera(double amount_x, double amount_y) {
    (void)amount_x;
    (void)amount_y;
}

void control_Multi_Camara::step() {
    image_index = global.Camara_Modo;
    const obj_Jugador* p = player();
    if (!p) return;
    eng::View& v = eng::view();
    camera_x = tween_to(camera_x, camera_x_default, 6);
    camera_y = tween_to(camera_y, camera_y_default, 6);
    v.w = camera_x;
    v.h = camera_y;

    // During a sliding transition the offset stays as it is.
    if (!eng::instance_exists(obj::fxTransition2)) {
        const int facing = int(p->image_Direction);
        if (facing == 1 || facing == 2) {
            // The view leads by up to 16 pixels on the faced axis while the other axis returns to
            // 0. Other facing values change neither.
            px = tween_to(px, facing == 1 ? 16 : -16, 20);
            py = tween_to(py, 0, 15);
        } else if (facing == 3 || facing == 4) {
            py = tween_to(py, facing == 3 ? -16 : 16, 20);
            px = tween_to(px, 0, 15);
        }
    }

    const int r = eng::room();
    if (camera_large_room()) {
        v.x = tween_to(v.x, p->x + px - v.w / 2, 5);
        v.y = tween_to(v.y, p->y + py - v.h / 2, 5);
    } else {
        // Small rooms hold the view still; at 320 x 180 its centre is (312, 168).
        v.x = 152;
        v.y = 78;
    }
    // Comes after the easing, which could otherwise carry the view past the limits.
    if (named_large_room(r)) clamp_to_bounds(v);
    if (r == rm::room_Transicion_Jefe) {
        // Written last so that it overrides everything above. camera_x and camera_y are untouched,
        // so the normal size returns with the next room.
        v.w = 480;
        v.h = 270;
        v.x = 75;
        v.y = 32;
    }
}

void control_Multi_Camara::roomStart() {
    if (!eng::instance_exists(obj::obj_Seguido_Por_Camara)) return;
    px = 0;
    py = 0;
    const int r = eng::room();
    if (r != rm::room_Bigger && r != rm::room_Rush) return;
    const obj_Jugador* p = player();
    if (!p) return;
    eng::View& v = eng::view();
    // Centres on the player at once, then applies the same limits as step.
    v.x = p->x - v.w / 2;
    v.y = p->y - v.h / 2;
    clamp_to_bounds(v);
}

void control_Multi_Camara::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("camera_x_default", camera_x_default)("camera_y_default", camera_y_default)("camera_x", camera_x)(
        "camera_y", camera_y)("px", px)("py", py);
}

}  // namespace game
