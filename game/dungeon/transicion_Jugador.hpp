// The player's portrait in the boss introduction room: the character standing, facing down.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class transicion_Jugador : public eng::Instance {
public:
    TOWER_OBJECT(transicion_Jugador)
    void create() override;
};

}  // namespace game
