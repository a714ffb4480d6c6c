/*
 * Simulates and draws particles. Systems hold the living particles and their emitters, types hold
 * the recipe, and both are kept by number in one Store. Once per frame particles_step_all renews
 * each system's drawing layer, lets streaming emitters add particles and ages them all; the layer
 * later calls part_system_drawit, which turns each particle into a quad. A particle stores only
 * its type's number, so many edits to a type reach particles already in flight.
 */
#include "engine/gfx/particles.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/gfx_state.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/random/random.hpp"

namespace eng {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr size_t kMaxParticles = 20000;  // per system; the oldest go first beyond it

// The min and max pairs are used once, at a particle's birth; incr, wiggle, colours and alphas are
// read again at each step or draw. A step adds incr plus wiggle times a sine. Angles are in
// degrees, counter-clockwise, so the default gravity direction 270 points down the screen. A
// sprite of 0 or more takes the place of the shape.
struct PType {
    int shape = pt_shape_pixel;
    int sprite = -1;
    bool animate = false, stretch = false, random_frame = false;
    double size_min = 1, size_max = 1, size_incr = 0, size_wiggle = 0;
    double xscale = 1, yscale = 1;
    int ncol = 1;
    int col[3] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool col_mix = false;
    int nalpha = 1;
    double alpha[3] = {1, 1, 1};
    bool additive = false;
    double sp_min = 0, sp_max = 0, sp_incr = 0, sp_wiggle = 0;
    double dir_min = 0, dir_max = 0, dir_incr = 0, dir_wiggle = 0;
    double ang_min = 0, ang_max = 0, ang_incr = 0, ang_wiggle = 0;
    bool ang_relative = false;
    double grav = 0, grav_dir = 270;
    double life_min = 100, life_max = 100;
};

// hs and vs hold only the speed gathered from gravity, so falling does not turn dir. life and age
// count updates, and the random wig_phase keeps particles born together from swaying in step.
struct Particle {
    int type = 0;
    double x = 0, y = 0, hs = 0, vs = 0;
    double speed = 0, dir = 0, size = 1, angle = 0;
    double life = 1, age = 0;
    double wig_phase = 0;
    int fixed_colour = -1;  // mixed or given at creation
    int frame = 0;
};

// stream_n above 0 is a number of particles per update, below 0 a chance of one in that many, and
// 0 gives none.
struct Emitter {
    bool alive = true;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    int shape = ps_shape_rectangle, distr = ps_distr_linear;
    int stream_type = -1, stream_n = 0;
};

// layer_id means something only together with layer_world, as another world may use the same
// number for its own layer; 0 means no layer.
struct PSystem {
    double depth = 0;
    bool auto_draw = true, auto_update = true;
    int layer_id = 0;
    World* layer_world = nullptr;  // the world that holds layer_id
    std::vector<Particle> parts;
    std::vector<Emitter> emitters;
};

// Ids count up from 1 and are not handed out again before particles_restart, so until then a stale
// id finds nothing.
struct Store {
    std::map<int, PSystem> systems;
    std::map<int, PType> types;
    int next_system = 1, next_type = 1;
    Image shapes[10];
    bool shapes_made = false;
};

Store& S() {
    static Store s;
    return s;
}

PType* type_of(int pt) {
    auto it = S().types.find(pt);
    return it == S().types.end() ? nullptr : &it->second;
}
PSystem* system_of(int ps) {
    auto it = S().systems.find(ps);
    return it == S().systems.end() ? nullptr : &it->second;
}

Random& R() {
    return cosmetic_rng();
}
double uniform(double a, double b) {
    return a == b ? a : a + R().next01() * (b - a);
}
// Box-Muller: two uniform numbers make one normal value with mean 0 and deviation 1. The floor of
// 1e-12 keeps the logarithm finite.
double gauss() {
    double u1 = std::max(1e-12, R().next01()), u2 = R().next01();
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * kPi * u2);
}

// A position in [0,1) along one axis of an emitter's region for a distribution.
double spread(int distr) {
    if (distr == ps_distr_gaussian) {
        for (int k = 0; k < 8; ++k) {
            // Centred on 0.5 with deviation 1/6, so the edges lie three deviations out. A miss is
            // drawn again, up to eight times in all.
            double g = 0.5 + gauss() / 6;
            if (g >= 0 && g < 1) return g;
        }
        return 0.5;
    }
    if (distr == ps_distr_invgaussian) {
        for (int k = 0; k < 8; ++k) {
            double g = gauss() / 6;
            // Folds the bell so that it piles up at both ends: -0.1 becomes 0.1, and 0.1 becomes
            // 0.9.
            g = g < 0 ? -g : 1 - g;
            if (g >= 0 && g < 1) return g;
        }
        return 0;
    }
    return R().next01();
}

void make_shapes() {
    auto& s = S();
    if (s.shapes_made) return;
    s.shapes_made = true;
    const int N = kParticleShapeSize;
    const double c = (N - 1) / 2.0;
    for (int k = 0; k < 10; ++k) s.shapes[k].resize(N, N, 0);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // d is the distance from the centre, with 1 at half the picture's width; beyond that
            // the round shapes stay clear.
            double dx = x - c, dy = y - c, d = std::sqrt(dx * dx + dy * dy) / (N / 2.0);
            auto put = [&](int k, double a) {
                if (a > 0) s.shapes[k].set(x, y, rgba(255, 255, 255, int(std::clamp(a, 0.0, 1.0) * 255)));
            };
            put(pt_shape_square, 1);
            put(pt_shape_disk, d <= 1 ? 1 : 0);
            put(pt_shape_ring, d <= 1 && d >= 0.75 ? 1 : 0);
            double ax = std::fabs(dx) / (N / 2.0), ay = std::fabs(dy) / (N / 2.0);
            put(pt_shape_star, (ax < 0.12 && ay < 1) || (ay < 0.12 && ax < 1) || (d < 0.35) ? 1 : 0);
            put(pt_shape_flare, std::pow(std::max(0.0, 1 - d), 2));
            put(pt_shape_spark, (ax < 0.08 && ay < 1) || (ay < 0.08 && ax < 1) ? 1 - d * 0.6 : 0);
            // Smoke and cloud: soft discs broken into a coarse ordered dither, for a pixel-art look.
            static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
            // Each 2 x 2 block of pixels shares one threshold, from 0.5/16 to 15.5/16. A pixel
            // shows where its closeness to the centre beats it, so holes grow more common towards
            // the rim.
            double th = (bayer[(y / 2) % 4][(x / 2) % 4] + 0.5) / 16;
            put(pt_shape_smoke, (1 - d) > th * 0.9 ? 0.8 : 0);
            put(pt_shape_cloud, (1 - d * d) > th ? 0.6 : 0);
            put(pt_shape_line, std::fabs(dy) < 2 ? 1 : 0);
        }
    s.shapes[pt_shape_pixel].resize(1, 1, rgba(255, 255, 255, 255));
}

// Brings the layer in line with the system's depth and auto_draw, and makes it again if the world
// no longer has it. Without a current world it does nothing; a later step catches up.
void ensure_layer(int id, PSystem& p) {
    World* w = current_world();
    if (!w) return;
    // A number from another world is forgotten, not removed: in this world it could name an
    // unrelated layer.
    if (p.layer_world != w) p.layer_id = 0;
    p.layer_world = w;
    if (!p.auto_draw) {
        if (p.layer_id && w->layer(p.layer_id)) w->remove_layer(p.layer_id);
        p.layer_id = 0;
        return;
    }
    DrawLayer* l = p.layer_id ? w->layer(p.layer_id) : nullptr;
    if (!l) {
        // The callback holds the id, not a pointer, so after the system is destroyed a call simply
        // draws nothing.
        p.layer_id = w->add_layer(
            p.depth, [id] { part_system_drawit(id); }, true);
    } else {
        l->depth = p.depth;
    }
}

// Rolls the starting values from the type's ranges. A colour of 0 or more stays for life; -1
// leaves it to the type, where a mix picks one lasting blend and the others follow the particle's
// age.
void spawn(PSystem& p, int pt, double x, double y, int colour) {
    PType* t = type_of(pt);
    if (!t) return;
    // update keeps the order of birth, so the front is the oldest.
    if (p.parts.size() >= kMaxParticles) p.parts.erase(p.parts.begin());
    Particle q;
    q.type = pt;
    q.x = x;
    q.y = y;
    q.speed = uniform(t->sp_min, t->sp_max);
    q.dir = uniform(t->dir_min, t->dir_max);
    q.size = uniform(t->size_min, t->size_max);
    q.angle = uniform(t->ang_min, t->ang_max);
    q.life = std::max(1.0, std::round(uniform(t->life_min, t->life_max)));
    q.wig_phase = R().next01() * 2 * kPi;
    if (colour >= 0) {
        q.fixed_colour = colour;
    } else if (t->col_mix) {
        q.fixed_colour = merge_colour(t->col[0], t->col[1], R().next01());
    }
    if (t->sprite >= 0 && t->random_frame) {
        int n = std::max(1, sprite_get_number(t->sprite));
        q.frame = int(R().next01() * n);
    }
    p.parts.push_back(q);
}

// Draws points in the unit square until one falls inside the shape, then stretches it to the
// region: u 0.75 between xmin 10 and xmax 30 gives 25. With a linear distr this keeps the density
// even inside an ellipse or diamond.
void emit(PSystem& p, const Emitter& e, int pt, int n) {
    for (int k = 0; k < n; ++k) {
        double x = 0, y = 0;
        for (int tries = 0; tries < 16; ++tries) {
            double u = spread(e.distr), v = spread(e.distr);
            // One number for both axes puts the point on the diagonal from (xmin, ymin) to (xmax,
            // ymax).
            if (e.shape == ps_shape_line) v = u;
            double cx = u * 2 - 1, cy = v * 2 - 1;
            if (e.shape == ps_shape_ellipse && cx * cx + cy * cy > 1) continue;
            if (e.shape == ps_shape_diamond && std::fabs(cx) + std::fabs(cy) > 1) continue;
            x = e.xmin + u * (e.xmax - e.xmin);
            y = e.ymin + v * (e.ymax - e.ymin);
            break;
        }
        spawn(p, pt, x, y, -1);
    }
}

// Emitters come first, so a streamed particle is already aged once in the update that made it.
// Survivors are then packed to the front in their old order and the tail is cut off, which spares
// an erase for each dead particle.
void update(PSystem& p) {
    for (auto& e : p.emitters) {
        if (!e.alive || e.stream_type < 0 || e.stream_n == 0) continue;
        if (e.stream_n > 0) {
            emit(p, e, e.stream_type, e.stream_n);
        } else if (R().next01() * double(-e.stream_n) < 1) {
            // With stream_n at -4 the random product lies between 0 and 4, so this runs in about a
            // quarter of the updates.
            emit(p, e, e.stream_type, 1);
        }
    }
    size_t keep = 0;
    for (size_t i = 0; i < p.parts.size(); ++i) {
        Particle q = p.parts[i];
        q.age += 1;
        if (q.age >= q.life) continue;
        const PType* t = type_of(q.type);
        if (!t) continue;
        // One sine drives all the wiggles; half a radian per update makes a full swing in about
        // 12.6 updates.
        double wig = std::sin(q.wig_phase + q.age * 0.5);
        q.speed = std::max(0.0, q.speed + t->sp_incr + t->sp_wiggle * wig);
        q.dir += t->dir_incr + t->dir_wiggle * wig;
        double rad = q.dir * kPi / 180;
        // The minus on the sines turns counter-clockwise angles into rows that grow downward: 270
        // has sine -1, so gy is +grav.
        double gx = t->grav * std::cos(t->grav_dir * kPi / 180),
               gy = -t->grav * std::sin(t->grav_dir * kPi / 180);
        q.hs += gx;
        q.vs += gy;
        q.x += q.speed * std::cos(rad) + q.hs;
        q.y += -q.speed * std::sin(rad) + q.vs;
        q.size = std::max(0.0, q.size + t->size_incr + t->size_wiggle * wig);
        q.angle += t->ang_incr + t->ang_wiggle * wig;
        p.parts[keep++] = q;
    }
    p.parts.resize(keep);
}

// f runs from 0 at birth to 1 at the last age. Three colours make two fades: 0.25 is halfway from
// the first to the second, 0.75 halfway from the second to the third.
int colour_at(const PType& t, const Particle& q, double f) {
    if (q.fixed_colour >= 0) return q.fixed_colour;
    if (t.ncol == 1) return t.col[0];
    if (t.ncol == 2) return merge_colour(t.col[0], t.col[1], f);
    return f < 0.5 ? merge_colour(t.col[0], t.col[1], f * 2) : merge_colour(t.col[1], t.col[2], f * 2 - 1);
}
double alpha_at(const PType& t, double f) {
    if (t.nalpha == 1) return t.alpha[0];
    if (t.nalpha == 2) return t.alpha[0] + (t.alpha[1] - t.alpha[0]) * f;
    return f < 0.5 ? t.alpha[0] + (t.alpha[1] - t.alpha[0]) * f * 2
                   : t.alpha[1] + (t.alpha[2] - t.alpha[1]) * (f * 2 - 1);
}

}  // namespace

// Numbering starts at 1 again, so ids kept from before may name new things and must be dropped.
// The shape pictures stay, as they depend on nothing cleared here.
void particles_restart() {
    auto& s = S();
    s.systems.clear();
    s.types.clear();
    s.next_system = s.next_type = 1;
}

int part_system_create() {
    auto& s = S();
    int id = s.next_system++;
    PSystem& p = s.systems[id];
    ensure_layer(id, p);
    return id;
}
// The layer is removed only if it belongs to the current world, and before the erase, which leaves
// p dangling.
void part_system_destroy(int ps) {
    PSystem* p = system_of(ps);
    if (!p) return;
    if (World* w = current_world(); w && p->layer_id && p->layer_world == w) w->remove_layer(p->layer_id);
    S().systems.erase(ps);
}
bool part_system_exists(int ps) {
    return system_of(ps) != nullptr;
}
void part_system_depth(int ps, double depth) {
    if (PSystem* p = system_of(ps)) {
        p->depth = depth;
        ensure_layer(ps, *p);
    }
}
void part_system_automatic_draw(int ps, bool on) {
    if (PSystem* p = system_of(ps)) {
        p->auto_draw = on;
        ensure_layer(ps, *p);
    }
}
void part_system_automatic_update(int ps, bool on) {
    if (PSystem* p = system_of(ps)) p->auto_update = on;
}
void part_system_update(int ps) {
    if (PSystem* p = system_of(ps)) update(*p);
}
void part_system_clear(int ps) {
    if (PSystem* p = system_of(ps)) p->parts.clear();
}
int part_particles_count(int ps) {
    PSystem* p = system_of(ps);
    return p ? int(p->parts.size()) : 0;
}

void part_system_drawit(int ps) {
    PSystem* p = system_of(ps);
    if (!p || !gfx::raster()) return;
    make_shapes();
    Target tg = gfx::current_target();
    for (const Particle& q : p->parts) {
        const PType* t = type_of(q.type);
        if (!t) continue;
        // Divides by life - 1 because that is the last age update lets through: a life of 5 gives
        // 0, 0.25, 0.5, 0.75 and 1 for ages 0 to 4.
        double f = q.life > 1 ? std::clamp(q.age / (q.life - 1), 0.0, 1.0) : 0;
        raster::Quad quad;
        if (t->sprite >= 0) {
            const SpriteInfo* si = sprites().get(t->sprite);
            if (!si || si->art.empty()) continue;
            int n = std::max(1, si->frames);
            // A stretched animation spreads the frames over the life: of 4 frames, f 0.5 shows
            // frame 2 and f 1 is held at 3. Unstretched, it moves on one frame per update and
            // wraps round.
            int fr = t->animate ? (t->stretch ? std::min(n - 1, int(f * n)) : (q.frame + int(q.age)) % n)
                                : q.frame % n;
            const SpriteFrame& sf = si->art[size_t(fr)];
            quad.src = sprites().frame_page(sf);
            quad.sx = sf.x;
            quad.sy = sf.y;
            quad.sw = si->width;
            quad.sh = si->height;
            quad.xo = si->xorig;
            quad.yo = si->yorig;
            quad.keep = SpriteBank::pixels_generation();
            quad.xs = q.size * t->xscale;
            quad.ys = q.size * t->yscale;
        } else {
            const Image& img = S().shapes[std::clamp(t->shape, 0, 9)];
            quad.src = &img;
            quad.sw = img.w;
            quad.sh = img.h;
            quad.xo = img.w / 2.0;
            quad.yo = img.h / 2.0;
            double k = t->shape == pt_shape_pixel ? 1 : 1.0;
            quad.xs = q.size * t->xscale * k;
            quad.ys = q.size * t->yscale * k;
        }
        quad.x = q.x;
        quad.y = q.y;
        quad.angle = t->ang_relative ? q.dir + q.angle : q.angle;
        quad.tint = colour_at(*t, q, f);
        quad.alpha = alpha_at(*t, f) * gfx::state().alpha;
        if (gfx::state().fog) {
            quad.flat = true;
            quad.flat_colour = gfx::state().fog_colour;
        }
        raster::draw_quad(tg, quad, t->additive ? BlendMode::Add : gfx::state().blend);
    }
}

int part_type_create() {
    int id = S().next_type++;
    S().types[id] = PType{};
    return id;
}
// Living particles of the type are skipped by drawing and dropped at their system's next update.
void part_type_destroy(int pt) {
    S().types.erase(pt);
}
bool part_type_exists(int pt) {
    return type_of(pt) != nullptr;
}
void part_type_shape(int pt, int shape) {
    if (PType* t = type_of(pt)) {
        t->shape = std::clamp(shape, 0, 9);
        t->sprite = -1;
    }
}
void part_type_sprite(int pt, int sprite, bool animate, bool stretch, bool random) {
    if (PType* t = type_of(pt)) {
        t->sprite = sprite;
        t->animate = animate;
        t->stretch = stretch;
        t->random_frame = random;
    }
}
void part_type_size(int pt, double a, double b, double incr, double wiggle) {
    if (PType* t = type_of(pt)) {
        t->size_min = a;
        t->size_max = b;
        t->size_incr = incr;
        t->size_wiggle = wiggle;
    }
}
void part_type_scale(int pt, double xs, double ys) {
    if (PType* t = type_of(pt)) {
        t->xscale = xs;
        t->yscale = ys;
    }
}
void part_type_colour1(int pt, int c1) {
    if (PType* t = type_of(pt)) {
        t->ncol = 1;
        t->col[0] = c1;
        t->col_mix = false;
    }
}
void part_type_colour2(int pt, int c1, int c2) {
    if (PType* t = type_of(pt)) {
        t->ncol = 2;
        t->col[0] = c1;
        t->col[1] = c2;
        t->col_mix = false;
    }
}
void part_type_colour3(int pt, int c1, int c2, int c3) {
    if (PType* t = type_of(pt)) {
        t->ncol = 3;
        t->col[0] = c1;
        t->col[1] = c2;
        t->col[2] = c3;
        t->col_mix = false;
    }
}
// Each new particle without a given colour keeps one random blend of the two; those already alive
// with no fixed colour fade from c1 to c2.
void part_type_colour_mix(int pt, int c1, int c2) {
    if (PType* t = type_of(pt)) {
        t->ncol = 2;
        t->col[0] = c1;
        t->col[1] = c2;
        t->col_mix = true;
    }
}
void part_type_alpha1(int pt, double a1) {
    if (PType* t = type_of(pt)) {
        t->nalpha = 1;
        t->alpha[0] = a1;
    }
}
void part_type_alpha2(int pt, double a1, double a2) {
    if (PType* t = type_of(pt)) {
        t->nalpha = 2;
        t->alpha[0] = a1;
        t->alpha[1] = a2;
    }
}
void part_type_alpha3(int pt, double a1, double a2, double a3) {
    if (PType* t = type_of(pt)) {
        t->nalpha = 3;
        t->alpha[0] = a1;
        t->alpha[1] = a2;
        t->alpha[2] = a3;
    }
}
void part_type_blend(int pt, bool additive) {
    if (PType* t = type_of(pt)) t->additive = additive;
}
void part_type_speed(int pt, double a, double b, double incr, double wiggle) {
    if (PType* t = type_of(pt)) {
        t->sp_min = a;
        t->sp_max = b;
        t->sp_incr = incr;
        t->sp_wiggle = wiggle;
    }
}
void part_type_direction(int pt, double a, double b, double incr, double wiggle) {
    if (PType* t = type_of(pt)) {
        t->dir_min = a;
        t->dir_max = b;
        t->dir_incr = incr;
        t->dir_wiggle = wiggle;
    }
}
void part_type_orientation(int pt, double a, double b, double incr, double wiggle, bool relative) {
    if (PType* t = type_of(pt)) {
        t->ang_min = a;
        t->ang_max = b;
        t->ang_incr = incr;
        t->ang_wiggle = wiggle;
        t->ang_relative = relative;
    }
}
void part_type_gravity(int pt, double amount, double dir) {
    if (PType* t = type_of(pt)) {
        t->grav = amount;
        t->grav_dir = dir;
    }
}
void part_type_life(int pt, double a, double b) {
    if (PType* t = type_of(pt)) {
        t->life_min = a;
        t->life_max = b;
    }
}

// The number is a place in the system's own list, so it is useful only together with ps.
int part_emitter_create(int ps) {
    PSystem* p = system_of(ps);
    if (!p) return -1;
    p->emitters.push_back(Emitter{});
    return int(p->emitters.size()) - 1;
}
void part_emitter_destroy(int ps, int em) {
    PSystem* p = system_of(ps);
    // Only marked, since erasing would shift the numbers of the emitters after it.
    if (p && em >= 0 && size_t(em) < p->emitters.size()) p->emitters[size_t(em)].alive = false;
}
namespace {
// The pointer holds only until the next part_emitter_create on the same system, which may move the
// list.
Emitter* emitter_of(int ps, int em) {
    PSystem* p = system_of(ps);
    if (!p || em < 0 || size_t(em) >= p->emitters.size() || !p->emitters[size_t(em)].alive) return nullptr;
    return &p->emitters[size_t(em)];
}
}  // namespace
void part_emitter_region(int ps, int em, double xmin, double xmax, double ymin, double ymax, int shape,
                         int distr) {
    if (Emitter* e = emitter_of(ps, em)) {
        e->xmin = xmin;
        e->xmax = xmax;
        e->ymin = ymin;
        e->ymax = ymax;
        e->shape = shape;
        e->distr = distr;
    }
}
void part_emitter_stream(int ps, int em, int pt, int number) {
    if (Emitter* e = emitter_of(ps, em)) {
        e->stream_type = pt;
        e->stream_n = number;
    }
}
void part_emitter_burst(int ps, int em, int pt, int number) {
    Emitter* e = emitter_of(ps, em);
    PSystem* p = system_of(ps);
    if (!e || !p) return;
    if (number < 0) {
        if (R().next01() * double(-number) < 1) emit(*p, *e, pt, 1);
        return;
    }
    Emitter copy = *e;
    emit(*p, copy, pt, number);
}
void part_particles_create(int ps, double x, double y, int pt, int number) {
    PSystem* p = system_of(ps);
    if (!p) return;
    for (int k = 0; k < number; ++k) spawn(*p, pt, x, y, -1);
}
// The mask keeps the colour at 0 or more, as spawn reads a negative one as not given; -1 thus
// becomes white.
void part_particles_create_colour(int ps, double x, double y, int pt, int colour, int number) {
    PSystem* p = system_of(ps);
    if (!p) return;
    for (int k = 0; k < number; ++k) spawn(*p, pt, x, y, colour & 0xFFFFFF);
}

namespace gfx {
// Layers are renewed for systems that update by hand too, since a new world would otherwise not
// draw them.
void particles_step_all() {
    for (auto& kv : S().systems) {
        ensure_layer(kv.first, kv.second);
        if (kv.second.auto_update) update(kv.second);
    }
}
}  // namespace gfx

}  // namespace eng
