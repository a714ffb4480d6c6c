/*
 * Sets the normal mode and opens the challenge select; which challenge is played is settled there,
 * by the Play button's release.
 */
#include "frontend/obj_Menu_Nuevo_Challenges.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Challenges::obj_Menu_Nuevo_Challenges() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Challenges");
}

void obj_Menu_Nuevo_Challenges::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7001);
}

void obj_Menu_Nuevo_Challenges::MenuAction() {
    global.Modo_Juego = "Normal";
    // Drops a "Daily" left by the daily-run button.
    global.Modo_Sub_Juego.clear();
    eng::room_goto(rm::room_Challenge_Select);
}

}  // namespace game
