/*
 * Calls new_game() before asking for init_Game, so the per-run state is renewed before the next
 * room starts; both wait for the parent's fade-out.
 */
#include "frontend/obj_Nuevo_Menu_GameOver_Play.hpp"

#include "core/boot.hpp"
#include "engine/core/api.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Nuevo_Menu_GameOver_Play::obj_Nuevo_Menu_GameOver_Play() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Play");
}

void obj_Nuevo_Menu_GameOver_Play::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(1);
}

void obj_Nuevo_Menu_GameOver_Play::MenuAction() {
    new_game();
    eng::room_goto(rm::init_Game);
}

}  // namespace game
