/*
 * Supplies the target room, room_Modos_Juego, and the label; the press itself is left to
 * OldMenuButton.
 */
#include "frontend/obj_Menu_Modos.hpp"

#include "engine/core/api.hpp"
#include "frontend/road_art.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Modos::obj_Menu_Modos() {
    sprite_index = road_spr::spr_Menu_Old_Button;
}

void obj_Menu_Modos::action() {
    eng::room_goto(rm::room_Modos_Juego);
}

std::string obj_Menu_Modos::label() const {
    return lang(1);
}

}  // namespace game
