// Particle systems, particle types and emitters. A system holds live particles; with automatic drawing
// it is drawn at its depth among the instances, otherwise the game draws it where it wants (into a
// surface, for instance) with part_system_drawit. Systems update once per drawn frame. Every random
// value of a particle comes from the cosmetic generator, so particles never disturb the game's sequence.
//
// Shapes are 32 x 32 drawing pixels at size 1 (a size factor of 0.25 gives an 8-pixel particle).
#pragma once

namespace eng {

constexpr int pt_shape_pixel = 0, pt_shape_square = 1, pt_shape_disk = 2, pt_shape_ring = 3,
              pt_shape_star = 4, pt_shape_flare = 5, pt_shape_spark = 6, pt_shape_smoke = 7,
              pt_shape_cloud = 8, pt_shape_line = 9;
constexpr int ps_shape_rectangle = 0, ps_shape_ellipse = 1, ps_shape_diamond = 2, ps_shape_line = 3;
constexpr int ps_distr_linear = 0, ps_distr_gaussian = 1, ps_distr_invgaussian = 2;
constexpr int kParticleShapeSize = 32;

// A new world: every system and type is forgotten and the ids start again from 1, as at launch.
void particles_restart();

int part_system_create();
void part_system_destroy(int ps);
bool part_system_exists(int ps);
void part_system_depth(int ps, double depth);
void part_system_automatic_draw(int ps, bool on);
void part_system_automatic_update(int ps, bool on);
void part_system_update(int ps);
void part_system_drawit(int ps);
void part_system_clear(int ps);
int part_particles_count(int ps);

int part_type_create();
void part_type_destroy(int pt);
bool part_type_exists(int pt);
void part_type_shape(int pt, int shape);
void part_type_sprite(int pt, int sprite, bool animate, bool stretch, bool random);
void part_type_size(int pt, double size_min, double size_max, double size_incr, double size_wiggle);
void part_type_scale(int pt, double xscale, double yscale);
void part_type_colour1(int pt, int c1);
void part_type_colour2(int pt, int c1, int c2);
void part_type_colour3(int pt, int c1, int c2, int c3);
void part_type_colour_mix(int pt, int c1, int c2);
void part_type_alpha1(int pt, double a1);
void part_type_alpha2(int pt, double a1, double a2);
void part_type_alpha3(int pt, double a1, double a2, double a3);
void part_type_blend(int pt, bool additive);
void part_type_speed(int pt, double speed_min, double speed_max, double speed_incr, double speed_wiggle);
void part_type_direction(int pt, double dir_min, double dir_max, double dir_incr, double dir_wiggle);
void part_type_orientation(int pt, double ang_min, double ang_max, double ang_incr, double ang_wiggle,
                           bool relative);
void part_type_gravity(int pt, double amount, double direction);
void part_type_life(int pt, double life_min, double life_max);

int part_emitter_create(int ps);
void part_emitter_destroy(int ps, int em);
void part_emitter_region(int ps, int em, double xmin, double xmax, double ymin, double ymax, int shape,
                         int distr);
// Streams `number` particles every update (a negative number: one particle with chance 1/|number|).
void part_emitter_stream(int ps, int em, int pt, int number);
void part_emitter_burst(int ps, int em, int pt, int number);
void part_particles_create(int ps, double x, double y, int pt, int number);
void part_particles_create_colour(int ps, double x, double y, int pt, int colour, int number);

namespace gfx {
void particles_step_all();  // the frame's update of every automatically updated system
}

}  // namespace eng
