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
    // The end of the appearing animation (sprBlockMonsterAppears, set by a shot) lets the block monster out
    // at the cell's centre and removes the block; the end of any other animation does nothing.
    void animationEnd() override;
    void fields(eng::Archive& a) override;

    static constexpr double ENEMY_BLOCK_MONSTER = 27;

    double Spawnable = 0;  // 1: the block hides a block monster
};

}  // namespace game
