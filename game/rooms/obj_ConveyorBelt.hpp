// A conveyor belt at a layout cell's centre: it carries what stands on it along its drawing angle (0 right,
// 90 up, 180 left, 270 down), which the layout cell turns it to.
//
// Collision events with players, enemies, pickups and lit bombs (all alike): each frame of contact the
// touching instance is put 0.5 px further along the belt, unless that spot overlaps a solid instance; no
// carrying during the sliding room transition, and no player rides while obj_Jugador flies. The touching
// instance's own speed is left as it was.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_ConveyorBelt : public eng::Instance {
public:
    TOWER_OBJECT(obj_ConveyorBelt)
    void create() override;

    static constexpr double kSpeed = 0.5;

    void onPlayer(eng::Instance& who);
    void onThing(eng::Instance& what);  // enemies, pickups, lit bombs
};

}  // namespace game
