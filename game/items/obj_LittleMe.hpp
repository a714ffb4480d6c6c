// A mini copy of the player (the items 280 to 284 and 296, one mini for each such item held): drawn at 0.75
// with the player's sprites in its item's look, it closes in behind the player to 8 + 8 x its place among
// the minis, and fires a standard shot of its kind when the player's fire events give it an order while its
// own cooldown is idle. The Little Rocketman adds a rocket instead while the player has none. A mini ends
// with its room; the player's room start makes the minis of the items still held.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_LittleMe : public eng::Instance {
public:
    TOWER_OBJECT(obj_LittleMe)

    static constexpr int kAlarmOrder = 0, kAlarmCooldown = 1;

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void fields(eng::Archive& a) override;

    double ID = -1;         // the item whose mini this is
    double shootRate = 60;  // frames between its shots
    std::string shootDirection;
    // The kind of its shots.
    double ghost_bullets = 0, pierce_bullets = 0, lazer = 0, shurikens = 0, rockets = 0;
    double spd = 3;  // cruise speed
    double pos = 0;  // its place among the minis when it was made (0 for the first)
};

}  // namespace game
