// Rocks on a layout cell: a solid breakable prop on one random frame of its look, at its cell's corner, which
// the room memory matches exactly. Shots stop at them.
#pragma once
#include "objects.hpp"
#include "rooms/parent_Solid.hpp"

namespace game {

class obj_Rocas : public parent_Solid {
public:
    TOWER_OBJECT(obj_Rocas)
    void create() override;
    // Broken during play (not removed with the room): its record, and after the grace its drop, debris and
    // sound.
    void destroy() override;
    void fields(eng::Archive& a) override;

    double Posicion_i = 0, Posicion_j = 0;  // the floor cell it was made in
};

}  // namespace game
