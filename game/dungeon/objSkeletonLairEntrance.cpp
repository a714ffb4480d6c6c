/*
 * Sets up the shared exit with a grace of 60 and its own sprite, and leads to floor type 15, level
 * 1.
 */
#include "dungeon/objSkeletonLairEntrance.hpp"

#include "dungeon/exit_art.hpp"
#include "dungeon/floor_advance.hpp"

namespace game {

void objSkeletonLairEntrance::create() {
    exit_create(kGrace);
    sprite_index = spr::sprSkeletonLairEntrance;
}

void objSkeletonLairEntrance::step() {
    exit_step(false);
}

void objSkeletonLairEntrance::advance() {
    dungeon_goto_level(15, 1);
}

}  // namespace game
