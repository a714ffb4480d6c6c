// The chaos zone (obj_Jugador_Chaos_Zone), left by the Chaos zone active item: a cyan disc of 64 px radius.
// A player shot made within 64 px of it (box to box), and the static orb and the soul at each of their
// steps, get a flat extra damage My_Fuerza of exactly 1. It has no end of its own and ends with its room.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Jugador_Chaos_Zone : public eng::Instance {
public:
    TOWER_OBJECT(obj_Jugador_Chaos_Zone)

    static constexpr double kRadius = 64;

    void create() override;
    void draw() override;
};

// A new chaos zone at (x, y), or null while its type is not in the game.
obj_Jugador_Chaos_Zone* make_chaos_zone(double x, double y);

}  // namespace game
