#include "dungeon/control_floorDetails.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"

namespace game {

namespace {

constexpr double kDepth = 200;  // above the floor tiles, below debris (180), casings (179) and every figure

// The grid entry of the current cell, or null when the cell lies outside the grid.
double* cell_surface() {
    int i = int(global.Posicion_i), j = int(global.Posicion_j);
    if (i < 0 || j < 0 || i >= kDestructionGrid || j >= kDestructionGrid) return nullptr;
    return &global.destructionSurface[size_t(i)][size_t(j)];
}

// A fully transparent picture of the room's size, stored as the current cell's.
double new_cell_surface() {
    int s = eng::surface_create(int(eng::room_width()), int(eng::room_height()));
    eng::surface_set_target(s);
    eng::draw_clear_alpha(0, 0);
    eng::surface_reset_target();
    if (double* entry = cell_surface()) *entry = s;
    return s;
}

}  // namespace

void control_floorDetails::create() {
    depth = kDepth;
    d = 0;
    dMax = 10 + 45 * global.Quality;
    floorSprite = {-1};
    floorX = {-1};
    floorY = {-1};
    floorColor = {-1};
    floorAlpha = {-1};
    floorAngle = {0};
    floorFrame = {0};
    floorXScale = {1};
    floorYScale = {1};
    double* entry = cell_surface();
    surf = entry ? *entry : -1;
    // 0 is the start-up value; the -1 a floor start leaves is made again at the first quality-2 draw.
    if (entry && eng::eq(*entry, 0)) surf = new_cell_surface();
}

void control_floorDetails::record(int sprite, double mx, double my, int colour, double alpha, double angle) {
    record_ext(sprite, 0, mx, my, 1, 1, angle, colour, alpha);
}

void control_floorDetails::record_ext(int sprite, double frame, double mx, double my, double xscale,
                                      double yscale, double angle, int colour, double alpha) {
    const size_t i = d > 0 ? size_t(d) : 0;
    for (auto* v : {&floorSprite, &floorX, &floorY, &floorColor, &floorAlpha, &floorAngle, &floorFrame,
                    &floorXScale, &floorYScale})
        if (v->size() <= i) v->resize(i + 1, -1);
    floorSprite[i] = sprite;
    floorX[i] = mx;
    floorY[i] = my;
    floorColor[i] = colour;
    floorAlpha[i] = alpha;
    floorAngle[i] = angle;
    floorFrame[i] = frame;
    floorXScale[i] = xscale;
    floorYScale[i] = yscale;
    d += 1;
    if (d > dMax) d = 0;
}

void control_floorDetails::draw_ring() const {
    for (size_t i = 0; i < floorSprite.size(); ++i) {
        if (eng::eq(floorSprite[i], -1)) continue;
        double frame = i < floorFrame.size() ? floorFrame[i] : 0;
        double xs = i < floorXScale.size() ? floorXScale[i] : 1;
        double ys = i < floorYScale.size() ? floorYScale[i] : 1;
        eng::draw_sprite_ext(int(floorSprite[i]), frame, floorX[i], floorY[i], xs, ys, floorAngle[i],
                             int(floorColor[i]), floorAlpha[i]);
    }
}

void control_floorDetails::draw() {
    if (!eng::eq(global.Quality, 2)) {
        draw_ring();
        return;
    }
    if (!eng::surface_exists(int(surf))) {
        surf = new_cell_surface();
        return;
    }
    // Stamped again in every frame: a translucent mark grows more opaque while it stays in the ring.
    eng::surface_set_target(int(surf));
    draw_ring();
    eng::surface_reset_target();
    eng::draw_surface(int(surf), 0, 0);
}

void control_floorDetails::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    // The picture is the graphics system's: a restored keeper finds none and makes its cell's again.
    a("d", d)("dMax", dMax)("floorSprite", floorSprite)("floorX", floorX)("floorY", floorY)(
        "floorColor", floorColor)("floorAlpha", floorAlpha)("floorAngle", floorAngle)(
        "floorFrame", floorFrame)("floorXScale", floorXScale)("floorYScale", floorYScale);
}

control_floorDetails* floor_details() {
    auto* keeper = eng::instance_find<control_floorDetails>(0);
    return keeper ? keeper : eng::instance_create<control_floorDetails>(0, 0);
}

void draw_to_floor(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                   int colour, double alpha) {
    if (control_floorDetails* keeper = floor_details())
        keeper->record_ext(sprite, frame, x, y, xscale, yscale, angle, colour, alpha);
}

void release_floor_surfaces() {
    for (auto& column : global.destructionSurface)
        for (double& s : column) {
            if (s >= 1 && eng::surface_exists(int(s))) eng::surface_free(int(s));
            s = -1;
        }
}

}  // namespace game
