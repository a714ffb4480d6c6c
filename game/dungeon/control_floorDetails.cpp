#include "dungeon/control_floorDetails.hpp"

#include "core/globals.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"

namespace game {

void control_floorDetails::create() {
    depth = 200;  // above the floor tiles, below debris (180), casings (179) and every figure
    d = 0;
    dMax = 10 + 45 * global.Quality;
    floorSprite = {-1};
    floorX = {-1};
    floorY = {-1};
    floorColor = {-1};
    floorAlpha = {-1};
    floorAngle = {0};
}

void control_floorDetails::record(int sprite, double mx, double my, int colour, double alpha, double angle) {
    const size_t i = d > 0 ? size_t(d) : 0;
    for (auto* v : {&floorSprite, &floorX, &floorY, &floorColor, &floorAlpha, &floorAngle})
        if (v->size() <= i) v->resize(i + 1, -1);
    floorSprite[i] = sprite;
    floorX[i] = mx;
    floorY[i] = my;
    floorColor[i] = colour;
    floorAlpha[i] = alpha;
    floorAngle[i] = angle;
    d += 1;
    if (d > dMax) d = 0;
}

void control_floorDetails::draw() {
    for (size_t i = 0; i < floorSprite.size(); ++i) {
        if (eng::eq(floorSprite[i], -1)) continue;
        eng::draw_sprite_ext(int(floorSprite[i]), 0, floorX[i], floorY[i], 1, 1, floorAngle[i], int(floorColor[i]),
                             floorAlpha[i]);
    }
}

void control_floorDetails::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("d", d)("dMax", dMax)("floorSprite", floorSprite)("floorX", floorX)("floorY", floorY)(
        "floorColor", floorColor)("floorAlpha", floorAlpha)("floorAngle", floorAngle)("surf", surf);
}

}  // namespace game
