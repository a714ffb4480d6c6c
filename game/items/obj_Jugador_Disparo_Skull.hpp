// The flying skull of item 349, made by the fire inputs in place of a shot: it bursts backward from the
// player, then homes on an enemy and turns into a shot of the player's ammunition where it touches one. It
// ends when no enemy is left, with the room, and is not drawn in the boss introduction room. It does not
// look at the pause flag.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Jugador_Disparo_Skull : public eng::Instance {
public:
    TOWER_OBJECT(obj_Jugador_Disparo_Skull)

    void create() override;
    void step() override;
    void draw() override;
    void roomEnd() override;
    void fields(eng::Archive& a) override;

    double target = eng::noone;
};

}  // namespace game
