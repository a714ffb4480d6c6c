#include "player/obj_Boton_Opciones_Ingame_Reiniciar.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/boot.hpp"
#include "core/create_if_known.hpp"
#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "core/text_draw.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/store/archive.hpp"
#include "items/objPet.hpp"
#include "objects.hpp"
#include "player/control_UI.hpp"
#include "player/gamepad.hpp"
#include "player/objItemViewer.hpp"
#include "player/obj_Jugador.hpp"
#include "player/run_sweep.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

using eng::eq;
using Button = obj_Boton_Opciones_Ingame_Reiniciar;

namespace {

// The plate's face, in interface pixels either side of the button's centre, that a setting's text must
// stay inside.
constexpr double kSettingHalfRoom = 27;

// A width in the current font, at `scale`.
double width_at(const std::string& s, double scale) {
    return eng::string_width(s) * scale;
}

// The current font's lines of `s` ("#" breaks a line), each broken again at spaces where it is wider
// than `room` at `scale`.
std::string wrapped(const std::string& s, double scale, double room) {
    std::string out;
    for (const std::string& line : eng::split(s, "#")) {
        std::string cur;
        for (const std::string& word : eng::split(line, " ")) {
            const std::string next = cur.empty() ? word : cur + " " + word;
            if (!cur.empty() && width_at(next, scale) > room) {
                out += (out.empty() ? "" : "#") + cur;
                cur = word;
            } else {
                cur = next;
            }
        }
        out += (out.empty() ? "" : "#") + cur;
    }
    return out;
}

}  // namespace

FittedSetting fit_setting_text(const std::string& text) {
    // Every label of the menu is in capitals, so the settings are too.
    FittedSetting f{eng::string_upper(text), 1};
    const double room = 2 * kSettingHalfRoom;
    if (width_at(f.text, 1) <= room) return f;
    // Half the font's size draws whole pixels of the design.
    f.scale = 0.5;
    f.text = wrapped(f.text, f.scale, room);
    return f;
}

namespace {

// The full-screen fade fx_Transition_Out_Full at `depth`.
void start_full_fade(double depth) {
    if (eng::Instance* f = create_if_known(0, 0, obj::fx_Transition_Out_Full)) f->depth = depth;
}

constexpr PauseButtonSlot kSlotsDesktop[kPauseButtonCount] = {
    {Button::kContinue, 380, 120}, {Button::kQuality, 460, 120}, {Button::kFullscreen, 540, 120},
    {Button::kSound, 380, 190},    {Button::kRestart, 460, 190}, {Button::kExit, 540, 190},
    {Button::kSaveMe, 380, 260},   {Button::kItems, 460, 260},   {Button::kPet, 540, 260}};
constexpr PauseButtonSlot kSlotsTouch[kPauseButtonCount] = {
    {Button::kContinue, 380, 120}, {Button::kQuality, 460, 120}, {Button::kBombMode, 540, 120},
    {Button::kSound, 380, 190},    {Button::kRestart, 460, 190}, {Button::kExit, 540, 190},
    {Button::kSaveMe, 380, 260},   {Button::kItems, 460, 260},   {Button::kPet, 540, 260}};

// The pad's confirm among the sources of a press, after the pointer devices.
constexpr int kPadSource = eng::kPointerCount;

// GP_SHOOT_DOWN pressed in this frame on any connected pad, or GP_PAUSE released.
bool any_pad(double binding, bool released) {
    if (!is_binding(binding)) return false;
    for (int pad = 0; pad < eng::gamepad_get_device_count(); ++pad) {
        if (!eng::gamepad_is_connected(pad)) continue;
        if (released ? eng::gamepad_button_check_released(pad, int(binding))
                     : eng::gamepad_button_check_pressed(pad, int(binding)))
            return true;
    }
    return false;
}

}  // namespace

const PauseButtonSlot* pause_button_slots(bool desktop) {
    return desktop ? kSlotsDesktop : kSlotsTouch;
}

void remove_pause_menu() {
    eng::with(obj::obj_Boton_Opciones_Ingame_Reiniciar, [](eng::Instance& b) { eng::instance_destroy(b); });
    eng::with(obj::obj_UI_Map, [](eng::Instance& m) { eng::instance_destroy(m); });
}

// Every way out of the pause by a button stores the settings the menu may have changed, as TogglePause does;
// without this a quality or sound change made before CONTINUE's neighbours (SAVE ME, the viewer's EXIT) was
// lost at the program's end.
void resume_and_save_settings() {
    global.Pausado = 0;
    save_write_settings();
}

void Button::create() {
    alarm[0] = 10;
    depth = -100;
    lang34 = lang(34);
    lang62 = lang(62);
    lang59 = lang(59);
    lang60 = lang(60);
    lang61 = lang(61);
    lang5010 = lang(5010);
    lang5008 = lang(5008);
    lang5009 = lang(5009);
    lang5013 = lang(5013);
    lang28 = lang(28);
    lang7021 = lang(7021);
    lang7022 = lang(7022);
    lang7029 = lang(7029);
    lang7030 = lang(7030);
    lang35 = lang(35);
    lang7028 = lang(7028);
    lang36 = lang(36);
    lang97 = lang(97);
    lang94 = lang(94);
    lang98 = lang(98);
    lang99 = lang(99);
    lang89 = lang(89);
}

void Button::step() {
    x = x + (dx - x) / 10;
    y = y + (dy - y) / 10;
    if (eq(Destino, -1) || eng::instance_exists(obj::fx_Transition_Out_Full)) return;
    const bool restart = eq(Destino, kDestinoRestart);
    if (restart) {
        new_game();
        global.UNIQUE_MAP_SEED = new_map_seed();
    }
    tear_down_and_leave();
    eng::room_goto(restart ? rm::init_Game : rm::room_Title);
}

namespace {

// Leaving the run from the pause: the settings are stored as on every way out of the pause, then the run's
// shots, decoys and lasting instances go (the player's end runs inside the sweep and makes no end fade, so
// the continue snapshot EXIT took stays on disk).
void tear_down_run() {
    resume_and_save_settings();
    eng::with(obj::obj_Boton_Opciones_Ingame_Reiniciar, [](eng::Instance& b) { eng::instance_destroy(b); });
    for (eng::ObjIndex type : {obj::obj_Jugador_Disparo, obj::obj_Jugador_Disparo_Fuego, obj::obj_Dummy})
        eng::with(type, [](eng::Instance& i) { eng::instance_destroy(i); });
    sweep_run_instances();
}

}  // namespace

void Button::tear_down_and_leave() {
    tear_down_run();
}

bool leave_run_on_window_close() {
    const obj_Jugador* p = player();
    if (!p || p->dead() || !hud() || eng::instance_exists(obj::fx_Game_End)) return false;
    // EXIT (whose snapshot is taken) or a restart is already on its way out.
    bool leaving = false;
    eng::with<Button>([&](Button& b) { leaving = leaving || !eq(b.Destino, -1); });
    if (leaving) return false;
    if (!eng::truthy(global.Pausado)) toggle_pause();
    continue_snapshot_save();
    tear_down_run();
    return true;
}

std::string Button::main_text() const {
    switch (int(index)) {
        case kContinue:
            return lang34;
        case kQuality:
            return lang62;
        case kSound:
            return lang28;
        case kRestart:
            return lang35;
        case kExit:
            return lang36;
        case kBombMode:
            return lang5010;
        case kItems:
            return lang94;
        case kSaveMe:
            return lang97;
        case kPet:
            return lang98;
        case kFullscreen:
            return lang5013;
        default:
            return "";
    }
}

std::string Button::sub_text() const {
    const Globals& g = global;
    switch (int(index)) {
        case kQuality:
            return eq(g.Quality, 0) ? lang59 : eq(g.Quality, 1) ? lang60 : eq(g.Quality, 2) ? lang61 : "";
        case kSound:
            return eq(g.Control_Sonido, 0)   ? lang7021
                   : eq(g.Control_Sonido, 1) ? lang7022
                   : eq(g.Control_Sonido, 2) ? lang7029
                   : eq(g.Control_Sonido, 3) ? lang7030
                                             : "";
        case kRestart:
            return lang7028;
        case kBombMode:
            return eq(g.BombTapMode, 0) ? lang5008 : eq(g.BombTapMode, 1) ? lang5009 : "";
        case kPet:
            return eq(g.PetVisible, 1) ? lang99 : eq(g.PetVisible, 0) ? lang89 : "";
        default:
            return "";
    }
}

void Button::drawGui() {
    // 1. The picture; the restart button shows how far its hold has come.
    eng::draw_sprite(spr::spr_Boton_Ingame, index, x, y);
    if (eq(index, kRestart) && restart_charge > 0)
        eng::draw_sprite_ext(spr::spr_Boton_Ingame, kHoldFrame, x, y, 1, 1, 0, eng::c_white,
                             std::min(1.0, restart_charge / 100));
    // 2. One pad confirm is one press, at the pointer the menu navigator moves (device 0): tested for every
    // pointer device, a confirm pressed a button once for each device lying on it.
    const bool confirm = any_pad(global.GP_SHOOT_DOWN, false);
    // 3. The pad's pause button resumes, but not in the first frames after the pause began.
    if (eq(index, kContinue) &&
        (eq(global.gamepadEnabled, 1) || eng::instance_exists(obj::obj_LocalPlayer)) &&
        any_pad(global.GP_PAUSE, true) && eng::truthy(global.Pausado) && !(alarm[0] > 0)) {
        remove_pause_menu();
        resume_and_save_settings();
        return;
    }
    // 4. The pointers.
    for (int dev = 0; dev < eng::kPointerCount && alive(); ++dev) {
        const double gx = eng::device_mouse_x_to_gui(dev), gy = eng::device_mouse_y_to_gui(dev);
        if (!(std::abs(gx - x) < kHalfSize && std::abs(gy - y) < kHalfSize)) continue;
        const bool pad = confirm && dev == 0 && take_press(kPadSource);
        if (eng::device_mouse_check_button(dev, eng::mb_left) || pad) {
            if (eq(index, kRestart)) {
                restart_charge = pad ? 120 : restart_charge + 1;
                if (restart_charge > 100) {
                    start_full_fade(depth - 1);
                    Destino = kDestinoRestart;
                    restart_charge = 0;
                }
            }
        }
        if (eng::device_mouse_check_button_released(dev, eng::mb_left)) restart_charge = 0;
        if ((eng::device_mouse_check_button_pressed(dev, eng::mb_left) && take_press(dev)) || pad) press();
    }
    if (!alive()) return;
    // 5. The texts fade in with the pause dim.
    control_UI* ui = hud();
    const double alpha = ui ? ui->Alpha : 1;
    eng::draw_set_alpha(alpha);
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    eng::draw_set_font(game_font("fontCharacterDescription"));
    draw_text_outline_soft(x, y - 30, eng::string_upper(main_text()));
    const std::string sub = sub_text();
    if (!sub.empty()) {
        eng::draw_set_font(game_font("fontCharacterDescription8"));
        const FittedSetting f = fit_setting_text(sub);
        if (f.scale == 1)
            draw_text_outline_soft(x, y + 12, f.text);
        else
            draw_text_transformed_outline(x, y + 12, f.text, f.scale, f.scale, 0, eng::c_black, eng::c_white,
                                          2);
    }
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_alpha(1);
}

bool Button::take_press(int source) {
    const double now = double(eng::world().frame_count());
    const unsigned bit = 1u << source;
    bool taken = false;
    eng::with<Button>([&](Button& other) {
        if (&other != this && eq(other.taken_frame, now) && (other.taken_by & bit)) taken = true;
    });
    if (taken) return false;
    if (!eq(taken_frame, now)) taken_by = 0;
    taken_frame = now;
    taken_by |= bit;
    return true;
}

void Button::press() {
    Globals& g = global;
    switch (int(index)) {
        case kContinue:
            remove_pause_menu();
            resume_and_save_settings();
            break;
        case kQuality:
            g.Quality = eq(g.Quality + 1, 3) ? 0 : g.Quality + 1;
            break;
        case kSound:
            g.Control_Sonido = eq(g.Control_Sonido + 1, 4) ? 0 : g.Control_Sonido + 1;
            apply_sound_state();
            break;
        case kRestart:
            break;  // the hold does it
        case kExit:
            // Taken at once, while the game is paused with the menu open: a run continued from it opens so.
            continue_snapshot_save();
            start_full_fade(depth - 1);
            Destino = kDestinoTitle;
            break;
        case kBombMode:
            g.BombTapMode = eq(g.BombTapMode, 0) ? 1 : 0;
            save_write_bomb_tap_mode();
            break;
        case kItems:
            remove_pause_menu();
            eng::instance_create<objItemViewer>(0, 0);
            eng::mouse_clear(eng::mb_left);
            break;
        case kSaveMe: {
            obj_Jugador* p = player();
            if (!p) break;
            remove_pause_menu();
            p->x = p->xRStart;
            p->y = p->yRStart;
            control_Dungeon* d = dungeon();
            if (g.Modo_Juego != "Arcade") {
                if (d) {
                    g.Posicion_i = d->iri;
                    g.Posicion_j = d->irj;
                    reseed_for_cell(d->iri, d->irj);
                }
                p->visible = true;
                eng::room_goto(rm::room_Inicial);
                p->recolocate = 1;
            }
            // The half heart is taken straight from the red health; the death test decides on the next step.
            p->HP -= 1;
            p->alarm[obj_Jugador::kAlarmInvulnerable] = p->Delay_Invencibilidad;
            resume_and_save_settings();
            break;
        }
        case kPet:
            g.PetVisible = eq(g.PetVisible, 1) ? 0 : 1;
            show_pet(eq(g.PetVisible, 1));
            save_write_pet_visible();
            break;
        case kFullscreen:
            g.FULLSCREEN = eq(g.FULLSCREEN, 1) ? 0 : 1;
            eng::window_set_fullscreen(eq(g.FULLSCREEN, 1));
            save_write_fullscreen();
            break;
        default:
            break;
    }
}

void Button::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("index", index)("dx", dx)("dy", dy)("Destino", Destino)("restart_charge", restart_charge);
    a("lang34", lang34)("lang62", lang62)("lang59", lang59)("lang60", lang60)("lang61", lang61);
    a("lang5010", lang5010)("lang5008", lang5008)("lang5009", lang5009)("lang5013", lang5013)("lang28",
                                                                                              lang28);
    a("lang7021", lang7021)("lang7022", lang7022)("lang7029", lang7029)("lang7030", lang7030)("lang35",
                                                                                              lang35);
    a("lang7028", lang7028)("lang36", lang36)("lang97", lang97)("lang94", lang94)("lang98", lang98);
    a("lang99", lang99)("lang89", lang89);
}

}  // namespace game
