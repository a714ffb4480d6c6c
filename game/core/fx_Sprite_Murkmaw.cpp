/*
 * Gives the decoration its sprite on construction and its animation speed on creation.
 */
#include "core/fx_Sprite_Murkmaw.hpp"

#include "assets.hpp"

namespace game {

fx_Sprite_Murkmaw::fx_Sprite_Murkmaw() {
    sprite_index = spr::sprMurkmawDecoration;
}

void fx_Sprite_Murkmaw::create() {
    image_speed = 0.3;
}

}  // namespace game
