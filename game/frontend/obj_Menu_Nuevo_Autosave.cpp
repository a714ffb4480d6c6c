/*
 * Flips the autosave setting on each release, keeping a copy in the button for its label.
 */
#include "frontend/obj_Menu_Nuevo_Autosave.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {
// Exactly 1 gives 7020; every other value gives 7019.
int label(double value) {
    return eng::eq(value, 1) ? 7020 : 7019;
}
}  // namespace

obj_Menu_Nuevo_Autosave::obj_Menu_Nuevo_Autosave() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Autosave");
}

void obj_Menu_Nuevo_Autosave::create() {
    parent_Menu_Nuevo::create();
    Opcion = global.Control_Autosave;
    Max_Opcion = 2;
    menu_text = lang(label(Opcion));
}

void obj_Menu_Nuevo_Autosave::leftReleased() {
    // The setting and its copy are stepped and wrapped apart. They start equal in create and stay
    // so: from 1 both reach 2 and both return to 0.
    global.Control_Autosave += 1;
    Opcion += 1;
    if (Opcion >= Max_Opcion) Opcion = 0;
    menu_text = eng::string_upper(lang(label(Opcion)));
    if (global.Control_Autosave > 1) global.Control_Autosave = 0;
}

void obj_Menu_Nuevo_Autosave::fields(eng::Archive& a) {
    parent_Menu_Nuevo::fields(a);
    a("Opcion", Opcion)("Max_Opcion", Max_Opcion);
}

}  // namespace game
