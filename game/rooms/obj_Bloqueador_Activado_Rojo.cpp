/*
 * Gives the shared switch block its red sprite and flatness test.
 */
#include "rooms/obj_Bloqueador_Activado_Rojo.hpp"

#include "assets.hpp"
#include "engine/core/types.hpp"

namespace game {

void obj_Bloqueador_Activado_Rojo::create() {
    start(spr::sprBloqueadorRojo, true);
}

// Reads the frame, not `Abierto`, so partly sunk blocks stay unflat.
bool obj_Bloqueador_Activado_Rojo::lies_flat() const {
    return eng::eq(image_index, 4);
}

}  // namespace game
