/*
 * Starts the shared exit with a grace of 60 and leads to floor type 12, level 1.
 */
#include "dungeon/objPortalTeleport.hpp"

#include "dungeon/exit_art.hpp"
#include "dungeon/floor_advance.hpp"

namespace game {

void objPortalTeleport::create() {
    exit_create(kGrace);
    sprite_index = spr::sprPortalTeleport;
}

void objPortalTeleport::step() {
    exit_step(false);
}

void objPortalTeleport::advance() {
    dungeon_goto_level(12, 1);
}

}  // namespace game
