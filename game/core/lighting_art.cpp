#include "core/lighting_art.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets.hpp"
#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace game {

namespace {

double smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A w x h picture whose pixel at (u, v) (each -1 .. 1 from the centre) has the colour and alpha `f` gives;
// painted the first time it is drawn.
template <class F>
void paint(int index, int w, int h, double xorig, double yorig, F f) {
    const eng::SpriteInfo* have = eng::sprites().get(index);
    if (have && !have->art.empty() && have->width == w && have->height == h) return;
    eng::SpriteInfo info = painted_sprite(index, 1, w, h, 1);
    info.xorig = xorig;
    info.yorig = yorig;
    eng::sprites().add(info);
    eng::sprites().set_frame_painter(index, 0, [w, h, f](eng::Image& img) {
        img.resize(w, h, 0);
        // u of each column and v of each row, worked out once
        std::vector<double> us(static_cast<size_t>(w)), vs(static_cast<size_t>(h));
        for (int x = 0; x < w; ++x) us[size_t(x)] = (x + 0.5) / w * 2 - 1;
        for (int y = 0; y < h; ++y) vs[size_t(y)] = (y + 0.5) / h * 2 - 1;
        for (int y = 0; y < h; ++y) {
            uint32_t* row = img.row(y);
            for (int x = 0; x < w; ++x) row[x] = f(us[size_t(x)], vs[size_t(y)]);
        }
    });
}

int alpha_byte(double a) {
    return int(std::lround(std::clamp(a, 0.0, 1.0) * 255));
}

// Dark toward the edges of an ellipse filling the picture: none inside `inner`, `strength` at its rim and
// beyond (the corners).
uint32_t vignette(double u, double v, double inner, double strength, int r, int g, int b) {
    double d = std::sqrt(u * u + v * v);
    return eng::rgba(r, g, b, alpha_byte(strength * smooth((d - inner) / (1.25 - inner))));
}

}  // namespace

void paint_lighting_sprites() {
    // The lit window: clear in the middle, black toward its square edge, so that with the four black
    // rectangles around it the darkness closes in softly around the player.
    paint(spr::spr_Luz, 96, 96, 48, 48, [](double u, double v) {
        double d = std::sqrt(u * u + v * v);
        return eng::rgba(0, 0, 0, alpha_byte(smooth((d - 0.35) / 0.65)));
    });
    // Drawn subtractively in white (taking light away toward the screen's edges) over menus and arenas.
    paint(spr::spr_Fake_Lighting_High, 640, 360, 0, 0,
          [](double u, double v) { return vignette(u, v, 0.45, 0.85, 255, 255, 255); });
    // Drawn normally in black: a soft vignette over the view of an ordinary room and over the big room.
    paint(spr::spr_Fake_Lighting_Smaller, 320, 180, 0, 0,
          [](double u, double v) { return vignette(u, v, 0.55, 0.6, 0, 0, 0); });
    paint(spr::spr_Fake_Lighting_Bigger, 384, 252, 0, 0,
          [](double u, double v) { return vignette(u, v, 0.6, 0.55, 0, 0, 0); });
    // The floor's light: a cool shade toward the edges, faint warm light in the middle (drawn at alpha 0.6).
    auto floor_light = [](double u, double v) {
        double d = std::sqrt(u * u + v * v);
        if (d < 0.5) return eng::rgba(255, 214, 150, alpha_byte(0.12 * (1 - d / 0.5)));
        return eng::rgba(12, 10, 34, alpha_byte(0.5 * smooth((d - 0.5) / 0.75)));
    };
    paint(spr::sprFloorLighting, 320, 180, 0, 0, floor_light);
    paint(spr::sprFloorLightingBigger, 328, 194, 0, 0, floor_light);
}

}  // namespace game
