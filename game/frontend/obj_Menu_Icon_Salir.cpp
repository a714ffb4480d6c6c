/*
 * A still icon: the animation is stopped on frame 0 of its sprite.
 */
#include "frontend/obj_Menu_Icon_Salir.hpp"

#include "frontend/road_art.hpp"

namespace game {

obj_Menu_Icon_Salir::obj_Menu_Icon_Salir() {
    sprite_index = road_spr::spr_Menu_Icon_Salir;
}

void obj_Menu_Icon_Salir::create() {
    image_speed = 0;
    image_index = 0;
}

}  // namespace game
