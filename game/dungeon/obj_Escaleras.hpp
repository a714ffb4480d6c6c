// The stairs of the boss rooms: they lead to the next floor once the room is clear. On the Portal and
// Dark floors and from the inside of the mimic on they never appear.
#pragma once
#include "dungeon/floor_exit.hpp"
#include "objects.hpp"

namespace game {

class obj_Escaleras : public FloorExit {
public:
    TOWER_OBJECT(obj_Escaleras)
    static constexpr double kGrace = 120;

    // Hidden, grace timer 120, the look of the floor type.
    void create() override;
    // Nothing on floor types 12, 13 and from 14 up; else the exits' show, arm and warp, with the boss
    // reward pedestal.
    void step() override;

protected:
    void advance() override;
};

}  // namespace game
