// One of the player's homing rockets. spawn_rocket makes them at the player; their flight is their own.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Jugador_Rocket : public eng::Instance {
public:
    TOWER_OBJECT(obj_Jugador_Rocket)
};

}  // namespace game
