// Input as the game reads it: keyboard by virtual key code, pointer devices 0-3 (the mouse is device 0,
// touch points share the numbers), and up to 12 gamepads with the engine's button codes 32769-32784 and
// axes 32785-32788. A back end (SDL in a window, a script in headless runs) fills the raw state each frame;
// begin_frame() turns it into pressed/held/released.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Virtual key codes.
namespace vk {
constexpr int nokey = 0, anykey = 1, backspace = 8, tab = 9, enter = 13, shift = 16, control = 17, alt = 18,
              pause = 19, escape = 27, space = 32, pageup = 33, pagedown = 34, end = 35, home = 36, left = 37,
              up = 38, right = 39, down = 40, insert = 45, del = 46, f1 = 112, f2 = 113, f3 = 114, f4 = 115,
              f5 = 116, f6 = 117, f7 = 118, f8 = 119, f9 = 120, f10 = 121, f11 = 122, f12 = 123, lshift = 160,
              rshift = 161, lcontrol = 162, rcontrol = 163, lalt = 164, ralt = 165;
constexpr int key(char c) {
    return (c >= 'a' && c <= 'z') ? c - 32 : c;
}  // 'A'..'Z', '0'..'9'
}  // namespace vk

// Gamepad codes.
namespace gp {
constexpr int face1 = 32769, face2 = 32770, face3 = 32771, face4 = 32772, shoulderl = 32773,
              shoulderr = 32774, shoulderlb = 32775, shoulderrb = 32776, select = 32777, start = 32778,
              stickl = 32779, stickr = 32780, padu = 32781, padd = 32782, padl = 32783, padr = 32784,
              axislh = 32785, axislv = 32786, axisrh = 32787, axisrv = 32788;
constexpr int kFirstButton = face1, kButtonCount = 16, kFirstAxis = axislh, kAxisCount = 4;
}  // namespace gp

constexpr int mb_none = 0, mb_left = 1, mb_right = 2, mb_middle = 3, mb_any = -1;
constexpr int kPointerCount = 4;
constexpr int kGamepadSlots = 12;
constexpr int kKeyCount = 256;

struct RawPointer {
    double gui_x = 0, gui_y = 0;           // position on the 640x360 interface layer
    bool down[3] = {false, false, false};  // left, right, middle
};

struct RawGamepad {
    bool connected = false;
    std::string description;
    bool down[gp::kButtonCount] = {};
    double axis[gp::kAxisCount] = {};
};

// What a back end reports for one frame.
struct RawInput {
    bool key_down[kKeyCount] = {};
    std::vector<int> key_events;  // keys that went down during the frame, in order (for last_key / typing)
    std::string text;             // UTF-8 text typed during the frame
    RawPointer pointer[kPointerCount];
    int wheel = 0;  // +1 up, -1 down
    RawGamepad pad[kGamepadSlots];
    bool quit = false;  // the window was asked to close (by the player, or a script's "quit")
};

class Input {
public:
    // Computes this frame's edges from the raw state.
    void begin_frame(const RawInput& raw);
    const RawInput& raw() const { return raw_; }

    // Keyboard.
    bool key_held(int k) const;
    bool key_pressed(int k) const;
    bool key_released(int k) const;
    int last_key = 0;
    std::string keyboard_string;  // text typed since last cleared
    void clear_keys();            // io_clear for the keyboard

    // Pointers (device 0 = mouse or first touch); buttons mb_left.. (or mb_any).
    bool pointer_held(int dev, int button = mb_left) const;
    bool pointer_pressed(int dev, int button = mb_left) const;
    bool pointer_released(int dev, int button = mb_left) const;
    double pointer_gui_x(int dev) const;
    double pointer_gui_y(int dev) const;
    // Clears a button's state: it reads as up until it is really released and pressed again.
    void pointer_clear(int dev, int button = mb_left);
    void pointer_clear_all();
    // Moves the pointer (in interface coordinates); the back end moves the real cursor.
    void set_pointer_gui(int dev, double gx, double gy);
    bool pointer_moved_by_game(double& gx, double& gy);
    bool wheel_up() const { return raw_.wheel > 0; }
    bool wheel_down() const { return raw_.wheel < 0; }

    // Gamepads.
    bool pad_connected(int slot) const;
    int pad_count() const { return kGamepadSlots; }
    std::string pad_description(int slot) const;
    bool pad_held(int slot, int button) const;
    bool pad_pressed(int slot, int button) const;
    bool pad_released(int slot, int button) const;
    bool pad_any_pressed(int slot) const;
    double pad_axis(int slot, int axis) const;  // after the pad's dead zone
    void set_pad_deadzone(int slot, double dz);
    double pad_deadzone(int slot) const;

    // Interface size used to map pointers to room coordinates through view 0.
    double gui_w = 640, gui_h = 360;

private:
    RawInput raw_, prev_;
    bool key_pressed_[kKeyCount] = {}, key_released_[kKeyCount] = {};
    bool key_suppressed_[kKeyCount] = {};
    bool ptr_pressed_[kPointerCount][3] = {}, ptr_released_[kPointerCount][3] = {};
    bool ptr_suppressed_[kPointerCount][3] = {};
    bool pad_pressed_[kGamepadSlots][gp::kButtonCount] = {},
         pad_released_[kGamepadSlots][gp::kButtonCount] = {};
    double deadzone_[kGamepadSlots] = {0.15, 0.15, 0.15, 0.15, 0.15, 0.15,
                                       0.15, 0.15, 0.15, 0.15, 0.15, 0.15};
    bool warp_pending_ = false;
    double warp_x_ = 0, warp_y_ = 0;
};

Input& input();

// A scripted input source for headless runs and tests. Lines of the script file:
//   <frame> key_down <code>          <frame> key_up <code>          <frame> key_tap <code>  (down for 1
//   frame) <frame> text <utf8 text...> <frame> pointer <dev> move <gx> <gy>    <frame> pointer <dev> down
//   [<gx> <gy>]   <frame> pointer <dev> up <frame> pointer <dev> tap <gx> <gy>     (down for one frame)
//   <frame> wheel <+1|-1> <frame> pad <slot> connect [description...]   <frame> pad <slot> disconnect <frame>
//   pad <slot> down <code>   <frame> pad <slot> up <code>   <frame> pad <slot> tap <code> <frame> pad <slot>
//   axis <code> <value>   <frame> quit   (the window is closed)
// Frames are counted from the launch (a restored snapshot's own frame count does not move them).
// Blank lines and lines starting with '#' are ignored. Coordinates are on the 640x360 interface layer.
class InputScript {
public:
    bool load_file(const std::string& path, std::string* why = nullptr);
    bool load_text(const std::string& text, std::string* why = nullptr);
    // Applies the commands of `frame` to the raw state (and undoes last frame's taps).
    void apply(uint64_t frame, RawInput& raw);
    // The same over a frame a window back end has just filled: its keys pressed, typed text and wheel of
    // this frame are kept, the script's added after them.
    void apply_over(uint64_t frame, RawInput& raw);

    struct Cmd {
        uint64_t frame;
        std::string op;
        std::vector<std::string> args;
    };
    std::vector<Cmd> cmds;

private:
    size_t next_ = 0;
    std::vector<std::pair<int, int>> taps_;  // (kind, code) to release next frame
};

}  // namespace eng
