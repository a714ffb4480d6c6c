/*
 * Runs the life of a menu button. A release reaches click(), which starts the fade-out and sets
 * Activado; endStep() waits until the fade is gone and raises user event 0, which calls
 * MenuAction(). create() resets all the shared fields, so a subclass calls it first and then sets
 * its label and frame. Drawing uses the eased position x2, y2 and the tilt giro, which step() and
 * wobble() update.
 */
#include "frontend/parent_Menu_Nuevo.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/save_file.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/store/archive.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

// Expects upper-case text; any other difficulty is white.
int difficulty_colour(const std::string& upper) {
    if (upper == "HARD") return eng::c_red;
    if (upper == "INSANE") return eng::c_purple;
    return eng::c_white;
}

}  // namespace

int menu_sprite(const char* name) {
    return eng::sprites().find(name);
}

int menu_label_font(bool large) {
    const char* name = large ? "fontMenuLabelLarge" : "fontMenuLabel";
    int f = eng::fonts().find(name);
    // The screens are 640 x 360 rooms seen whole, so a room pixel is half a pixel of the world's picture: the
    // labels need two room pixels per design pixel to stay whole.
    if (f < 0) f = eng::font_add_generated(name, eng::FontDesignId::Bold, large ? 3 : 2, 0);
    return f;
}

int menu_narrow_label_font() {
    int f = eng::fonts().find("fontMenuLabelNarrow");
    if (f < 0) f = eng::font_add_generated("fontMenuLabelNarrow", eng::FontDesignId::Small, 2, 0);
    return f;
}

void parent_Menu_Nuevo::create() {
    // The standard block every button starts with.
    image_speed = 0;
    image_index = 0;
    giro = 0;
    giro_v = 0.5;
    giro_a = 0.1;
    giro_d = 1;
    giro_m = 0.5;
    Activado = 0;
    // The parent's own fields.
    x2 = x;
    y2 = y;
    menu_text.clear();
    upper_menu_text = 0;
    p.reset();
    // Looked up once here; drawEnd() dims the continue label when it is 0.
    save = continue_snapshot_exists() ? 1 : 0;
}

void parent_Menu_Nuevo::step() {
    // From full opacity the button is gone after 40 steps of the fade-out.
    if (eng::instance_exists(obj::fx_Transition_Out)) image_alpha -= 0.025;
    // Done in a step rather than in create(), since subclasses set menu_text after the parent's
    // create. Text changed later must be upper-cased by the code that sets it.
    if (eng::eq(upper_menu_text, 0)) {
        menu_text = eng::string_upper(menu_text);
        upper_menu_text = 1;
    }
    x2 = tween_to(x2, x, 7);
    y2 = tween_to(y2, y, 7);
    // Restored at each step, which undoes the smaller size drawEnd() gives the Back button.
    image_xscale = 2;
    image_yscale = 2;
}

void parent_Menu_Nuevo::wobble() {
    if (distance_to_point(eng::mouse_x(), eng::mouse_y()) < wobble_radius()) {
        giro += giro_v;
        giro_v = eng::clamp(giro_v + giro_a * giro_d, -1, 1);
        if (giro > giro_m * 5) giro_d = -1;
        if (giro < -giro_m * 5) giro_d = 1;
    } else {
        giro -= giro / 10;
    }
}

void parent_Menu_Nuevo::act_when_due() {
    if (eng::neq(Activado, 1) || eng::instance_exists(obj::fx_Transition_Out)) return;
    // Cleared before the event, so one click acts once.
    Activado = 0;
    event_user(0);
}

void parent_Menu_Nuevo::endStep() {
    wobble();
    act_when_due();
}

void parent_Menu_Nuevo::click() {
    // During the first-run lock a release starts neither the fade nor the action.
    if (eng::eq(global.Comprobar_Primera_Vez, 1)) return;
    eng::instance_create(0, 0, obj::fx_Transition_Out);
    Activado = 1;
}

void parent_Menu_Nuevo::mouseEnter() {
    image_index = 1;
}
void parent_Menu_Nuevo::mouseLeave() {
    image_index = 0;
}
// Kept apart from click() so that a subclass can override the release and skip both the lock and
// the fade.
void parent_Menu_Nuevo::leftReleased() {
    click();
}

void parent_Menu_Nuevo::userEvent(int n) {
    if (n == 0) MenuAction();
}

int parent_Menu_Nuevo::label_colour() const {
    // The first kind takes its colour from the current difficulty, the second from its own label.
    if (is(obj::obj_Menu_Nuevo_Dificultad))
        return difficulty_colour(eng::string_upper(global.Modo_Dificultad));
    if (is(obj::obj_Menu_Nuevo_Boton_Dificultad)) return difficulty_colour(eng::string_upper(menu_text));
    return eng::c_white;
}

void parent_Menu_Nuevo::drawEnd() {
    const bool continue_look = sprite_index == spr::spr_Menu_Nuevo_Continuar;
    // The library's and the pets' Back is drawn at its own size; the size stays until the next step, so
    // the pointer finds it where it is drawn.
    if (is(obj::obj_Menu_Nuevo_Back) &&
        (eng::room() == rm::room_Biblioteca || eng::room() == rm::room_Pets)) {
        image_xscale = 1;
        image_yscale = 1;
    }
    // In these cases the sprite is left out but the label below is still drawn.
    if (sprite_index >= 0 && eng::room() != rm::room_Login && !continue_look &&
        !is(obj::obj_Biblioteca_Nuevo_Buy))
        eng::draw_sprite_ext(sprite_index, image_index, x2, y2, image_xscale, image_yscale, giro, image_blend,
                             image_alpha);

    // A narrow label takes precedence over a large one.
    eng::draw_set_font(narrow_label() ? menu_narrow_label_font() : menu_label_font(large_label()));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(0.85);
    eng::draw_text_transformed(x2 + 2, y2 + 26, menu_text, 1, 1, giro);
    eng::draw_set_colour(label_colour());
    // The label fades with the button, except on a continue button without a snapshot, which stays
    // at 0.4.
    eng::draw_set_alpha(continue_look && eng::eq(save, 0) ? 0.4 : image_alpha);
    eng::draw_text_transformed(x2, y2 + 24, menu_text, 1, 1, giro);
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_halign(eng::fa_left);
}

// A subclass with fields of its own calls this first and then adds them.
void parent_Menu_Nuevo::fields(eng::Archive& a) {
    a("x2", x2)("y2", y2)("menu_text", menu_text)("upper_menu_text", upper_menu_text)("p", p)("save", save);
    a("giro", giro)("giro_v", giro_v)("giro_a", giro_a)("giro_d", giro_d)("giro_m", giro_m);
    a("Activado", Activado);
}

}  // namespace game
