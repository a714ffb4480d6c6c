// An experience orb: it springs away from the player, turns, homes in on a player and gives its worth in
// experience when touched. Orbs still flying when the room is left are credited all the same. Orbs are not
// pickups (no hop, no delay, no room memory, no co-op message) and take no notice of the pause flag.
//
// Events, as the rest of the game relies on them:
//   create      value 1 (a creator sets it right after); removes itself when there is no local player
//   step        slows to a stop, then homes in on its target, speeding up toward 4 pixels per frame
//   roomEnd     credited at once to the local player (without the pet's bonus)
//   collisions  any player character: removed and credited
//   draw        its sprite, except in the boss introduction room
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objExperienceOrb : public eng::Instance {
public:
    TOWER_OBJECT(objExperienceOrb)

    static constexpr double ITEM_TURBO_MODE = 221;
    static constexpr double PET_GHOST_MURKMAW = 51;

    void create() override;
    void step() override;
    void roomEnd() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    void onPlayer(eng::Instance& who);

    double value = 1;  // the experience it gives

private:
    // The credit to the local player, flashing `flasher`; the pet's bonus and the burst only on a touch.
    void credit(eng::Instance& flasher, bool touched);
};

}  // namespace game
