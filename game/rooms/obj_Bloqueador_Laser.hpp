// A laser turret on a layout cell: a solid block that picks one of the four directions as it is made and
// again every 300 frames, burning a beam for the first 120 of them.
//
// Events, as the rest of the game relies on them:
//   alarm 0  a new direction, the timer again at 300
//   draw     the beam's work, also while paused: while the timer stands above 180, a beam from the centre
//            along Direccion (jittered by half a degree) to the first piece of the solid family within
//            600 px (none: no beam this frame); it hurts the player it crosses (1, the knock-back routine)
//            and breaks one breakable prop a frame (a pot's PotBreak first). Then the turret itself.
#pragma once
#include "objects.hpp"
#include "rooms/parent_Solid.hpp"

namespace game {

class obj_Bloqueador_Laser : public parent_Solid {
public:
    TOWER_OBJECT(obj_Bloqueador_Laser)
    void create() override;
    void alarmEvent(int n) override;
    void draw() override;
    void fields(eng::Archive& a) override;

    static constexpr double kCycle = 300, kQuietFrom = 180, kRange = 600;

    double Direccion = 0;  // the beam's direction: 0, 90, 180 or 270

private:
    void beam();
};

}  // namespace game
