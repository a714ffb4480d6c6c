/*
 * Starts a run in "Normal" mode; the mode is written before the room change so that it is set when
 * init_Game begins.
 */
#include "frontend/obj_Menu_ModoTorre_Play.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "frontend/road_art.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_ModoTorre_Play::obj_Menu_ModoTorre_Play() {
    sprite_index = road_spr::spr_Menu_Old_Button;
}

void obj_Menu_ModoTorre_Play::action() {
    global.Modo_Juego = "Normal";
    eng::room_goto(rm::init_Game);
}

std::string obj_Menu_ModoTorre_Play::label() const {
    return lang(75);
}

}  // namespace game
