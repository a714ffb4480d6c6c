/*
 * Turns SDL's keyboard, mouse, touch and gamepad events into the engine's raw input, shows
 * finished frames, and feeds the engine's sound to SDL_mixer. After open has built the window,
 * renderer and texture, poll drains the event queue into the state kept in Impl and copies that
 * state out, and present uploads and draws a picture. layout places the canvas inside the window,
 * and both pointer input and drawing depend on that rectangle. Sound stands apart: once audio_open
 * has hooked mix_cb, SDL_mixer calls it from the audio thread.
 */
#include "platform/sdl_window.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/gfx/draw.hpp"
#include "platform/window_fit.hpp"

namespace platform {

// Translates an SDL key code to the virtual-key number the engine uses. The range tests work
// because SDL numbers these keys consecutively: SDLK_c is two past SDLK_a and gives 'A' + 2 = 67.
// An unknown key gives 0, which poll drops.
int vk_from_sdl(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
    // Keypad 5 gives 97 + 4 = 101. SDL places keypad 0 after keypad 9, so it needs its own case
    // below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
    switch (k) {
        case SDLK_KP_0:
            return 96;
        case SDLK_KP_MULTIPLY:
            return 106;
        case SDLK_KP_PLUS:
            return 107;
        case SDLK_KP_MINUS:
            return 109;
        case SDLK_KP_PERIOD:
            return 110;
        case SDLK_KP_DIVIDE:
            return 111;
        // Shares 13 with the main Return key, so the game sees both as one key.
        case SDLK_KP_ENTER:
            return 13;
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_TAB:
            return 9;
        case SDLK_RETURN:
            return 13;
        case SDLK_PAUSE:
            return 19;
        case SDLK_CAPSLOCK:
            return 20;
        case SDLK_ESCAPE:
            return 27;
        case SDLK_SPACE:
            return 32;
        case SDLK_PAGEUP:
            return 33;
        case SDLK_PAGEDOWN:
            return 34;
        case SDLK_END:
            return 35;
        case SDLK_HOME:
            return 36;
        case SDLK_LEFT:
            return 37;
        case SDLK_UP:
            return 38;
        case SDLK_RIGHT:
            return 39;
        case SDLK_DOWN:
            return 40;
        case SDLK_INSERT:
            return 45;
        case SDLK_DELETE:
            return 46;
        // Modifiers get the code of their side here; set_key adds the generic one.
        case SDLK_LSHIFT:
            return 160;
        case SDLK_RSHIFT:
            return 161;
        case SDLK_LCTRL:
            return 162;
        case SDLK_RCTRL:
            return 163;
        case SDLK_LALT:
            return 164;
        case SDLK_RALT:
            return 165;
        case SDLK_SEMICOLON:
            return 186;
        case SDLK_EQUALS:
            return 187;
        case SDLK_COMMA:
            return 188;
        case SDLK_MINUS:
            return 189;
        case SDLK_PERIOD:
            return 190;
        case SDLK_SLASH:
            return 191;
        case SDLK_BACKQUOTE:
            return 192;
        case SDLK_LEFTBRACKET:
            return 219;
        case SDLK_BACKSLASH:
            return 220;
        case SDLK_RIGHTBRACKET:
            return 221;
        case SDLK_QUOTE:
            return 222;
        default:
            return 0;
    }
}

namespace {
// The generic code a sided modifier also holds (left Ctrl is both 162 and 17).
int generic_of(int vk) {
    if (vk == 160 || vk == 161) return 16;
    if (vk == 162 || vk == 163) return 17;
    if (vk == 164 || vk == 165) return 18;
    return 0;
}

// Listed in the engine's button order, so the index is the engine's button number. Places 6 and 7
// are the triggers, which SDL reports as axes: they are marked invalid here and poll fills them
// from the axis values.
const SDL_GameControllerButton kButtons[eng::gp::kButtonCount] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_INVALID,
    SDL_CONTROLLER_BUTTON_INVALID,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
}  // namespace

struct Window::Impl {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int canvas_w = 640, canvas_h = 360;
    // Kept from poll to poll, as SDL reports changes and not the whole state.
    bool keys[eng::kKeyCount] = {};
    eng::RawPointer pointer[eng::kPointerCount];
    // A key or mouse button pressed and released between two frames (a quick tap, a touchpad's click)
    // is held for the one frame and released at the next poll, so the game still sees the press.
    bool key_down_this_poll[eng::kKeyCount] = {};
    // Set when the release came in the same poll as the press; the next poll carries it out.
    bool key_release_next[eng::kKeyCount] = {};
    bool button_down_this_poll[3] = {};
    bool button_release_next[3] = {};

    // Also keeps the generic modifier code in step with its two sides. `vk` must lie below
    // kKeyCount, which poll checks first.
    void set_key(int vk, bool down) {
        keys[vk] = down;
        if (int g = generic_of(vk)) {
            // Left codes are even and right ones odd, so the other side is one up or one down.
            // Releasing left Ctrl (162) looks at 163, and 17 stays down while right Ctrl is held.
            int other = (vk % 2 == 0) ? vk + 1 : vk - 1;
            keys[g] = down || keys[other];
        }
    }
    // The finger that owns each pointer slot; an id counts only while finger_used is set for its
    // slot.
    SDL_FingerID finger[eng::kPointerCount] = {};
    bool finger_used[eng::kPointerCount] = {};
    SDL_GameController* pads[eng::kGamepadSlots] = {};
    // An id means something only while pads holds a controller in the same slot.
    SDL_JoystickID pad_ids[eng::kGamepadSlots] = {};
    SDL_Rect dst{0, 0, 640, 360};

    // Centres the canvas in the output at the largest scale that fits, keeping its proportions. A
    // 1920 x 1000 output and a 640 x 360 canvas give ratios 3 and 2.78; the smaller is rounded
    // down to 2, so dst is 1280 x 720 at (320, 140). It must run again whenever the output size or
    // canvas changes.
    void layout(SDL_Window* w) {
        int ww = 0, wh = 0;
        SDL_GetRendererOutputSize(renderer, &ww, &wh);
        if (ww <= 0 || wh <= 0) SDL_GetWindowSize(w, &ww, &wh);
        double s = std::min(double(ww) / canvas_w, double(wh) / canvas_h);
        // A scale below 1 stays fractional, since rounding it down would give 0.
        if (s >= 1) s = std::floor(s);  // whole multiples keep every pixel square
        dst.w = int(canvas_w * s);
        dst.h = int(canvas_h * s);
        dst.x = (ww - dst.w) / 2;
        dst.y = (wh - dst.h) / 2;
    }
    // Window pixel (in renderer output pixels) to interface coordinates.
    void to_gui(SDL_Window* w, double wx, double wy, double& gx, double& gy) {
        int lw = 0, lh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(w, &lw, &lh);
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        // SDL gives pointer positions in window units, while dst is in output pixels. On a
        // high-DPI display a window 640 wide may have 1280 output pixels, and k is then 2.
        double k = lw > 0 ? double(pw) / lw : 1, kh = lh > 0 ? double(ph) / lh : 1;
        // A point in the bars around the picture comes out below 0 or past the canvas; it is not
        // clamped. The max keeps an empty dst from dividing by zero.
        double cx = (wx * k - dst.x) / std::max(1, dst.w) * canvas_w;
        double cy = (wy * kh - dst.y) / std::max(1, dst.h) * canvas_h;
        gx = cx * eng::display_get_gui_width() / canvas_w;
        gy = cy * eng::display_get_gui_height() / canvas_h;
    }
    int slot_of_pad(SDL_JoystickID id) {
        for (int s = 0; s < eng::kGamepadSlots; ++s)
            if (pads[s] && pad_ids[s] == id) return s;
        return -1;
    }
};

Window::Window() : impl_(new Impl) {}
Window::~Window() {
    // close tests each pointer and clears it, so an earlier explicit close does no harm.
    close();
    delete impl_;
}

bool Window::open(const std::string& title, int cw, int ch, int scale, bool fs) {
    // Without these hints SDL also makes mouse events out of touches and touches out of mouse
    // events, and one press would be counted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        eng::log("window: SDL could not start: {}", SDL_GetError());
        return false;
    }
    impl_->canvas_w = cw;
    impl_->canvas_h = ch;
    // The window fits the display it opens on (the first), its usable area when SDL knows it.
    int area_w = 0, area_h = 0;
    SDL_Rect usable{};
    SDL_DisplayMode mode{};
    // If SDL answers neither question, the area stays 0 x 0.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        area_w = usable.w;
        area_h = usable.h;
    } else if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        area_w = mode.w;
        area_h = mode.h;
    }
    const WindowFit fit = fit_window_scale(scale, cw, ch, area_w, area_h);
    if (fit.clamped)
        eng::log(
            "window: scale {} ({} x {}) does not fit the display ({} x {}); opening at scale {} ({} x {})",
            scale, cw * scale, ch * scale, area_w, area_h, fit.scale, cw * fit.scale, ch * fit.scale);
    scale = fit.scale;
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     cw * scale, ch * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        eng::log("window: cannot create the window: {}", SDL_GetError());
        return false;
    }
    // Stored before the renderer is made, so that close can destroy the window if that step fails.
    window_ = w;
    impl_->renderer = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is the fallback when no accelerated one with vertical sync can be had.
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) {
        eng::log("window: no renderer: {}", SDL_GetError());
        close();
        return false;
    }
    // Asks for nearest-pixel scaling. SDL reads this hint when a texture is created, so it has to
    // come before the next call.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    impl_->texture =
        SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, cw, ch);
    SDL_StartTextInput();
    impl_->layout(w);
    if (fs) set_fullscreen(true);
    return impl_->texture != nullptr;
}

// Frees things in the reverse order of their making: the texture belongs to the renderer, and the
// renderer to the window.
void Window::close() {
    for (auto& p : impl_->pads)
        if (p) SDL_GameControllerClose(p), p = nullptr;
    if (impl_->texture) SDL_DestroyTexture(impl_->texture), impl_->texture = nullptr;
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer), impl_->renderer = nullptr;
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_)), window_ = nullptr;
}

void Window::set_fullscreen(bool on) {
    if (!window_) return;
    // The desktop mode keeps the display's resolution and stretches the window over it; 0 goes
    // back to a normal window.
    SDL_SetWindowFullscreen(static_cast<SDL_Window*>(window_), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    fullscreen_ = on;
    impl_->layout(static_cast<SDL_Window*>(window_));
}

int Window::display_width() const {
    SDL_DisplayMode m;
    // 1920 stands in when SDL cannot tell the display's mode, as 1080 does for the height.
    return SDL_GetDesktopDisplayMode(0, &m) == 0 ? m.w : 1920;
}
int Window::display_height() const {
    SDL_DisplayMode m;
    return SDL_GetDesktopDisplayMode(0, &m) == 0 ? m.h : 1080;
}

// Gathers one frame of input and answers false once a close request has been seen. The remaining
// events are still handled and `raw` is still filled in that case.
bool Window::poll(eng::RawInput& raw) {
    SDL_Window* w = static_cast<SDL_Window*>(window_);
    Impl& I = *impl_;
    // Key events, text and wheel belong to a single poll and start empty; keys, pointers and pads
    // carry over.
    raw.key_events.clear();
    raw.text.clear();
    raw.wheel = 0;
    bool keep = true;
    for (int k = 0; k < eng::kKeyCount; ++k) {
        // Releases held back by the last poll take effect before new events are read, so a quick
        // tap is down for exactly one frame.
        if (I.key_release_next[k]) I.set_key(k, false);
        I.key_release_next[k] = I.key_down_this_poll[k] = false;
    }
    for (int b = 0; b < 3; ++b) {
        // The mouse is pointer 0.
        if (I.button_release_next[b]) I.pointer[0].down[b] = false;
        I.button_release_next[b] = I.button_down_this_poll[b] = false;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                keep = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED)
                    I.layout(w);
                // The release of a key let go in another window may not arrive here, so the keys
                // are lifted now to keep them from sticking.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) std::memset(I.keys, 0, sizeof I.keys);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                // Alt+Enter switches full screen and is not passed on as a press. Repeats are
                // swallowed too, so holding the keys does not flip it back and forth.
                if (down && e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)) {
                    if (!e.key.repeat) set_fullscreen(!fullscreen_);
                    break;
                }
                int vk = vk_from_sdl(e.key.keysym.sym);
                // Drops unknown keys and keeps every array index below in range.
                if (vk <= 0 || vk >= eng::kKeyCount) break;
                // For A pressed and released within one poll, the press sets keys[65]; the release
                // only marks key_release_next[65], and the game still sees the key down in this
                // frame.
                if (!down && I.key_down_this_poll[vk]) {
                    I.key_release_next[vk] = true;
                    break;
                }
                // A second press in the same poll cancels the pending release, so down, up, down
                // leaves the key held.
                if (down && !e.key.repeat) {
                    I.key_down_this_poll[vk] = true;
                    I.key_release_next[vk] = false;
                }
                I.set_key(vk, down);
                // One entry per real press; auto-repeat adds none.
                if (down && !e.key.repeat) raw.key_events.push_back(vk);
                break;
            }
            case SDL_TEXTINPUT:
                // One poll can bring several pieces of text, so they are joined.
                raw.text += e.text.text;
                break;
            case SDL_MOUSEMOTION:
                // Skips mouse events made from touches, as the finger events below already move
                // the pointers.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                I.to_gui(w, e.motion.x, e.motion.y, I.pointer[0].gui_x, I.pointer[0].gui_y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                        : e.button.button == SDL_BUTTON_RIGHT  ? 1
                        : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                               : -1;
                const bool pressed = e.type == SDL_MOUSEBUTTONDOWN;
                // The same one-frame hold as for keys: a click that begins and ends in this poll
                // is released at the next.
                if (b >= 0 && !pressed && I.button_down_this_poll[b]) {
                    I.button_release_next[b] = true;
                } else if (b >= 0) {
                    I.pointer[0].down[b] = pressed;
                    I.button_down_this_poll[b] = pressed;
                    if (pressed) I.button_release_next[b] = false;
                }
                // Taken from the click itself, so the position is right even without a motion
                // event before it. Other buttons also update it.
                I.to_gui(w, e.button.x, e.button.y, I.pointer[0].gui_x, I.pointer[0].gui_y);
                break;
            }
            case SDL_MOUSEWHEEL:
                // Keeps just the direction of the last vertical movement: 3 and then -1 gives -1.
                // A purely sideways event has y = 0 and leaves the earlier value.
                raw.wheel = e.wheel.y > 0 ? 1 : e.wheel.y < 0 ? -1 : raw.wheel;
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int slot = -1;
                // A finger keeps its slot from touch to release, so its pointer does not jump when
                // other fingers come or go.
                for (int s = 0; s < eng::kPointerCount; ++s)
                    if (I.finger_used[s] && I.finger[s] == e.tfinger.fingerId) slot = s;
                // Only a new touch may take a free slot. With every slot in use the finger is
                // ignored, and its later movements find no slot either.
                if (slot < 0 && e.type == SDL_FINGERDOWN)
                    for (int s = 0; s < eng::kPointerCount && slot < 0; ++s)
                        if (!I.finger_used[s]) {
                            slot = s;
                            I.finger_used[s] = true;
                            I.finger[s] = e.tfinger.fingerId;
                        }
                if (slot < 0) break;
                int lw = 0, lh = 0;
                SDL_GetWindowSize(w, &lw, &lh);
                // SDL gives touches as fractions of the window, while to_gui expects window units:
                // 0.5 in a window 640 wide becomes 320.
                I.to_gui(w, e.tfinger.x * lw, e.tfinger.y * lh, I.pointer[slot].gui_x, I.pointer[slot].gui_y);
                I.pointer[slot].down[0] = e.type != SDL_FINGERUP;
                if (e.type == SDL_FINGERUP) I.finger_used[slot] = false;
                break;
            }
            case SDL_CONTROLLERDEVICEADDED: {
                int free_slot = -1;
                for (int s = 0; s < eng::kGamepadSlots && free_slot < 0; ++s)
                    if (!I.pads[s]) free_slot = s;
                if (free_slot < 0) break;
                SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
                if (!c) break;
                // The added event carries a device index, but the removed event carries an
                // instance id, so the id is what gets stored.
                SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                // SDL may announce a controller that is already open. Opening it again only raised
                // its use count, and this close takes that back.
                if (I.slot_of_pad(id) >= 0) {
                    SDL_GameControllerClose(c);
                    break;
                }
                I.pads[free_slot] = c;
                I.pad_ids[free_slot] = id;
                const char* name = SDL_GameControllerName(c);
                eng::log("gamepad: {} connected in slot {}", name ? name : "a controller", free_slot);
                break;
            }
            case SDL_CONTROLLERDEVICEREMOVED: {
                int s = I.slot_of_pad(e.cdevice.which);
                if (s >= 0) {
                    SDL_GameControllerClose(I.pads[s]);
                    // Frees the slot for the next controller; the others keep their slots.
                    I.pads[s] = nullptr;
                    eng::log("gamepad: slot {} disconnected", s);
                }
                break;
            }
            default:
                break;
        }
    }
    std::memcpy(raw.key_down, I.keys, sizeof I.keys);
    for (int d = 0; d < eng::kPointerCount; ++d) raw.pointer[d] = I.pointer[d];
    for (int s = 0; s < eng::kGamepadSlots; ++s) {
        eng::RawGamepad& p = raw.pad[s];
        SDL_GameController* c = I.pads[s];
        p.connected = c != nullptr;
        if (!c) {
            // Clears the buttons, axes and description, so an unplugged pad leaves nothing held
            // down.
            p = eng::RawGamepad{};
            continue;
        }
        const char* name = SDL_GameControllerName(c);
        p.description = name ? name : "";
        for (int b = 0; b < eng::gp::kButtonCount; ++b)
            p.down[b] =
                kButtons[b] != SDL_CONTROLLER_BUTTON_INVALID && SDL_GameControllerGetButton(c, kButtons[b]);
        // Triggers run from 0 to 32767, so a pull of about half counts as pressed. This must
        // follow the loop above, which sets both places to false.
        p.down[6] = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 16000;
        p.down[7] = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 16000;
        const SDL_GameControllerAxis axes[4] = {SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY,
                                                SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY};
        // SDL's lowest value, -32768, would give slightly less than -1, hence the clamp.
        for (int a = 0; a < 4; ++a)
            p.axis[a] = std::clamp(SDL_GameControllerGetAxis(c, axes[a]) / 32767.0, -1.0, 1.0);
    }
    return keep;
}

void Window::present(const eng::Image& frame) {
    Impl& I = *impl_;
    SDL_Window* w = static_cast<SDL_Window*>(window_);
    if (!w) return;
    double gx, gy;
    // When the game has moved the pointer, the system cursor follows. This is to_gui run
    // backwards: interface to canvas, canvas to output through dst, output to window units. With
    // dst 1280 x 720 at (320, 140), the middle of a 640 x 360 canvas lands on output pixel (960,
    // 500).
    if (eng::input().pointer_moved_by_game(gx, gy)) {
        double cx = gx * I.canvas_w / eng::display_get_gui_width(),
               cy = gy * I.canvas_h / eng::display_get_gui_height();
        int lw = 0, lh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(w, &lw, &lh);
        SDL_GetRendererOutputSize(I.renderer, &pw, &ph);
        double kx = pw > 0 ? double(lw) / pw : 1, ky = ph > 0 ? double(lh) / ph : 1;
        SDL_WarpMouseInWindow(w, int((I.dst.x + cx * I.dst.w / I.canvas_w) * kx),
                              int((I.dst.y + cy * I.dst.h / I.canvas_h) * ky));
    }
    // A picture that is empty or not the canvas's size is not uploaded, and the texture's earlier
    // content is drawn again. Each row is w * 4 bytes, one byte per channel.
    if (frame.w == I.canvas_w && frame.h == I.canvas_h && !frame.px.empty())
        SDL_UpdateTexture(I.texture, nullptr, frame.px.data(), frame.w * 4);
    // Painting the whole output black first gives the bars around dst their colour.
    SDL_SetRenderDrawColor(I.renderer, 0, 0, 0, 255);
    SDL_RenderClear(I.renderer);
    SDL_RenderCopy(I.renderer, I.texture, nullptr, &I.dst);
    SDL_RenderPresent(I.renderer);
}

namespace {
bool g_audio = false;
int g_rate = 44100;
void mix_cb(void*, Uint8* stream, int len) {
    // `len` counts bytes, and one stereo frame of 16-bit samples takes 4, so 4096 bytes ask for
    // 1024 frames.
    eng::audio::mix_s16_stereo(reinterpret_cast<int16_t*>(stream), len / 4, g_rate);
}
}  // namespace

bool audio_open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        eng::log("audio: SDL audio could not start: {}; running silent", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(eng::audio::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        eng::log("audio: no sound device: {}; running silent", Mix_GetError());
        return false;
    }
    int freq = 0, ch = 0;
    Uint16 fmt = 0;
    Mix_QuerySpec(&freq, &fmt, &ch);
    // The device may run at another rate than the one asked for, and mixing has to follow the real
    // one. It is set before the hook, since the audio thread reads it from then on.
    g_rate = freq > 0 ? freq : eng::audio::kSampleRate;
    eng::audio::set_device_active(true);
    Mix_HookMusic(mix_cb, nullptr);
    g_audio = true;
    return true;
}

void audio_close() {
    // Does nothing unless audio_open succeeded, so a second call has no effect.
    if (!g_audio) return;
    // Unhooked first, so the mixer no longer calls into the engine while the device is being shut
    // down.
    Mix_HookMusic(nullptr, nullptr);
    eng::audio::set_device_active(false);
    Mix_CloseAudio();
    g_audio = false;
}

}  // namespace platform
