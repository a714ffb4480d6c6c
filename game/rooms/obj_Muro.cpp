#include "rooms/obj_Muro.hpp"

#include "assets.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/tiles.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/room_shell.hpp"

namespace game {

void obj_Muro::create() {
    const ShellLook look = shell_look();
    sprite_index = look.wall_sprite;
    image_index = 0;
    image_speed = 0;
    if (!player()) return;
    const double xs = image_xscale, ys = image_yscale;
    // Anchored where its scales put the tile's first corner, so a mirrored or stretched wall still covers
    // its own cells (the floor's scaled anchor).
    eng::tile_add(spr::sprWallTiles, wall_column(image_angle), look.tile_top, 24, 24, x - 12 * xs,
                  y - 12 * ys, kWallTileDepth, xs, ys);
    eng::instance_destroy(this);
}

}  // namespace game
