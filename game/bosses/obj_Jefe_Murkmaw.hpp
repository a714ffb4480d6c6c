// The tower's ruler Murkmaw (boss 99 on floor type 6; without its crown, boss 100, the Basement Party on
// floor type 11). It opens with a random sub-boss at half strength, walks slowly while anything else lives,
// dashes once alone or below 500 hit points, and calls Charge Slimes below 250.
#pragma once
#include "bosses/murkmaw_king.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_Murkmaw : public MurkmawKing {
public:
    TOWER_OBJECT(obj_Jefe_Murkmaw)
};

}  // namespace game
