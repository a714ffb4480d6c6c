// A pit cell: solid scenery that the player's shots fly over and hover boots cross. One frame after its
// creation it joins its pit neighbours by choosing one of the nine frames of the pit look, and keeps it.
#pragma once
#include "rooms/parent_Solid.hpp"

namespace game {

class obj_Void : public parent_Solid {
public:
    TOWER_OBJECT(obj_Void)
    void create() override;
    void alarmEvent(int n) override;
};

}  // namespace game
