// The totem (obj_Jugador_Totem_Vortex), left by the Totemic vortex active item: a carved post that fires a
// shot of the player's ammunition in a random direction every 15 frames, through a pause too. Without the
// player it falls silent for good. It has no end of its own and ends with its room.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Jugador_Totem_Vortex : public eng::Instance {
public:
    TOWER_OBJECT(obj_Jugador_Totem_Vortex)

    static constexpr int kAlarmFire = 0;

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
};

// A new totem at (x, y), or null while its type is not in the game.
obj_Jugador_Totem_Vortex* make_totem(double x, double y);

}  // namespace game
