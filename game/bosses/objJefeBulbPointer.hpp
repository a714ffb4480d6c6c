// The Bulb Slime's aim pointer (object 96): it trails the player at 1 px per frame in front of nearly
// everything, with no wall test, while any Bulb Slime lives, and shows unless the first Bulb Slime wears
// its blue look. Every Bulb Slime aims its red bolts at the first pointer. It hurts nobody and takes no
// notice of the pause.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objJefeBulbPointer : public eng::Instance {
public:
    TOWER_OBJECT(objJefeBulbPointer)
    static constexpr double kDepth = -802, kTrail = 1;

    void create() override;
    void step() override;
};

}  // namespace game
