/*
 * Copies the standing sprite from the first player instance; without a player, sprite_index stays
 * as it was.
 */
#include "dungeon/transicion_Jugador.hpp"

#include "engine/core/api.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void transicion_Jugador::create() {
    if (auto* p = eng::as<obj_Jugador>(eng::instance_find(obj::obj_Jugador, 0)))
        sprite_index = int(p->spr_Parado_Abajo);
    image_speed = 0.2;
}

}  // namespace game
