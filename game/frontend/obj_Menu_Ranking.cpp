/*
 * Goes to room_Ranking from the base's step. The sprite is not drawn here; its width serves to
 * centre the label.
 */
#include "frontend/obj_Menu_Ranking.hpp"

#include "engine/core/api.hpp"
#include "frontend/road_art.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Ranking::obj_Menu_Ranking() {
    sprite_index = road_spr::spr_Menu_Old_Button;
}

void obj_Menu_Ranking::action() {
    eng::room_goto(rm::room_Ranking);
}

std::string obj_Menu_Ranking::label() const {
    return lang(2);
}

}  // namespace game
