/*
 * Ends the program from the parent's delayed action, after the fade-out.
 */
#include "frontend/obj_Menu_Nuevo_Exit.hpp"

#include "engine/core/api.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Exit::obj_Menu_Nuevo_Exit() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Exit");
}

void obj_Menu_Nuevo_Exit::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7006);
    // Set after the parent's create, which leaves frame 0.
    image_index = 1;
}

void obj_Menu_Nuevo_Exit::MenuAction() {
    eng::game_end();
}

}  // namespace game
