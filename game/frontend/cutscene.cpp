/*
 * Times a cutscene room, lets two taps skip it, and fades picture and music at both ends. create()
 * loads alarm 0 from the room table; when it fires, change_cutscene() makes the closing fade,
 * whose draw() raises alpha, lowers the music and finally changes the room. A skip goes straight
 * to its room without that fade. The fades advance inside draw(), so they count drawn frames, and
 * both hold bgmCutscenes at half volume or more, which carries the music across a room change.
 */
#include "frontend/cutscene.hpp"

#include <algorithm>

#include "assets.hpp"
#include "core/fonts.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/gamepad.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

struct TimerRow {
    int room;
    int frames;
};
constexpr TimerRow kTimers[] = {
    {rm::cutscene01, 450}, {rm::cutscene03, 950},    {rm::cutscene01_02, 900}, {rm::cutscene03_02, 700},
    {rm::cutscene02, 450}, {rm::cutscene01_03, 500}, {rm::cutscene04, 550},    {rm::cutscene05, 500},
    {rm::cutscene06, 500}, {rm::cutscene01_04, 400}, {rm::cutscene03_03, 600}, {rm::cutscene07, 500},
};

// The whole room and a margin, for the fades' rectangles (the view may shake).
void cover(int colour, double alpha) {
    eng::draw_set_colour(colour);
    // The closing fade runs on to about 1.2, which still has to paint as plain full cover.
    eng::draw_set_alpha(std::clamp(alpha, 0.0, 1.0));
    eng::draw_rectangle(-60, -60, eng::room_width() + 60, eng::room_height() + 60, false);
    eng::draw_set_alpha(1);
}

}  // namespace

int cutscene_timer(int room) {
    for (const TimerRow& t : kTimers)
        if (t.room == room) return t.frames;
    return 500;
}

bool cutscene_is_ending(int room) {
    return room == rm::cutscene05 || room == rm::cutscene06 || room == rm::cutscene07 ||
           room == rm::cutscene01_04 || room == rm::cutscene03_03;
}

int cutscene_skip_room(int room) {
    return cutscene_is_ending(room) ? rm::room_GameOver : rm::room_Title;
}

bool reaches(double value, double mark) {
    return value > mark || eng::eq(value, mark);
}
bool exceeds(double value, double mark) {
    return value > mark && !eng::eq(value, mark);
}

// ---- timer and skip ----

void objCutsceneGeneral::create() {
    alarm[0] = cutscene_timer(eng::room());
    alarm[1] = -1;
    tapped = 0;
}

void objCutsceneGeneral::beginStep() {
    // Reopens the one-tap-per-frame guard, which keeps a pad press and a pointer release in the
    // same frame from counting as a double tap.
    tapped = 0;
}

void objCutsceneGeneral::alarmEvent(int n) {
    if (n == 0) change_cutscene(1);
}

void objCutsceneGeneral::step() {
    // Of the pads, only the first with a press counts.
    for (int slot = 0; slot < eng::gamepad_get_device_count(); ++slot)
        if (eng::gamepad_is_connected(slot) && gp_any_pressed(slot)) {
            tap();
            break;
        }
}

void objCutsceneGeneral::globalLeftReleased() {
    tap();
}

void objCutsceneGeneral::tap() {
    if (eng::eq(tapped, 1)) return;
    tapped = 1;
    if (window_open()) {
        eng::room_goto(cutscene_skip_room(eng::room()));
        return;
    }
    // The first tap, or one after the window ran out, opens it for 180 steps; a second tap 100
    // steps later finds alarm 1 at about 80 and leaves.
    alarm[1] = kSkipWindow;
}

void objCutsceneGeneral::drawGui() {
    if (!window_open()) return;
    eng::draw_set_font(game_font("fontCharacterName"));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_alpha(1);
    eng::draw_text(eng::room_width() / 2, 330, "TAP AGAIN TO SKIP");
    eng::draw_set_halign(eng::fa_left);
}

void objCutsceneGeneral::fields(eng::Archive& a) {
    a("tapped", tapped);
}

// ---- the closing fade ----

objCutsceneTransition* change_cutscene(double to) {
    auto* t = eng::instance_create<objCutsceneTransition>(0, 0);
    // Set after creation, as create() puts `to` back to 1.
    if (t) t->to = to;
    return t;
}

void objCutsceneTransition::create() {
    depth = -10000;
    alpha = 0;
    alphamax = 1.2;
    spd = 0.01;
    to = 1;
}

void objCutsceneTransition::draw() {
    const int here = eng::room();
    alpha += spd;
    cover(here == rm::cutscene04 ? eng::c_white : eng::c_black, alpha);

    const double fade = 1 - alpha;
    const bool tavern = here == rm::cutscene03 || here == rm::cutscene03_02;
    // Half volume is the floor: at alpha 0.3 the gain is 0.7, and from 0.5 on it stays at 0.5,
    // where objCutsceneIntro picks it up.
    if (!tavern) eng::audio_sound_gain(bgm::bgmCutscenes, std::clamp(fade, 0.5, 1.0), 0);
    if (tavern) eng::audio_sound_gain(bgm::bgmBarambience, std::max(0.0, fade), 0);
    if (here != rm::cutscene04) eng::audio_sound_gain(bgm::bgmBarambienceLofi, std::max(0.0, fade), 0);
    if (here == rm::cutscene04) eng::audio_sound_gain(bgm::bgmAlphaLofi, std::max(0.0, fade), 0);

    if (!exceeds(alpha, alphamax)) return;
    // These three go to the game-over screen whatever `to` says; cutscene01_04 and cutscene03_03
    // count as endings for a skip but follow `to` here.
    if (here == rm::cutscene05 || here == rm::cutscene06 || here == rm::cutscene07)
        eng::room_goto(rm::room_GameOver);
    else if (eng::eq(to, 0))
        eng::room_goto_previous();
    else
        eng::room_goto_next();
}

void objCutsceneTransition::fields(eng::Archive& a) {
    a("alpha", alpha)("alphamax", alphamax)("spd", spd)("to", to);
}

// ---- the opening fade ----

void objCutsceneIntro::create() {
    depth = -9999;
    alpha = 1;
    spd = 0.1;
}

void objCutsceneIntro::draw() {
    alpha -= spd;
    cover(eng::c_black, alpha);
    eng::audio_sound_gain(bgm::bgmCutscenes, std::clamp(1 - alpha, 0.5, 1.0), 0);
    if (reaches(0, alpha)) eng::instance_destroy(this);
}

void objCutsceneIntro::fields(eng::Archive& a) {
    a("alpha", alpha)("spd", spd);
}

}  // namespace game
