#include "rooms/obj_Esquina.hpp"

#include "assets.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/tiles.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/room_shell.hpp"

namespace game {

void obj_Esquina::create() {
    const ShellLook look = shell_look();
    sprite_index = look.corner_sprite;
    image_index = 0;
    image_speed = 0;
    if (!player()) return;
    // The mirroring is in the chosen cell, so the tile goes in unscaled.
    eng::tile_add(spr::sprWallTiles, corner_column(image_xscale, image_yscale), look.tile_top, 24, 24, x - 12,
                  y - 12, kCornerTileDepth);
    eng::instance_destroy(this);
}

}  // namespace game
