/*
 * Goes to room_Title from the base's step. The sprite is not drawn here; its width serves to
 * centre the label.
 */
#include "frontend/obj_Menu_Volver_Menu.hpp"

#include "engine/core/api.hpp"
#include "frontend/road_art.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Volver_Menu::obj_Menu_Volver_Menu() {
    sprite_index = road_spr::spr_Menu_Old_Button;
}

void obj_Menu_Volver_Menu::action() {
    eng::room_goto(rm::room_Title);
}

std::string obj_Menu_Volver_Menu::label() const {
    return lang(5);
}

}  // namespace game
