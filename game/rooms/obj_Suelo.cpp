#include "rooms/obj_Suelo.hpp"

#include <algorithm>

#include "assets.hpp"
#include "core/globals.hpp"
#include "dungeon/map_catalogue.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/gfx/tiles.hpp"
#include "rooms/room_shell.hpp"

namespace game {

void obj_Suelo::create() {
    // The variant is drawn in every room, also where the floor is one fixed cell, so every floor object
    // takes one draw of the generator.
    eng::Value suelo = get_map(global.Mapa_Tipo, MAP_SUELO);
    const int variants = suelo.is_number() ? eng::sprite_get_number(int(suelo.num())) : 0;
    const double v = eng::irandom(std::max(0, variants - 1));
    const FloorStamp s = floor_stamp(v);
    const double xs = image_xscale, ys = image_yscale;
    const double left = s.fixed ? x - 12 : x - 12 * xs;
    const double top = s.fixed ? y - 12 : y - 12 * ys;
    eng::tile_add(spr::sprFloorTiles, s.left, s.top, 24, 24, left, top, kFloorTileDepth, xs, ys);
    eng::instance_destroy(this);
}

}  // namespace game
