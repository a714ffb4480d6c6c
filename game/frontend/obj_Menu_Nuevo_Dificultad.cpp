/*
 * Turns the run difficulty and keeps four things in step with it: the global, the label, the
 * sprite frame and the endless panel.
 */
#include "frontend/obj_Menu_Nuevo_Dificultad.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "frontend/obj_Menu_Nuevo_Endless_Info.hpp"
#include "frontend/road_art.hpp"
#include "frontend/run_setup.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Dificultad::obj_Menu_Nuevo_Dificultad() {
    sprite_index = road_spr::spr_Menu_Nuevo_Dificultad;
}

void obj_Menu_Nuevo_Dificultad::create() {
    parent_Menu_Nuevo::create();
    Opcion = 0;
    Max_Opcion = 3;
    global.Modo_Dificultad = difficulty_name(0);
    menu_text = lang(difficulty_label_text(0));
}

void obj_Menu_Nuevo_Dificultad::mouseEnter() {
    // Difficulty 1 shows frame 2 when idle and frame 3 under the pointer.
    image_index = 2 * Opcion + 1;
}
void obj_Menu_Nuevo_Dificultad::mouseLeave() {
    image_index = 2 * Opcion;
}

void obj_Menu_Nuevo_Dificultad::leftReleased() {
    Opcion += 1;
    // Wraps before the option is used, so the name and label lookups get 0 to 2.
    if (Opcion >= Max_Opcion) Opcion = 0;
    const int option = int(Opcion);
    menu_text = lang(difficulty_label_text(option));
    global.Modo_Dificultad = difficulty_name(option);
    // The panel's create reads Modo_Dificultad, so the global must be written before this.
    eng::world().with<obj_Menu_Nuevo_Endless_Info>(
        [](obj_Menu_Nuevo_Endless_Info& panel) { panel.create(); });
    // The release happens under the pointer, so the new difficulty shows its highlighted frame.
    image_index = 1 + 2 * Opcion;
}

void obj_Menu_Nuevo_Dificultad::fields(eng::Archive& a) {
    parent_Menu_Nuevo::fields(a);
    a("Opcion", Opcion)("Max_Opcion", Max_Opcion);
}

}  // namespace game
