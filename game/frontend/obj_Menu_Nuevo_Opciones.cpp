/*
 * Goes to room_Opciones when the parent's fade-out has gone; the label is set after the parent's
 * create, which would clear it.
 */
#include "frontend/obj_Menu_Nuevo_Opciones.hpp"

#include "engine/core/api.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Opciones::obj_Menu_Nuevo_Opciones() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Opciones");
}

void obj_Menu_Nuevo_Opciones::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7003);
}

void obj_Menu_Nuevo_Opciones::MenuAction() {
    eng::room_goto(rm::room_Opciones);
}

}  // namespace game
