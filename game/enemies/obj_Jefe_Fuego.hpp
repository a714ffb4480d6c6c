// A flame thrown by the fire-casting bosses and the fire action slimes: it flies along its heading, turning
// for its first 120 frames, until it leaves the room (or its `life` runs out when its maker set one). It
// keeps flying while the game is paused; the player's side decides what its touch costs.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_Fuego : public eng::Instance {
public:
    TOWER_OBJECT(obj_Jefe_Fuego)

    void create() override;
    void step() override;
    void outsideRoom() override;
    void fields(eng::Archive& a) override;

    static constexpr int kAlarmTurning = 0;

    double Velocidad = 2, Velocidad_Direction = 0, Direction = 0;
    double Fuerza = 1;  // what a touch costs a local co-op companion
    double life = -1;   // frames left, -1 no limit
    std::string netid;
};

}  // namespace game
