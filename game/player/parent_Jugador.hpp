// Any player: the local hero, a local co-op companion or the remote co-op player's avatar. It has no
// behaviour of its own; code that means "whichever player" addresses this type.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class parent_Jugador : public eng::Instance {
public:
    TOWER_OBJECT(parent_Jugador)
};

}  // namespace game
