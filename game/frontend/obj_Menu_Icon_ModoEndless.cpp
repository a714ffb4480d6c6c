/*
 * An animated icon: a speed of 0.25 shows a new frame every four steps.
 */
#include "frontend/obj_Menu_Icon_ModoEndless.hpp"

#include "frontend/road_art.hpp"

namespace game {

obj_Menu_Icon_ModoEndless::obj_Menu_Icon_ModoEndless() {
    sprite_index = road_spr::spr_Menu_Icon_ModoEndless;
}

void obj_Menu_Icon_ModoEndless::create() {
    image_speed = 0.25;
}

}  // namespace game
