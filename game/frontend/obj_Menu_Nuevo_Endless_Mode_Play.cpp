/*
 * Writes the mode "Endless" again before the character select, so the run does not depend on the
 * screen before it having set it; Modo_Sub_Juego is left as it stands.
 */
#include "frontend/obj_Menu_Nuevo_Endless_Mode_Play.hpp"

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "frontend/road_art.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Endless_Mode_Play::obj_Menu_Nuevo_Endless_Mode_Play() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Play");
}

void obj_Menu_Nuevo_Endless_Mode_Play::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(1);
}

void obj_Menu_Nuevo_Endless_Mode_Play::MenuAction() {
    global.Modo_Juego = "Endless";
    eng::room_goto(rm::room_Character_Select);
}

}  // namespace game
