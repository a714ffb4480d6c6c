// A musical block at a layout cell's centre: a solid block whose frame is its tone (0 to 3).
#pragma once
#include "objects.hpp"
#include "rooms/parent_Solid.hpp"

namespace game {

class obj_MusicalBlock : public parent_Solid {
public:
    TOWER_OBJECT(obj_MusicalBlock)
    void create() override;
    void fields(eng::Archive& a) override;

    double xscale = 1, yscale = 1;  // drawing scale: 1.25 as it sounds, easing back to 1
};

}  // namespace game
