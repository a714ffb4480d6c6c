/*
 * A still icon: the animation is stopped and frame 1 of its sprite stays up.
 */
#include "frontend/obj_Menu_Icon_Editor.hpp"

#include "frontend/road_art.hpp"

namespace game {

obj_Menu_Icon_Editor::obj_Menu_Icon_Editor() {
    sprite_index = road_spr::spr_Menu_Icon_Editor;
}

void obj_Menu_Icon_Editor::create() {
    image_speed = 0;
    image_index = 1;
}

}  // namespace game
