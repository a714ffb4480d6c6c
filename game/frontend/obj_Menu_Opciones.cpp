/*
 * Goes to room_Opciones from the base's step. The sprite is not drawn here; its width serves to
 * centre the label.
 */
#include "frontend/obj_Menu_Opciones.hpp"

#include "engine/core/api.hpp"
#include "frontend/road_art.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Opciones::obj_Menu_Opciones() {
    sprite_index = road_spr::spr_Menu_Old_Button;
}

void obj_Menu_Opciones::action() {
    eng::room_goto(rm::room_Opciones);
}

std::string obj_Menu_Opciones::label() const {
    return lang(4);
}

}  // namespace game
