/*
 * Drives the menu's background particles. create builds a particle system, a type and an emitter,
 * alarm 2 switches the emitter's stream on and off in turn, and draw paints the system by hand.
 * The handles belong to this instance and are released when the room ends or the instance is
 * cleaned up.
 */
#include "frontend/control_Menu.hpp"

#include "core/colours.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/particles.hpp"

namespace game {

void control_Menu::create() {
    ps = eng::part_system_create();
    // draw paints the system itself; automatic drawing would paint it a second time.
    eng::part_system_automatic_draw(ps, false);
    pt = eng::part_type_create();
    eng::part_type_shape(pt, eng::pt_shape_square);
    eng::part_type_size(pt, 0.05, 0.05, -0.00025, 0);
    eng::part_type_scale(pt, 2, 2);
    eng::part_type_colour2(pt, eng::c_white, kParticleGold);
    eng::part_type_alpha1(pt, 1);
    // The turn is one amount for the whole type, drawn once here.
    eng::part_type_speed(pt, 0.5, 0.5, 0, 0);
    eng::part_type_direction(pt, 0, 359, eng::random_range(-1, 1), 0);
    eng::part_type_gravity(pt, 0, 0);
    eng::part_type_orientation(pt, 0, 0, 0, 0, true);
    eng::part_type_blend(pt, true);
    eng::part_type_life(pt, 100, 300);
    em = eng::part_emitter_create(ps);
    eng::part_emitter_region(ps, em, 0, eng::room_width(), 0, eng::room_height(), eng::ps_shape_rectangle,
                             eng::ps_distr_gaussian);
    // The stream starts at 0, so nothing is emitted until the first alarm.
    eng::part_emitter_stream(ps, em, pt, 0);
    Particle_Delay = 1;
    alarm[2] = eng::irandom_range(10, 30);
}

// The alarm applies the stored value, then stores the opposite one. A stream of 1 is followed by
// an alarm of 1 that sets it to 0, and the next wait is drawn from 10 to 30.
void control_Menu::alarmEvent(int n) {
    if (n != 2) return;
    eng::part_emitter_stream(ps, em, pt, int(Particle_Delay));
    if (eng::eq(Particle_Delay, 1)) {
        Particle_Delay = 0;
        alarm[2] = 1;
    } else {
        Particle_Delay = 1;
        alarm[2] = eng::irandom_range(10, 30);
    }
}

void control_Menu::draw() {
    if (!eng::part_system_exists(ps)) return;
    if (eng::eq(global.Quality, 2)) {
        // Tested in each draw because a surface can be lost while the game runs.
        if (!eng::surface_exists(surf))
            surf = eng::surface_create(int(eng::room_width()), int(eng::room_height()));
        eng::surface_set_target(surf);
        // Clearing to full transparency removes the previous frame's particles, which would
        // otherwise leave trails, and lets the background show through.
        eng::draw_clear_alpha(eng::c_black, 0);
        eng::part_system_drawit(ps);
        eng::surface_reset_target();
        eng::draw_surface(surf, 0, 0);
    } else {
        eng::part_system_drawit(ps);
    }
}

// Both roomEnd and cleanUp come here, so each handle is tested before release and then set to -1;
// a second call finds nothing to free, and draw stops at its first test.
void control_Menu::free_all() {
    if (eng::part_system_exists(ps)) eng::part_system_destroy(ps);
    if (eng::part_type_exists(pt)) eng::part_type_destroy(pt);
    if (eng::surface_exists(surf)) eng::surface_free(surf);
    ps = pt = em = surf = -1;
}

void control_Menu::roomEnd() {
    free_all();
}
void control_Menu::cleanUp() {
    free_all();
}

}  // namespace game
