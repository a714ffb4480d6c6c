// The decoy (obj_Dummy, object 54): a still straw figure that draws the ordinary enemies away from the
// players for 250 frames of unpaused play (they go for the earliest-made decoy), then goes up in four puffs
// of smoke. Made by the Dummy active item at the user, and by pet 93 and two pet bonuses when the player is
// hurt; the run's end, the pause menu's restart and exit and a floor change without network sweep decoys
// away. It ends with its room.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Dummy : public eng::Instance {
public:
    TOWER_OBJECT(obj_Dummy)

    static constexpr int kAlarmLife = 0;

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void destroy() override;
};

// A new decoy at (x, y), or null while its type is not in the game.
obj_Dummy* make_decoy(double x, double y);

}  // namespace game
