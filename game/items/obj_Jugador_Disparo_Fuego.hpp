// The fire spawner: one frame after it is made (its maker may set `dir` and the engine velocity meanwhile)
// it becomes a standard shot with Fire set (4.5 times the damage and the flame look), flying at
// (hspeed cos dir, -vspeed sin dir); a spawner without velocity leaves a standing fire. Item 276 triples
// the shot's range.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Jugador_Disparo_Fuego : public eng::Instance {
public:
    TOWER_OBJECT(obj_Jugador_Disparo_Fuego)

    void create() override;
    void alarmEvent(int n) override;
    void draw() override {}
    void fields(eng::Archive& a) override;

    double dir = 0;
};

// A fire spawner at (x, y); answers it, or null while its type is not in the game.
eng::Instance* create_fire_shot(double x, double y);

}  // namespace game
