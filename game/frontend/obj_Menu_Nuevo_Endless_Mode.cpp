/*
 * Sets the run's mode to "Endless" and empties its sub-mode before asking for the endless screen.
 * The label is set after the parent's create, because that one clears menu_text.
 */
#include "frontend/obj_Menu_Nuevo_Endless_Mode.hpp"

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "frontend/road_art.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Endless_Mode::obj_Menu_Nuevo_Endless_Mode() {
    sprite_index = road_spr::spr_Menu_Nuevo_Endless;
}

void obj_Menu_Nuevo_Endless_Mode::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7009);
}

void obj_Menu_Nuevo_Endless_Mode::MenuAction() {
    global.Modo_Juego = "Endless";
    global.Modo_Sub_Juego.clear();
    eng::room_goto(rm::room_Endless_Mode);
}

}  // namespace game
