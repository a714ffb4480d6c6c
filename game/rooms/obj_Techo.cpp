/*
 * Takes the ceiling sprite from the room's shell look, held still.
 */
#include "rooms/obj_Techo.hpp"

#include "rooms/room_shell.hpp"

namespace game {

void obj_Techo::create() {
    sprite_index = shell_look().ceiling_sprite;
    image_index = 0;
    image_speed = 0;
}

}  // namespace game
