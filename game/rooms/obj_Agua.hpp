// A water cell: solid scenery that the player's shots fly over. It wears the current floor type's water
// look; one frame after its creation, once every cell of the layout exists, it joins its water neighbours
// by choosing one of the nine frames of the look, and keeps it.
#pragma once
#include "rooms/parent_Solid.hpp"

namespace game {

class obj_Agua : public parent_Solid {
public:
    TOWER_OBJECT(obj_Agua)
    void create() override;
    void alarmEvent(int n) override;
};

}  // namespace game
