/*
 * A still icon: with the animation stopped, frame 2 of its sprite stays up.
 */
#include "frontend/obj_Menu_Icon_ModoArcade.hpp"

#include "frontend/road_art.hpp"

namespace game {

obj_Menu_Icon_ModoArcade::obj_Menu_Icon_ModoArcade() {
    sprite_index = road_spr::spr_Menu_Icon_ModoArcade;
}

void obj_Menu_Icon_ModoArcade::create() {
    image_speed = 0;
    image_index = 2;
}

}  // namespace game
