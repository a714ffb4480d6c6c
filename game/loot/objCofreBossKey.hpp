// The boss-key challenge of the mini-boss room. It does all its work in its creation, then removes itself:
// unless the key is already won (held, or lying in the room) or another marker got there first, it sets
// off an ambush at the room's spawn markers, makes the floor's mini-boss drawn from the run's mini-boss
// pool at its own position, and shuts the doors. The fight is then the room's own.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objCofreBossKey : public eng::Instance {
public:
    TOWER_OBJECT(objCofreBossKey)
    static constexpr double kAmbushChance = 20;  // percent, per spawn marker
    static constexpr double kAmbushLastId = 20;  // ambushers are enemies 0 to 20

    void create() override;

    // The run's mini-boss pool of the current floor type: the tower's up to type 6, the basement's above.
    static std::string& mini_boss_pool();
};

}  // namespace game
