/*
 * Runs text dialogs in two ways over shared input, layout and drawing code. Asynchronous requests
 * join a queue in the static state; the begin-frame hook feeds the front prompt, the end-draw hook
 * paints it, and an answer is posted to the current world as an event. The number prompt stays out
 * of the queue and loops inside its call, polling and presenting through the installed ModalHost.
 * dialogs_install must have hooked a world before queued dialogs can take input or appear.
 */
#include "engine/services/dialog.hpp"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/world.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/gfx_state.hpp"
#include "engine/gfx/raster.hpp"

namespace eng {

namespace {

enum class Kind { Message, Text, Number };
enum class Outcome { None, Confirm, Cancel };

struct Prompt {
    double id = 0;
    Kind kind = Kind::Message;
    std::string caption;
    std::u32string text;
    bool masked = false;
};

// Counted in code points, not UTF-8 bytes, because prompts hold their text as char32_t.
constexpr size_t kMaxChars = 200;

// The characters of a text (the string helpers' decoder, not the font's).
std::u32string chars(std::string_view s) {
    return utf8_decode(s);
}
constexpr int kPanelColour = make_colour_rgb(24, 20, 36), kFrameColour = make_colour_rgb(220, 220, 230),
              kFieldColour = make_colour_rgb(8, 6, 14), kButtonColour = make_colour_rgb(60, 52, 90);

struct Box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // All four edges count as inside, so a default box of zeros still contains the point (0, 0).
    bool in(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

struct Layout {
    Box panel, field, ok, cancel;
    double caption_x = 0, caption_y = 0, wrap = 0;
    bool has_field = false, has_cancel = false;
};

// Looks the font up by name on every call and generates it when the lookup gives a negative index.
int dialog_font() {
    int f = fonts().find("fnt_dialog");
    return f >= 0 ? f : font_add_generated("fnt_dialog", FontDesignId::Plain, 2);
}

// The mask has one star per code point, so an accented letter stored as one code point shows one
// star, not one per byte.
std::string shown_text(const Prompt& p) {
    if (p.masked) return std::string(p.text.size(), '*');
    return utf8_encode(p.text);
}

// Measures in the dialog font; the caller keeps the draw state it had.
Layout layout(const Prompt& p, double gw, double gh) {
    Layout l;
    l.has_field = p.kind != Kind::Message;
    l.has_cancel = p.kind != Kind::Message;
    // The panel is 440 wide, or the view less 40 when that is smaller. On a 640 by 360 view it
    // spans x 100 to 540 and the caption wraps at 408.
    const double w = std::min(gw - 40, 440.0);
    l.wrap = w - 32;
    int font = draw_get_font();
    bool raw = draw_get_text_raw();
    draw_set_font(dialog_font());
    draw_set_text_raw(true);
    double cap_h = p.caption.empty() ? 0 : string_height_ext(p.caption, -1, l.wrap);
    draw_set_font(font);
    draw_set_text_raw(raw);
    const double field_h = 30, button_h = 28, button_w = 96, gap = 12;
    // Must add up to the same rows that y steps through below. With a 20 high caption and a field:
    // 16 + 20 + 42 + 12 + 28 + 16 = 134, so on a 360 high view the panel runs from 113 to 247, the
    // field from 161 to 191 and the buttons from 203 to 231, leaving the 16 margin.
    double h = 16 + cap_h + (l.has_field ? gap + field_h : 0) + gap + button_h + 16;
    l.panel = {gw / 2 - w / 2, gh / 2 - h / 2, gw / 2 + w / 2, gh / 2 + h / 2};
    l.caption_x = l.panel.x1 + 16;
    l.caption_y = l.panel.y1 + 16;
    double y = l.caption_y + cap_h + gap;
    if (l.has_field) {
        l.field = {l.panel.x1 + 16, y, l.panel.x2 - 16, y + field_h};
        y += field_h + gap;
    }
    // Buttons are placed from the right edge: OK first, then Cancel to its left, so a message
    // box's lone OK sits where a prompt's does.
    l.ok = {l.panel.x2 - 16 - button_w, y, l.panel.x2 - 16, y + button_h};
    if (l.has_cancel) l.cancel = {l.ok.x1 - gap - button_w, y, l.ok.x1 - gap, y + button_h};
    return l;
}

// Control characters and delete never enter the text. A number prompt filters single characters
// only: "-1.5" can be typed, but so can "1-.", which is left for parse_real to judge after
// confirming.
bool accepts(const Prompt& p, char32_t c) {
    if (c < 32 || c == 127) return false;
    if (p.kind == Kind::Number) return (c >= U'0' && c <= U'9') || c == U'-' || c == U'+' || c == U'.';
    return true;
}

// One frame of input for a prompt: typed text, Backspace, Enter and Escape, a click on a button.
Outcome feed(Prompt& p, const RawInput& raw, bool clicked, double gx, double gy, double gw, double gh) {
    // Typed text goes in before the key events are read, so characters arriving in the same frame
    // as Enter are part of the answer, and a Backspace in that frame removes the last of them.
    if (p.kind != Kind::Message)
        for (char32_t c : chars(raw.text))
            if (accepts(p, c) && p.text.size() < kMaxChars) p.text.push_back(c);
    for (int k : raw.key_events) {
        if (k == vk::backspace && p.kind != Kind::Message && !p.text.empty()) p.text.pop_back();
        if (k == vk::enter) return Outcome::Confirm;
        // A message box has no cancel, so Escape confirms it just as Enter does. Either key
        // returns at once and the frame's later key events are not looked at.
        if (k == vk::escape) return p.kind == Kind::Message ? Outcome::Confirm : Outcome::Cancel;
    }
    if (clicked) {
        // The layout is computed anew from the same prompt and view size that drawing uses; both
        // must get the same size or clicks would miss the drawn buttons.
        Layout l = layout(p, gw, gh);
        if (l.ok.in(gx, gy)) return Outcome::Confirm;
        // has_cancel is tested first because a message box leaves the cancel box at zeros, which
        // would match a click at (0, 0).
        if (l.has_cancel && l.cancel.in(gx, gy)) return Outcome::Cancel;
    }
    return Outcome::None;
}

// Fills a rectangle one unit larger on each side for the border, then the face over it. Colour and
// alignment are left changed; draw_prompt restores them.
void draw_button(const Box& b, const std::string& label) {
    draw_set_colour(kFrameColour);
    draw_rectangle(b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1, false);
    draw_set_colour(kButtonColour);
    draw_rectangle(b.x1, b.y1, b.x2, b.y2, false);
    draw_set_colour(0xFFFFFF);
    draw_set_halign(fa_center);
    draw_set_valign(fa_middle);
    draw_text((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2 + 1, label);
}

// Draws the prompt in the current target's coordinates, leaving the draw state as it found it.
void draw_prompt(const Prompt& p, double gw, double gh, bool caret_on) {
    // Every setting changed below or in draw_button is saved here and put back at the end; a new
    // setting needs adding to both places.
    const int colour = draw_get_colour(), font = draw_get_font(), ha = draw_get_halign(),
              va = draw_get_valign(), blend = gpu_get_blendmode();
    const double alpha = draw_get_alpha();
    const bool raw = draw_get_text_raw();
    Layout l = layout(p, gw, gh);
    gpu_set_blendmode(bm_normal);
    draw_set_text_raw(true);
    draw_set_font(dialog_font());
    draw_set_colour(0);
    draw_set_alpha(0.55);
    // Dims the whole view at 0.55 opacity before the panel is drawn opaque on top.
    draw_rectangle(0, 0, gw, gh, false);
    draw_set_alpha(1);
    draw_set_colour(kFrameColour);
    draw_rectangle(l.panel.x1 - 2, l.panel.y1 - 2, l.panel.x2 + 2, l.panel.y2 + 2, false);
    draw_set_colour(kPanelColour);
    draw_rectangle(l.panel.x1, l.panel.y1, l.panel.x2, l.panel.y2, false);
    draw_set_colour(0xFFFFFF);
    draw_set_halign(fa_left);
    draw_set_valign(fa_top);
    if (!p.caption.empty()) draw_text_ext(l.caption_x, l.caption_y, p.caption, -1, l.wrap);
    if (l.has_field) {
        draw_set_colour(kFrameColour);
        draw_rectangle(l.field.x1 - 1, l.field.y1 - 1, l.field.x2 + 1, l.field.y2 + 1, false);
        draw_set_colour(kFieldColour);
        draw_rectangle(l.field.x1, l.field.y1, l.field.x2, l.field.y2, false);
        std::string t = shown_text(p);
        const double room = l.field.x2 - l.field.x1 - 16;
        // A text longer than the field shows its end, where the typing goes on.
        std::u32string cps = chars(t);
        while (!cps.empty() && string_width(utf8_encode(cps) + "_") > room) cps.erase(cps.begin());
        t = utf8_encode(cps) + (caret_on ? "_" : "");
        draw_set_colour(0xFFFFFF);
        draw_set_valign(fa_middle);
        draw_text(l.field.x1 + 8, (l.field.y1 + l.field.y2) / 2 + 1, t);
    }
    draw_button(l.ok, "OK");
    if (l.has_cancel) draw_button(l.cancel, "Cancel");
    draw_set_colour(colour);
    draw_set_alpha(alpha);
    draw_set_font(font);
    draw_set_halign(ha);
    draw_set_valign(va);
    gpu_set_blendmode(blend);
    draw_set_text_raw(raw);
}

struct State {
    std::deque<Prompt> queue;
    double next_id = 1;
    uint64_t ticks = 0;
    ModalHost host;
};

State& S() {
    static State s;
    return s;
}

// Builds the Dialog event from a finished prompt. The result is the real text even when masked,
// and is empty for a message box or a cancel. With no current world the answer is logged and lost.
void answer(const Prompt& p, Outcome o) {
    AsyncEvent e;
    e.kind = AsyncKind::Dialog;
    e.data["id"] = p.id;
    e.data["status"] = o == Outcome::Confirm ? 1 : 0;
    e.data["result"] = o == Outcome::Confirm && p.kind != Kind::Message ? utf8_encode(p.text) : std::string();
    if (World* w = current_world())
        w->post_async(std::move(e));
    else
        log("dialog {}: answered with no world to tell", p.id);
}

// Queues a prompt and returns its id without waiting. The default text is cut to 200 characters
// but not passed through accepts(). The id is read back from the queue because the local prompt
// has been moved from.
double open(Kind kind, const std::string& caption, const std::string& def, bool masked) {
    Prompt p;
    p.id = S().next_id++;
    p.kind = kind;
    p.caption = caption;
    p.text = chars(def);
    if (p.text.size() > kMaxChars) p.text.resize(kMaxChars);
    p.masked = masked;
    S().queue.push_back(std::move(p));
    return S().queue.back().id;
}

// At the start of a frame the showing dialog takes that frame's input, and the game sees none of it.
void take_input() {
    auto& s = S();
    // Counts frames even with no dialog open; draw_showing uses it to blink the caret, 30 frames
    // on and 30 off.
    ++s.ticks;
    if (s.queue.empty()) return;
    Input& in = input();
    Prompt& p = s.queue.front();
    Outcome o = feed(p, in.raw(), in.pointer_pressed(0, mb_left), in.pointer_gui_x(0), in.pointer_gui_y(0),
                     display_get_gui_width(), display_get_gui_height());
    // Cleared after feed() has read the input, and also in frames that give no answer, so nothing
    // typed or clicked reaches the game while a dialog shows.
    in.clear_keys();
    in.pointer_clear_all();
    if (o == Outcome::None) return;
    // Moved out before the pop, since p refers to the queue's front element and would dangle
    // afterwards.
    Prompt done = std::move(p);
    s.queue.pop_front();
    answer(done, o);
}

void draw_showing() {
    auto& s = S();
    if (s.queue.empty()) return;
    draw_prompt(s.queue.front(), display_get_gui_width(), display_get_gui_height(), (s.ticks / 30) % 2 == 0);
}

// The last shown frame with the prompt over it.
Image modal_picture(const Prompt& p, bool caret_on) {
    // Works on a copy of the frame. Without the raster renderer, or when the frame is empty, it is
    // returned without the prompt.
    Image img = gfx::frame();
    if (!gfx::raster() || img.empty()) return img;
    int surf = surface_create(img.w, img.h);
    if (!surface_set_target(surf)) {
        surface_free(surf);
        return img;
    }
    // The prompt is drawn on a fully transparent surface, so only what it paints changes the frame
    // when the two are blended pixel by pixel.
    draw_clear_alpha(0, 0);
    draw_prompt(p, img.w, img.h, caret_on);
    surface_reset_target();
    auto it = gfx::state().surfaces.find(surf);
    // The sizes must match because one index walks both pixel arrays.
    if (it != gfx::state().surfaces.end() && it->second.img.w == img.w && it->second.img.h == img.h) {
        const Image& over = it->second.img;
        for (size_t i = 0; i < img.px.size(); ++i) {
            uint32_t o = over.px[i];
            blend_px(img.px[i], px_r(o), px_g(o), px_b(o), px_a(o), BlendMode::Normal);
        }
    }
    surface_free(surf);
    return img;
}

}  // namespace

double show_message_async(const std::string& text) {
    log("message: {}", text);
    return open(Kind::Message, text, "", false);
}

double get_string_async(const std::string& caption, const std::string& def, bool masked) {
    return open(Kind::Text, caption, def, masked);
}

std::optional<double> get_integer(const std::string& caption, const std::string& def) {
    ModalHost& host = S().host;
    // Without a poll callback the loop could never get an answer, so the call gives up at once
    // instead of hanging.
    if (!host.poll) {
        log("prompt \"{}\": no window to ask in; read as cancelled", caption);
        return std::nullopt;
    }
    Prompt p;
    p.kind = Kind::Number;
    p.caption = caption;
    p.text = chars(def);
    RawInput prev;
    Outcome o = Outcome::None;
    for (uint64_t tick = 0; o == Outcome::None; ++tick) {
        RawInput raw;
        if (!host.poll(raw)) return std::nullopt;
        // A click is the change from up to down between two polls, so holding the button does not
        // count again on each pass.
        bool clicked = raw.pointer[0].down[0] && !prev.pointer[0].down[0];
        o = feed(p, raw, clicked, raw.pointer[0].gui_x, raw.pointer[0].gui_y, gfx::config().canvas_w,
                 gfx::config().canvas_h);
        prev = raw;
        if (o == Outcome::None && host.present) host.present(modal_picture(p, (tick / 30) % 2 == 0));
    }
    // The key or button that answered is let go inside the prompt, so the game never sees it go down.
    for (int wait = 0; wait < 120; ++wait) {
        if (!prev.key_down[vk::enter] && !prev.key_down[vk::escape] && !prev.pointer[0].down[0]) break;
        RawInput raw;
        if (!host.poll(raw)) break;
        prev = raw;
    }
    if (o == Outcome::Cancel) return std::nullopt;
    double v = 0;
    std::string typed = trim(utf8_encode(p.text));
    if (typed.empty() || !parse_real(typed, v)) {
        log("prompt \"{}\": \"{}\" is no number", caption, typed);
        return std::nullopt;
    }
    // Returned as parsed, with no rounding to a whole number.
    return v;
}

bool dialog_showing() {
    return !S().queue.empty();
}
int dialogs_waiting() {
    // The front dialog is showing, not waiting: three queued give 2, and an empty queue gives 0
    // rather than -1.
    return S().queue.empty() ? 0 : int(S().queue.size()) - 1;
}

void dialogs_install(World& w) {
    dialogs_reset();
    auto prev_begin = w.hooks.begin_frame;
    // take_input runs before the earlier hook, so that hook already sees the input cleared.
    // Installing twice in one world would feed the same dialogs twice a frame.
    w.hooks.begin_frame = [prev_begin] {
        take_input();
        if (prev_begin) prev_begin();
    };
    // Drawn before the hooks already there, which compose the frame.
    auto prev_end = w.hooks.end_draw;
    w.hooks.end_draw = [prev_end] {
        draw_showing();
        if (prev_end) prev_end();
    };
}

// The modal host is kept, as it belongs to the window rather than to a world.
void dialogs_reset() {
    S().queue.clear();
    S().ticks = 0;
    S().next_id = 1;
}

void set_modal_host(ModalHost host) {
    S().host = std::move(host);
}

}  // namespace eng
