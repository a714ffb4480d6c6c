// A bone pile on a layout cell: the rocks' twin (a solid breakable prop on a random frame, at its cell's
// corner). Shots stop at it.
#pragma once
#include "objects.hpp"
#include "rooms/parent_Solid.hpp"

namespace game {

class obj_Skeletons : public parent_Solid {
public:
    TOWER_OBJECT(obj_Skeletons)
    void create() override;
    // Broken during play (not removed with the room): its record, and after the grace its drop, debris and
    // sound.
    void destroy() override;
    void fields(eng::Archive& a) override;

    double Posicion_i = 0, Posicion_j = 0;  // the floor cell it was made in
};

}  // namespace game
