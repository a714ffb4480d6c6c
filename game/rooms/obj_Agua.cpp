/*
 * Takes its sprite from the current floor type's map entry and leaves the joining of neighbours to
 * alarm 0.
 */
#include "rooms/obj_Agua.hpp"

#include "core/globals.hpp"
#include "dungeon/map_catalogue.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_Agua::create() {
    eng::Value look = get_map(global.Mapa_Tipo, MAP_AGUA);
    // An entry that is not a number gives -1.
    sprite_index = look.is_number() ? int(look.num()) : -1;
    start_body_cell(*this);
}

void obj_Agua::alarmEvent(int n) {
    if (n == 0) join_body_cell(*this);
}

}  // namespace game
