/*
 * Turns raw device state into held, pressed and released answers, and plays script commands into
 * that same raw state. InputScript writes a frame's commands into a RawInput; Input::begin_frame
 * then compares that with the frame before and stores the edges, which the queries read until the
 * next call. Clearing a key or pointer button wipes its edges and, if it is down, suppresses it,
 * so it reads as up until it has been let go.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace eng {

namespace {
// The range checks stand before the array accesses, so an unknown code or device reads as up, zero
// or empty.
bool valid_key(int k) {
    return k >= 0 && k < kKeyCount;
}
bool valid_dev(int d) {
    return d >= 0 && d < kPointerCount;
}
bool valid_pad(int s) {
    return s >= 0 && s < kGamepadSlots;
}
// 32769 becomes 0 and 32784 becomes 15. The result is not checked here; callers test it against
// the button count.
int button_slot(int b) {
    return b - gp::kFirstButton;
}
}  // namespace

// Meant to run once per frame: a second call with the same raw state finds no difference from the
// first and wipes its edges.
void Input::begin_frame(const RawInput& raw) {
    prev_ = raw_;
    raw_ = raw;
    for (int k = 0; k < kKeyCount; ++k) {
        // A key seen up loses its suppression, so its next press makes an edge again.
        if (!raw_.key_down[k]) key_suppressed_[k] = false;
        key_pressed_[k] = raw_.key_down[k] && !prev_.key_down[k] && !key_suppressed_[k];
        key_released_[k] = !raw_.key_down[k] && prev_.key_down[k] && !key_suppressed_[k];
    }
    // The last key of the frame wins; a frame without key events leaves the earlier value.
    for (int k : raw_.key_events) last_key = k;
    keyboard_string += raw_.text;
    for (int d = 0; d < kPointerCount; ++d)
        for (int b = 0; b < 3; ++b) {
            bool now = raw_.pointer[d].down[b], before = prev_.pointer[d].down[b];
            if (!now) ptr_suppressed_[d][b] = false;
            ptr_pressed_[d][b] = now && !before && !ptr_suppressed_[d][b];
            ptr_released_[d][b] = !now && before && !ptr_suppressed_[d][b];
        }
    for (int s = 0; s < kGamepadSlots; ++s)
        for (int b = 0; b < gp::kButtonCount; ++b) {
            // A disconnected pad counts as having every button up. Unplugging it with a button
            // held therefore gives a released edge, and connecting it with one held gives a
            // pressed edge.
            bool now = raw_.pad[s].connected && raw_.pad[s].down[b];
            bool before = prev_.pad[s].connected && prev_.pad[s].down[b];
            pad_pressed_[s][b] = now && !before;
            pad_released_[s][b] = !now && before;
        }
}

bool Input::key_held(int k) const {
    if (k == vk::anykey) {
        // Starts at 2 because codes 0 and 1 are nokey and anykey, not real keys.
        for (int i = 2; i < kKeyCount; ++i)
            if (raw_.key_down[i] && !key_suppressed_[i]) return true;
        return false;
    }
    // Looks at the physical keys and ignores suppression. After clear_keys with a key still held,
    // anykey and nokey both answer false.
    if (k == vk::nokey) {
        for (int i = 2; i < kKeyCount; ++i)
            if (raw_.key_down[i]) return false;
        return true;
    }
    return valid_key(k) && raw_.key_down[k] && !key_suppressed_[k];
}
// Suppression needs no test here: begin_frame has already applied it to the edges, and clear_keys
// wipes them.
bool Input::key_pressed(int k) const {
    if (k == vk::anykey)
        return std::any_of(key_pressed_ + 2, key_pressed_ + kKeyCount, [](bool b) { return b; });
    return valid_key(k) && key_pressed_[k];
}
bool Input::key_released(int k) const {
    if (k == vk::anykey)
        return std::any_of(key_released_ + 2, key_released_ + kKeyCount, [](bool b) { return b; });
    return valid_key(k) && key_released_[k];
}
// The raw state is left as it is, so the next frame still sees a held key as down before and makes
// no new press of it. Wiping the edges hides the key from later readers in this same frame too.
void Input::clear_keys() {
    for (int k = 0; k < kKeyCount; ++k) {
        if (raw_.key_down[k]) key_suppressed_[k] = true;
        key_pressed_[k] = key_released_[k] = false;
    }
    keyboard_string.clear();
    last_key = 0;
}

bool Input::pointer_held(int dev, int button) const {
    if (!valid_dev(dev)) return false;
    // mb_any asks about each button in turn, so suppression is judged per button: a cleared left
    // button does not hide a held right one.
    if (button == mb_any)
        return pointer_held(dev, mb_left) || pointer_held(dev, mb_right) || pointer_held(dev, mb_middle);
    // Button codes 1 to 3 map to indexes 0 to 2; mb_none falls out here.
    if (button < 1 || button > 3) return false;
    return raw_.pointer[dev].down[button - 1] && !ptr_suppressed_[dev][button - 1];
}
bool Input::pointer_pressed(int dev, int button) const {
    if (!valid_dev(dev)) return false;
    if (button == mb_any)
        return pointer_pressed(dev, mb_left) || pointer_pressed(dev, mb_right) ||
               pointer_pressed(dev, mb_middle);
    if (button < 1 || button > 3) return false;
    return ptr_pressed_[dev][button - 1];
}
bool Input::pointer_released(int dev, int button) const {
    if (!valid_dev(dev)) return false;
    if (button == mb_any)
        return pointer_released(dev, mb_left) || pointer_released(dev, mb_right) ||
               pointer_released(dev, mb_middle);
    if (button < 1 || button > 3) return false;
    return ptr_released_[dev][button - 1];
}
double Input::pointer_gui_x(int dev) const {
    return valid_dev(dev) ? raw_.pointer[dev].gui_x : 0;
}
double Input::pointer_gui_y(int dev) const {
    return valid_dev(dev) ? raw_.pointer[dev].gui_y : 0;
}
void Input::pointer_clear(int dev, int button) {
    if (!valid_dev(dev)) return;
    for (int b = 0; b < 3; ++b) {
        if (button != mb_any && button != b + 1) continue;
        ptr_pressed_[dev][b] = ptr_released_[dev][b] = false;
        // Only a button that is down is suppressed. Were the flag set on one that is up, a press
        // in the very next frame would be lost, since begin_frame lifts it only when it sees the
        // button up.
        if (raw_.pointer[dev].down[b]) ptr_suppressed_[dev][b] = true;
    }
}
void Input::pointer_clear_all() {
    for (int d = 0; d < kPointerCount; ++d) pointer_clear(d, mb_any);
}
// The raw position changes at once, so queries later in this frame read the new place. For device
// 0 a request is also kept for the back end; without it the real cursor would stay behind.
void Input::set_pointer_gui(int dev, double gx, double gy) {
    if (!valid_dev(dev)) return;
    raw_.pointer[dev].gui_x = gx;
    raw_.pointer[dev].gui_y = gy;
    if (dev == 0) {
        warp_pending_ = true;
        warp_x_ = gx;
        warp_y_ = gy;
    }
}
// Hands the request over once and forgets it. If the pointer was moved several times before, the
// last position is answered; with no request gx and gy are left unchanged.
bool Input::pointer_moved_by_game(double& gx, double& gy) {
    if (!warp_pending_) return false;
    warp_pending_ = false;
    gx = warp_x_;
    gy = warp_y_;
    return true;
}

bool Input::pad_connected(int s) const {
    return valid_pad(s) && raw_.pad[s].connected;
}
std::string Input::pad_description(int s) const {
    return valid_pad(s) ? raw_.pad[s].description : "";
}
bool Input::pad_held(int s, int button) const {
    int b = button_slot(button);
    return pad_connected(s) && b >= 0 && b < gp::kButtonCount && raw_.pad[s].down[b];
}
bool Input::pad_pressed(int s, int button) const {
    int b = button_slot(button);
    return valid_pad(s) && b >= 0 && b < gp::kButtonCount && pad_pressed_[s][b];
}
// Does not ask whether the pad is connected, so the released edge made by unplugging can still be
// read.
bool Input::pad_released(int s, int button) const {
    int b = button_slot(button);
    return valid_pad(s) && b >= 0 && b < gp::kButtonCount && pad_released_[s][b];
}
bool Input::pad_any_pressed(int s) const {
    if (!valid_pad(s)) return false;
    for (int b = 0; b < gp::kButtonCount; ++b)
        if (pad_pressed_[s][b]) return true;
    return false;
}
// Within the dead zone the axis reads 0; from its edge outwards the raw value is answered without
// rescaling. At 0.15, a reading of 0.14 gives 0 and -0.15 stays -0.15.
double Input::pad_axis(int s, int axis) const {
    int a = axis - gp::kFirstAxis;
    if (!pad_connected(s) || a < 0 || a >= gp::kAxisCount) return 0;
    double v = raw_.pad[s].axis[a];
    return std::fabs(v) < deadzone_[s] ? 0 : v;
}
void Input::set_pad_deadzone(int s, double dz) {
    if (valid_pad(s)) deadzone_[s] = dz;
}
double Input::pad_deadzone(int s) const {
    return valid_pad(s) ? deadzone_[s] : 0;
}

Input& input() {
    static Input in;
    return in;
}

// ---- script ----

bool InputScript::load_file(const std::string& path, std::string* why) {
    // A file that cannot be opened leaves the commands loaded before in place, since they are
    // cleared only in load_text.
    std::ifstream f(path);
    if (!f) {
        if (why) *why = "cannot open " + path;
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return load_text(ss.str(), why);
}

// Replaces the script and rewinds it. Reading stops at the first bad line; the commands before it
// stay in cmds unsorted, so a script that answered false should not be played.
bool InputScript::load_text(const std::string& text, std::string* why) {
    cmds.clear();
    next_ = 0;
    std::istringstream in(text);
    std::string line;
    int lineno = 0;
    while (std::getline(in, line)) {
        ++lineno;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        std::istringstream ls(t);
        Cmd c;
        double fr;
        if (!(ls >> fr) || fr < 0 || !(ls >> c.op)) {
            if (why) *why = "input script line " + std::to_string(lineno) + ": expected <frame> <command>";
            return false;
        }
        // Tested before the conversion, because turning a double that does not fit into uint64_t
        // is undefined.
        if (!(fr < 1e18)) {  // also NaN
            if (why)
                *why = "input script line " + std::to_string(lineno) + ": the frame number is out of range";
            return false;
        }
        // A fraction is cut off: 12.7 is frame 12.
        c.frame = uint64_t(fr);
        // The text stays one argument with its inner spaces; just the single space after the
        // command word is dropped.
        if (c.op == "text") {
            std::string rest;
            std::getline(ls, rest);
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            c.args.push_back(rest);
        } else {
            std::string a;
            while (ls >> a) c.args.push_back(a);
        }
        cmds.push_back(std::move(c));
    }
    // apply walks the list forwards, so it needs rising frames. The stable sort keeps commands of
    // one frame in file order, so a key_down followed by a key_up ends with the key up.
    std::stable_sort(cmds.begin(), cmds.end(), [](const Cmd& a, const Cmd& b) { return a.frame < b.frame; });
    return true;
}

// apply empties the per-frame fields, so the window's are copied first and put back in front: "ab"
// typed and "c" scripted give "abc". For the wheel a nonzero scripted value wins. Held keys and
// buttons are not copied; the script writes straight over them.
void InputScript::apply_over(uint64_t frame, RawInput& raw) {
    const std::vector<int> keys = raw.key_events;
    const std::string text = raw.text;
    const int wheel = raw.wheel;
    apply(frame, raw);
    raw.key_events.insert(raw.key_events.begin(), keys.begin(), keys.end());
    raw.text = text + raw.text;
    if (raw.wheel == 0) raw.wheel = wheel;
}

// Expects the same raw state to be handed in each frame: held keys, positions and pads live on in
// it, and only events, text and wheel are emptied here. A quit, once set, stays set.
void InputScript::apply(uint64_t frame, RawInput& raw) {
    raw.key_events.clear();
    raw.text.clear();
    raw.wheel = 0;
    // Last frame's taps are released before new commands run. Tapping the same key in two
    // successive frames puts it down again within this call, so begin_frame sees it held
    // throughout and reports one press; a frame between them gives two.
    for (auto [kind, code] : taps_) {
        if (kind == 0 && valid_key(code)) raw.key_down[code] = false;
        // Device and button are packed in one number: device 2 with button 0 is 6, and 6 / 3 is 2
        // with remainder 0. Pads use 100 in the same way, so slot 3 with button 15 is 315.
        if (kind == 1) raw.pointer[code / 3].down[code % 3] = false;
        if (kind == 2) raw.pad[code / 100].down[code % 100] = false;
    }
    taps_.clear();
    auto num = [](const std::vector<std::string>& a, size_t i, double def = 0) {
        return i < a.size() ? real(a[i], def) : def;
    };
    // A whole number of a command (key, device, slot, button, axis, wheel steps); a number beyond the range
    // of a billion answers `def` with a line in the log.
    auto whole = [&](const Cmd& c, size_t i, int def) {
        const double v = num(c.args, i, def);
        // NaN fails both comparisons and takes the path below. The argument printed there exists,
        // as a missing one would have given the small default.
        if (v > -1e9 && v < 1e9) return int(v);
        log("input script: frame {}: {} {} is out of range; ignored", c.frame, c.op, c.args[i]);
        return def;
    };
    // A pointer coordinate: kept within a million pixels of the interface.
    auto coord = [&](const Cmd& c, size_t i) { return std::clamp(num(c.args, i), -1e6, 1e6); };
    while (next_ < cmds.size() && cmds[next_].frame <= frame) {
        const Cmd& c = cmds[next_++];
        // Commands of skipped frames are dropped, not caught up: going from frame 7 to 10 loses a
        // key_up at 8 and the key stays down. Frames should therefore be played one by one.
        if (c.frame < frame) continue;  // a command for a frame already past
        const auto& a = c.args;
        if (c.op == "key_down" || c.op == "key_tap") {
            int k = whole(c, 0, -1);
            // A missing or out-of-range code arrives as -1 and ends here, so the command does
            // nothing.
            if (!valid_key(k)) continue;
            raw.key_down[k] = true;
            raw.key_events.push_back(k);
            if (c.op == "key_tap") taps_.push_back({0, k});
        } else if (c.op == "key_up") {
            int k = whole(c, 0, -1);
            if (valid_key(k)) raw.key_down[k] = false;
        } else if (c.op == "quit") {
            raw.quit = true;
        } else if (c.op == "text") {
            // Several text commands in one frame add up, while for the wheel the last one counts.
            raw.text += a.empty() ? "" : a[0];
        } else if (c.op == "wheel") {
            raw.wheel = whole(c, 0, 0);
        } else if (c.op == "pointer") {
            int d = whole(c, 0, -1);
            if (!valid_dev(d) || a.size() < 2) continue;
            const std::string& what = a[1];
            // The position is set before the button, so a click lands at its own coordinates.
            // "move" has no branch below; this is all it does.
            if (a.size() >= 4) {
                raw.pointer[d].gui_x = coord(c, 2);
                raw.pointer[d].gui_y = coord(c, 3);
            }
            int btn = 0;
            if (what == "down" || what == "tap") {
                raw.pointer[d].down[btn] = true;
                if (what == "tap") taps_.push_back({1, d * 3 + btn});
            } else if (what == "up") {
                raw.pointer[d].down[btn] = false;
            } else if (what == "rdown") {
                raw.pointer[d].down[1] = true;
            } else if (what == "rup") {
                raw.pointer[d].down[1] = false;
            }
        } else if (c.op == "pad") {
            int s = whole(c, 0, -1);
            if (!valid_pad(s) || a.size() < 2) continue;
            const std::string& what = a[1];
            if (what == "connect") {
                raw.pad[s].connected = true;
                std::string desc;
                // The line was split at blanks, so the words are joined again with one space each.
                for (size_t i = 2; i < a.size(); ++i) desc += (i > 2 ? " " : "") + a[i];
                raw.pad[s].description = desc.empty() ? "Scripted Gamepad" : desc;
            } else if (what == "disconnect") {
                // Buttons, axes and description go back to their defaults, so a pad connected
                // again starts at rest.
                raw.pad[s] = RawGamepad{};
            } else if (what == "down" || what == "up" || what == "tap") {
                // A missing code gives a negative index and is refused below.
                int b = whole(c, 2, -1) - gp::kFirstButton;
                if (b < 0 || b >= gp::kButtonCount) continue;
                // Recorded even for a pad that is not connected, but Input reads it as up until
                // the pad connects.
                raw.pad[s].down[b] = what != "up";
                if (what == "tap") taps_.push_back({2, s * 100 + b});
            } else if (what == "axis") {
                int ax = whole(c, 2, -1) - gp::kFirstAxis;
                if (ax < 0 || ax >= gp::kAxisCount) continue;
                // Held to -1 to 1; a missing value gives 0, which centres the stick.
                raw.pad[s].axis[ax] = std::clamp(num(a, 3), -1.0, 1.0);
            }
        } else {
            log("input script: unknown command '{}' at frame {}", c.op, c.frame);
        }
    }
}

}  // namespace eng
