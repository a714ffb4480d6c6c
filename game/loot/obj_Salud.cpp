/*
 * Passing true lets create_heart swap this heart for a half one.
 */
#include "loot/obj_Salud.hpp"

#include "assets.hpp"

namespace game {

void obj_Salud::create() {
    sprite_index = spr::sprSalud;
    create_heart(true);
}

}  // namespace game
