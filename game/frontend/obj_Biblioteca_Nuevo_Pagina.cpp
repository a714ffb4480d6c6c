/*
 * A release and both wheel directions go through one helper, which finds the current catalogue
 * screen and turns it by +1 or -1. If there is no such screen, the input has no effect. The button
 * itself keeps no page number.
 */
#include "frontend/obj_Biblioteca_Nuevo_Pagina.hpp"

#include "core/globals.hpp"
#include "frontend/catalogue_screen.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {
void turn(int by) {
    if (CatalogueScreen* screen = catalogue_screen()) screen->turn_page(by);
}
}  // namespace

obj_Biblioteca_Nuevo_Pagina::obj_Biblioteca_Nuevo_Pagina() {
    sprite_index = menu_sprite("spr_Biblioteca_Nuevo_Pagina");
}

void obj_Biblioteca_Nuevo_Pagina::create() {
    parent_Menu_Nuevo::create();
    global.Modo_Dificultad = "Normal";
    menu_text = lang(78);
}

void obj_Biblioteca_Nuevo_Pagina::leftReleased() {
    turn(1);
}
void obj_Biblioteca_Nuevo_Pagina::mouseWheelUp() {
    turn(1);
}
void obj_Biblioteca_Nuevo_Pagina::mouseWheelDown() {
    turn(-1);
}

}  // namespace game
