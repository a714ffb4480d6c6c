/*
 * Goes to room_Modos_Juego when the parent's fade-out has gone; the label follows the parent's
 * create, which would clear it.
 */
#include "frontend/obj_Menu_Nuevo_Play.hpp"

#include "engine/core/api.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Play::obj_Menu_Nuevo_Play() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Play");
}

void obj_Menu_Nuevo_Play::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7000);
}

void obj_Menu_Nuevo_Play::MenuAction() {
    eng::room_goto(rm::room_Modos_Juego);
}

}  // namespace game
