// A plain block of a room's design: a solid piece, faint (opacity 0.2), that stops movement where the shell's
// walls stand.
#pragma once
#include "objects.hpp"
#include "rooms/parent_Solid.hpp"

namespace game {

class obj_Block : public parent_Solid {
public:
    TOWER_OBJECT(obj_Block)
    void create() override;
};

}  // namespace game
