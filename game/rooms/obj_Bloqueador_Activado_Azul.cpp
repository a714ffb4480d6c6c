/*
 * Gives the shared switch block its blue sprite and flatness test.
 */
#include "rooms/obj_Bloqueador_Activado_Azul.hpp"

#include "assets.hpp"
#include "engine/core/types.hpp"

namespace game {

void obj_Bloqueador_Activado_Azul::create() {
    start(spr::sprBloqueadorAzul, false);
}

// Any `Abierto` other than 1 counts as flat.
bool obj_Bloqueador_Activado_Azul::lies_flat() const {
    return !eng::eq(Abierto, 1);
}

}  // namespace game
