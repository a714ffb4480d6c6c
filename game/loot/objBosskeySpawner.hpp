// The key dropper of the mini-boss room, made at the mini-boss's death with the boss-key jingle: once the
// jingle has stopped it lays the boss key at (310, 167) and removes itself. While it exists the doors stay
// shut.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objBosskeySpawner : public eng::Instance {
public:
    TOWER_OBJECT(objBosskeySpawner)
    static constexpr double kKeyX = 310, kKeyY = 167;

    void step() override;
};

}  // namespace game
