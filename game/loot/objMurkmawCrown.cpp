/*
 * Uses sprite_index as its state: on_touch() advances the run only while the dark sprite is set.
 */
#include "loot/objMurkmawCrown.hpp"

#include "assets.hpp"
#include "dungeon/floor_advance.hpp"

namespace game {

objMurkmawCrown::objMurkmawCrown() {
    sprite_index = spr::sprMurkmawCrown;
}

void objMurkmawCrown::on_touch() {
    if (sprite_index == spr::sprMurkmawDarkCrown) dungeon_next_level();
}

}  // namespace game
