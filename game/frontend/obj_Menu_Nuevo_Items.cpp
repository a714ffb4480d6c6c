/*
 * Goes to room_Biblioteca when the parent's fade-out has gone; the label follows the parent's
 * create, which would clear it.
 */
#include "frontend/obj_Menu_Nuevo_Items.hpp"

#include "engine/core/api.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Items::obj_Menu_Nuevo_Items() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Items");
}

void obj_Menu_Nuevo_Items::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7002);
}

void obj_Menu_Nuevo_Items::MenuAction() {
    eng::room_goto(rm::room_Biblioteca);
}

}  // namespace game
