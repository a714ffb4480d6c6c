// A skull flame shooter: a solid skull facing one of four directions (dir 0 down, 1 right, 2 left, 3 up) that
// charges, spits a fireball and rests. It draws a facing of its own as it is made; a layout cell gives it the
// cell's facing.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objSkullFlame : public eng::Instance {
public:
    TOWER_OBJECT(objSkullFlame)
    void create() override;
    void fields(eng::Archive& a) override;

    double dir = 0;
};

}  // namespace game
