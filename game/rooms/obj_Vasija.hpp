// A pot: a breakable prop that moves itself from its layout cell's corner to the cell's centre, and one in
// twenty of which is a pot monster waiting for the player on the basement floors.
#pragma once
#include "objects.hpp"
#include "rooms/parent_Destruible.hpp"

namespace game {

class obj_Vasija : public parent_Destruible {
public:
    TOWER_OBJECT(obj_Vasija)
    void create() override;
    void fields(eng::Archive& a) override;

    double Posicion_i = 0, Posicion_j = 0;  // the floor cell it was made in
    double potMonster = 0;                  // 1: this pot is a pot monster
};

}  // namespace game
