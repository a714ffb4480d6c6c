/*
 * Picks the stairs' sprite by floor type and leaves the rest to the shared exit code.
 */
#include "dungeon/obj_Escaleras.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "dungeon/exit_art.hpp"
#include "dungeon/floor_advance.hpp"

namespace game {

void obj_Escaleras::create() {
    exit_create(kGrace);
    const double t = global.Mapa_Tipo;
    // Type 5 gives sprStairs, 6 to 10 sprStairsDown, 11 and up sprStairsPortal.
    sprite_index = t >= 11 ? spr::sprStairsPortal : t >= 6 ? spr::sprStairsDown : spr::sprStairs;
}

void obj_Escaleras::step() {
    const double t = global.Mapa_Tipo;
    if (eng::eq(t, 12) || eng::eq(t, 13) || t >= 14) return;
    exit_step(true);
}

void obj_Escaleras::advance() {
    dungeon_next_level();
}

}  // namespace game
