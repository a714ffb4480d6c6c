/*
 * Starts a run in "Arcade" mode, written to the global before the change to init_Game so that the
 * room finds it set.
 */
#include "frontend/obj_Menu_Modo_Arcade.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "frontend/road_art.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Modo_Arcade::obj_Menu_Modo_Arcade() {
    sprite_index = road_spr::spr_Menu_Old_Button;
}

void obj_Menu_Modo_Arcade::action() {
    global.Modo_Juego = "Arcade";
    eng::room_goto(rm::init_Game);
}

std::string obj_Menu_Modo_Arcade::label() const {
    return lang(77);
}

}  // namespace game
