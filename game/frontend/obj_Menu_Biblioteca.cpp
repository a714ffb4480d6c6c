/*
 * Gives the shared older button its target room and its label; OldMenuButton decides when action()
 * runs.
 */
#include "frontend/obj_Menu_Biblioteca.hpp"

#include "engine/core/api.hpp"
#include "frontend/road_art.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Biblioteca::obj_Menu_Biblioteca() {
    sprite_index = road_spr::spr_Menu_Old_Button;
}

void obj_Menu_Biblioteca::action() {
    eng::room_goto(rm::room_Biblioteca);
}

std::string obj_Menu_Biblioteca::label() const {
    return lang(3);
}

}  // namespace game
