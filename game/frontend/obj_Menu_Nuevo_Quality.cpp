/*
 * Cycles global.Quality and keeps the label and the picture in step with it.
 */
#include "frontend/obj_Menu_Nuevo_Quality.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {
int label(double level) {
    const int texts[3] = {7016, 7017, 7018};
    // The clamp keeps a level outside 0 to 2 from indexing past the three texts.
    return texts[int(eng::clamp(level, 0, 2))];
}
}  // namespace

obj_Menu_Nuevo_Quality::obj_Menu_Nuevo_Quality() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Quality");
}

void obj_Menu_Nuevo_Quality::create() {
    parent_Menu_Nuevo::create();
    Opcion = global.Quality;
    Max_Opcion = 3;
    image_index = 2 * eng::clamp(Opcion, 0, 2);
    menu_text = lang(label(Opcion));
}

void obj_Menu_Nuevo_Quality::mouseEnter() {
    image_index = 2 * eng::clamp(Opcion, 0, 2) + 1;
}
void obj_Menu_Nuevo_Quality::mouseLeave() {
    image_index = 2 * eng::clamp(Opcion, 0, 2);
}

// Replaces the parent's release, so click() does not run. From level 2, Opcion reaches 3, wraps to
// 0 and shows frame 1.
void obj_Menu_Nuevo_Quality::leftReleased() {
    Opcion += 1;
    if (Opcion >= Max_Opcion) Opcion = 0;
    global.Quality = Opcion;
    // Upper-cased here because the parent's step does it once, for the first label.
    menu_text = eng::string_upper(lang(label(Opcion)));
    image_index = 2 * Opcion + 1;
}

void obj_Menu_Nuevo_Quality::fields(eng::Archive& a) {
    parent_Menu_Nuevo::fields(a);
    a("Opcion", Opcion)("Max_Opcion", Max_Opcion);
}

}  // namespace game
