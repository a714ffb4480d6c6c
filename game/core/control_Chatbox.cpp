/*
 * Types a text into a growing box and runs the commands hidden in it. Each alarm step moves one
 * character from text_to into text, advances pos and arms the next step; draw shows the first pos
 * characters, one ahead of text. The work is done on decoded characters, because a single one can
 * take several bytes in UTF-8. Typing ends when text equals text_to, so both must receive the same
 * changes.
 */
#include "core/control_Chatbox.hpp"

#include <vector>

#include "assets.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/helpers.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "texts/lang.hpp"
#include "texts/text_ids.hpp"

namespace game {

namespace {

constexpr char32_t kCallBosses = U'~', kFloorAgain = U'\u00C4', kFloorAvarice = U'\u00A6';

bool is_command(char32_t c) {
    return c == kCallBosses || c == kFloorAgain || c == kFloorAvarice;
}

std::u32string chars(std::string_view s) {
    return eng::utf8_decode(s);
}

int chat_font() {
    // The font is generated once and found by its name from then on.
    int f = eng::fonts().find("fontChat2");
    return f >= 0 ? f : eng::font_add_generated("fontChat2", eng::FontDesignId::Plain, 1);
}

// The box measures and draws in its own font with "#" as an ordinary character; the caller's state returns.
struct BoxTextState {
    // These initialisers run before the constructor body, so they hold the caller's font and mode,
    // not the box's.
    int font = eng::draw_get_font();
    bool raw = eng::draw_get_text_raw();
    BoxTextState() {
        eng::draw_set_font(chat_font());
        eng::draw_set_text_raw(true);
    }
    ~BoxTextState() {
        eng::draw_set_font(font);
        eng::draw_set_text_raw(raw);
    }
};

}  // namespace

void control_Chatbox::create() {
    xx = x;
    yy = y;
    alarm[0] = 60;
}

void control_Chatbox::alarmEvent(int n) {
    if (n != 0) return;
    // Returning without arming the alarm ends the typing. An empty text is complete at the first
    // step, and started still has to be set so that the box takes its measured size.
    if (text == text_to) {
        started = 1;
        return;
    }
    std::u32string to = chars(text_to);
    const size_t p = size_t(pos);
    // Positions count from 1, so the character is at pos - 1; a position past the end types a
    // blank.
    char32_t c = p >= 1 && p <= to.size() ? to[p - 1] : U' ';
    // The blank goes into text_to as well as text. Otherwise the two would never be equal and the
    // typing would not end. It also keeps the command from being run again when it is the last
    // character typed.
    if (is_command(c)) {
        to[p - 1] = U' ';
        text_to = eng::utf8_encode(to);
        c = U' ';
    }
    text += eng::utf8_encode(c);
    pos += 1;
    // The usual delay, which the look-ahead below may replace. At speed 3 a comma gives 6 frames,
    // a full stop 24 and an exclamation mark 1.
    alarm[0] = text_speed;
    if (eng::audio_is_playing(snd::sndTextboxCharacter)) eng::audio_stop_sound(snd::sndTextboxCharacter);
    eng::audio_play_sound(snd::sndTextboxCharacter, 0, false);

    // The delay before the next character shows depends on that character, which the box already shows one
    // step ahead: the look-ahead is two places after the one just typed.
    const size_t typed = chars(text).size();
    char32_t next = c;
    // In "Hi, you", typing "H" moves pos to 2, and index 2 is the comma, so the longer delay is
    // set while "Hi" is showing. After the last character there is nothing ahead, and that
    // character sets the delay itself.
    if (typed < to.size()) next = size_t(pos) + 1 <= to.size() ? to[size_t(pos)] : U'\0';
    if (next == U',') alarm[0] = text_speed * 2;
    if (next == U'.') alarm[0] = text_speed * 8;
    if (next == U'!') alarm[0] = 1;
    if (is_command(next)) perform(next);
    started = 1;
}

void control_Chatbox::perform(char32_t command) {
    if (command == kCallBosses) {
        // The bosses are all placed on the box's own position, before the doors shut.
        for (double boss : {1, 2, 4, 5}) spawn_boss(x, y, boss);
        doors_shut_all();
    } else if (command == kFloorAgain) {
        dungeon_goto_level(14, 1);
    } else if (command == kFloorAvarice) {
        dungeon_goto_level(16, 1);
    }
}

std::string control_Chatbox::shown_text() const {
    if (!eng::truthy(started)) return "";
    std::u32string to = chars(text_to);
    // The length is held between 0 and the text's size, because pos ends one past the last
    // character.
    to.resize(std::min(to.size(), size_t(std::max(0.0, pos))));
    for (char32_t& c : to)
        if (is_command(c)) c = U' ';
    // Wrapping depends on character widths, so the box's font must be set before the text is
    // wrapped.
    BoxTextState st;
    return string_wrap(eng::utf8_encode(to), width_max);
}

void control_Chatbox::draw() {
    if (eng::instance_exists(obj::fxTransition2)) {
        // Adds back the frame that the timer loses. A timer that has run out is left alone, so a
        // finished box does not start again.
        if (alarm[0] > 0) alarm[0] += 1;
        return;
    }
    const std::string shown = shown_text();
    BoxTextState st;
    if (eng::truthy(started)) {
        std::u32string cps = chars(shown);
        cps.resize(std::min(cps.size(), size_t(pos) + 1));
        const std::string measured = eng::utf8_encode(cps);
        width_to = eng::string_width_ext(measured, -1, width_max) + margin + 1;
        height_to = eng::string_height_ext(measured, -1, width_max) + margin + 1;
    }
    const double div = eng::truthy(started) ? expand_speed : 10;
    width = tween_to(width, width_to, div);
    height = tween_to(height, height_to, div);
    // x and y are the centre, so the box grows evenly to all sides.
    const double left = x - width / 2, top = y - height / 2;
    xx = left;
    yy = top;

    const int colour = eng::draw_get_colour(), ha = eng::draw_get_halign(), va = eng::draw_get_valign();
    const double alpha = eng::draw_get_alpha();
    eng::draw_set_alpha(1);
    eng::draw_set_colour(0x000000);
    // The frame is built in layers: black two pixels out, white one pixel out sideways, white one
    // pixel out up and down, then the black inside. The white pair leaves the corner pixels black,
    // which rounds the frame.
    eng::draw_rectangle(left - 2, top - 2, left + width + 2, top + height + 2, false);
    eng::draw_set_colour(0xFFFFFF);
    eng::draw_rectangle(left - 1, top, left + width + 1, top + height, false);
    eng::draw_rectangle(left, top - 1, left + width, top + height + 1, false);
    eng::draw_set_colour(0x000000);
    eng::draw_rectangle(left, top, left + width, top + height, false);
    eng::draw_set_colour(0xFFFFFF);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_text(left + 4, top + 4, shown);
    eng::draw_set_colour(colour);
    eng::draw_set_alpha(alpha);
    eng::draw_set_halign(ha);
    eng::draw_set_valign(va);
}

void control_Chatbox::fields(eng::Archive& a) {
    a("text_to", text_to)("text", text)("pos", pos)("started", started)("text_speed", text_speed)(
        "width", width)("height", height)("xx", xx)("yy", yy)("width_to", width_to)("height_to", height_to)(
        "width_max", width_max)("margin", margin)("border_width", border_width)("expand_speed", expand_speed);
}

control_Chatbox* create_textbox(double x, double y, const std::string& text) {
    auto* box = eng::instance_create<control_Chatbox>(x, y);
    // The text arrives after create has run. That works because create does not read it and the
    // first typing step is 60 frames away.
    if (box) box->text_to = text;
    return box;
}

std::string get_random_tip() {
    std::vector<std::string> tips;
    for (int t = 0; t < 19; ++t) tips.push_back(lang(tip_text(t)));
    // irandom includes its upper bound, so 18 covers indexes 0 to 18, all 19 tips. Change both
    // numbers together.
    return tips[size_t(eng::irandom(18))];
}

}  // namespace game
