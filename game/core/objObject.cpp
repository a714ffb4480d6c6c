/*
 * Moves an instance by its velocity in whole pixels and sorts it by its bottom edge. The end step
 * clamps the velocity, adds it to the stored fractions, walks the whole part pixel by pixel
 * against solids, and then sets the depth. A blocked step reaches the child's HitWall through user
 * event 1, and that call may destroy the instance, so the code tests alive() after it.
 */
#include "core/objObject.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"

namespace game {

void objObject::create() {
    image_speed = 0;
}

void objObject::userEvent(int n) {
    if (n == 1) HitWall();
}

void objObject::endStep() {
    if (eng::truthy(global.Pausado)) return;
    move_by_velocity();
    if (!alive()) return;
    set_depth_from_bottom();
}

void objObject::move_by_velocity() {
    vx = eng::clamp(vx, -v_max, v_max);
    vy = eng::clamp(vy, -v_max, v_max);
    // Cleared on every movement, so it names a solid hit in this one; when both axes are blocked,
    // the horizontal hit replaces the vertical.
    collide = eng::noone;
    if (!eng::truthy(can_collide)) {
        x += vx;
        y += vy;
        return;
    }
    cx += vx;
    cy += vy;
    // Floor keeps the remainder in [0, 1) for negative speeds too: cx 0.25 with vx -0.5 gives
    // -0.25, so one step left and 0.75 kept.
    const double steps_x = std::floor(cx);
    const double steps_y = std::floor(cy);
    cx -= steps_x;
    cy -= steps_y;

    // Vertical first; the horizontal steps start from the position the vertical ones reached.
    const double dy = eng::sign(steps_y);
    // A block ends only this axis. The horizontal step count is already fixed, so the instance
    // still slides along the wall.
    for (double i = 0; i < std::fabs(steps_y); ++i) {
        if (eng::Instance* wall = instance_place(x, y + dy, obj::parent_Solid)) {
            collide = wall->id;
            event_user(1);
            if (!alive()) return;
            vy = 0;
            break;
        }
        y += dy;
    }
    const double dx = eng::sign(steps_x);
    for (double i = 0; i < std::fabs(steps_x); ++i) {
        if (eng::Instance* wall = instance_place(x + dx, y, obj::parent_Solid)) {
            collide = wall->id;
            event_user(1);
            if (!alive()) return;
            vx = 0;
            break;
        }
        x += dx;
    }
}

void objObject::set_depth_from_bottom() {
    const eng::BBox& b = bbox();
    // A bottom edge at 200 gives depth -200, in front of one at 150; without a valid box y stands
    // in.
    depth = b.valid ? -bbox_bottom() : -double(y);
}

void objObject::draw() {
    eng::draw_sprite_ext(sprite_index, image_index, x, y, xscale, yscale, image_angle, image_blend,
                         image_alpha);
}

void objObject::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("vx", vx)("vy", vy)("v_max", v_max)("cx", cx)("cy", cy)("xscale", xscale)("yscale", yscale)(
        "can_collide", can_collide)("collide", collide);
}

}  // namespace game
