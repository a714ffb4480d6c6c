/*
 * Keeps one particle system and one particle type, whose ids are held in ps_ and pt_. After
 * make_system has set up the emitter, the flames need no further work here, so draw only checks
 * that the system still exists. Both roomEnd and cleanUp free it.
 */
#include "core/fx_Flames.hpp"

#include "engine/gfx/colour.hpp"
#include "engine/gfx/particles.hpp"

namespace game {

void fx_Flames::create() {
    make_system();
}

// A restored run or a lost system gets its flames again on the next draw.
void fx_Flames::draw() {
    if (!eng::part_system_exists(ps_)) make_system();
}

void fx_Flames::roomEnd() {
    free_system();
}
void fx_Flames::cleanUp() {
    free_system();
}

void fx_Flames::make_system() {
    ps_ = eng::part_system_create();
    eng::part_system_depth(ps_, 2000);
    pt_ = eng::part_type_create();
    eng::part_type_shape(pt_, eng::pt_shape_square);
    eng::part_type_size(pt_, 0.1, 0.25, -0.01, 0.01);
    eng::part_type_scale(pt_, 5, 5);
    eng::part_type_alpha1(pt_, 1);
    eng::part_type_colour3(pt_, eng::make_colour_rgb(240, 12, 0), eng::make_colour_rgb(255, 128, 0),
                           eng::c_white);
    eng::part_type_speed(pt_, 1, 1, 0, 0);
    eng::part_type_direction(pt_, 90, 90, 0, 0);
    eng::part_type_orientation(pt_, 0, 0, 0, 0, true);
    eng::part_type_blend(pt_, true);
    eng::part_type_life(pt_, 60, 60);
    const int em = eng::part_emitter_create(ps_);
    // The strip has a fixed width from -200 to 860 whatever the instance's x; only its y places
    // the flames.
    eng::part_emitter_region(ps_, em, -200, 860, double(y) - 40, double(y), eng::ps_shape_rectangle,
                             eng::ps_distr_gaussian);
    // With 20 new particles a step and 60 steps of life, about 1200 are alive at once.
    eng::part_emitter_stream(ps_, em, pt_, 20);
}

void fx_Flames::free_system() {
    if (eng::part_system_exists(ps_)) eng::part_system_destroy(ps_);
    if (eng::part_type_exists(pt_)) eng::part_type_destroy(pt_);
    // Setting both ids to -1 lets a second call, such as cleanUp after roomEnd, find nothing to
    // free.
    ps_ = pt_ = -1;
}

}  // namespace game
