/*
 * Draws a beam between two points that fades as alarm 0 runs down, then stops its own sound and
 * destroys itself.
 */
#include "items/fxMiniLazer.hpp"

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"
#include "items/obj_Jugador_Disparo_Laser.hpp"

namespace game {

void fxMiniLazer::create() {
    // Both ends start at the creation point, so the beam has no length until create_mini_lazer
    // moves the far end.
    x1 = x2 = x;
    y1 = y2 = y;
    alarm[0] = 10;
    eng::audio_stop_sound(snd::snd_Laser);
    voice = eng::audio_play_sound(snd::snd_Laser, 0, false);
    eng::audio_sound_pitch(voice, 2);
    depth = -999;
}

void fxMiniLazer::alarmEvent(int n) {
    if (n != 0) return;
    eng::audio_stop_sound(voice);
    eng::instance_destroy(this);
}

void fxMiniLazer::draw() {
    // The running alarm is the fade: 10 left gives 1, 5 left gives 0.5, and the max holds a
    // finished alarm at 0.
    const double f = eng::max(0, alarm[0]) / 10;
    const int colour = eng::make_colour_rgb(0, 255, 255);
    const int core = eng::choose({colour, int(eng::c_white), int(eng::c_white)});
    draw_beam_layers(x1, y1, x2, y2, colour, core, kMiniBeamLayers, f);
}

void fxMiniLazer::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("x1", x1)("y1", y1)("x2", x2)("y2", y2)("voice", voice);
}

eng::Instance* create_mini_lazer(double x1, double y1, double x2, double y2) {
    auto* m = eng::as<fxMiniLazer>(create_if_known(x1, y1, obj::fxMiniLazer));
    if (!m) return nullptr;
    m->x2 = x2;
    m->y2 = y2;
    return m;
}

}  // namespace game
