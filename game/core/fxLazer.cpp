/*
 * Draws the beam as three layers of line and disc, widest first, until timer 0 destroys it; the
 * maker sets X2 and Y2 after creation, or the beam ends at (0, 0).
 */
#include "core/fxLazer.hpp"

#include "assets.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"

namespace game {

void fxLazer::create() {
    alarm[0] = 10;
    // Stopping the sound first makes several beams in a row restart it instead of piling up
    // copies.
    eng::audio_stop_sound(snd::sndHealing);
    eng::audio_play_sound(snd::sndHealing, 0, false);
}

void fxLazer::alarmEvent(int n) {
    if (n == 0) eng::instance_destroy(this);
}

void fxLazer::draw() {
    const int magenta = eng::make_colour_rgb(255, 0, 255);
    auto layer = [&](int colour, double alpha, double width, double radius) {
        eng::draw_set_colour(colour);
        eng::draw_set_alpha(alpha);
        eng::draw_line_width(x, y, X2, Y2, width);
        eng::draw_circle(x, y, radius, false);
    };
    layer(magenta, 0.2, 12, 16);
    layer(magenta, 0.3, 8, 13);
    // Picked anew on every draw, white two times in three, so the core flickers.
    layer(eng::choose({magenta, eng::c_white, eng::c_white}), 0.3, 5, 10);
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
}

void fxLazer::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("X2", X2)("Y2", Y2);
}

}  // namespace game
