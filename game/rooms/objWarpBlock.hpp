// A warp pad at a layout cell's centre: its frame is its identity (0 pairs with 1, 2 with 3); it sends what
// steps on it to its partner.
//
// Collision events with players, enemies (not while an enemy is in the air, height above 2), pickups and lit
// bombs (all alike): an instance on neither list is put on the partner pad and goes on both pads' lockout
// lists (`targets`); every pad of the room then plays the warp sound and restarts its 240-frame timer
// (alarm 0), whose end empties its list.
#pragma once
#include <vector>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objWarpBlock : public eng::Instance {
public:
    TOWER_OBJECT(objWarpBlock)
    void create() override;
    void alarmEvent(int n) override;
    void fields(eng::Archive& a) override;

    static constexpr double kLockout = 240;

    void onThing(eng::Instance& what);  // players, pickups, lit bombs
    void onEnemy(eng::Instance& enemy);

    // The frame of this pad's partner: 0 and 1, 2 and 3.
    double partner_frame() const;

    std::vector<double> targets;  // ids of the instances this pad ignores until its timer empties the list

private:
    bool locked_out(double id) const;
    void puffs();
};

}  // namespace game
