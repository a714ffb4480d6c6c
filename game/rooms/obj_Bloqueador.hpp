// A block of a layout cell: a solid obstacle that, drawn at its creation, may hide a block monster (woken by
// shots from floor type 7 on).
#pragma once
#include "objects.hpp"
#include "rooms/parent_Solid.hpp"

namespace game {

class obj_Bloqueador : public parent_Solid {
public:
    TOWER_OBJECT(obj_Bloqueador)
    void create() override;
    void fields(eng::Archive& a) override;

    double Spawnable = 0;  // 1: the block hides a block monster
};

}  // namespace game
