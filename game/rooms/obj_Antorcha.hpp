// A torch standing on a layout cell: a solid piece whose flame animates and whose glow, drawn over the cell's
// centre, flickers toward a target size drawn anew every 5 to 10 frames.
#pragma once
#include "objects.hpp"
#include "rooms/parent_Solid.hpp"

namespace game {

class obj_Antorcha : public parent_Solid {
public:
    TOWER_OBJECT(obj_Antorcha)
    void create() override;
    void alarmEvent(int n) override;
    void draw() override;
    void fields(eng::Archive& a) override;

    double target = 1;  // the glow's scale it moves toward, in [0.8, 1.2)
    double factor = 1;  // the glow's scale now
};

}  // namespace game
