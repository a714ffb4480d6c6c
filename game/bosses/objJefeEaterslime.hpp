// The Eater Slime (boss 26), a segmented snake boss: its head moves at (hSpeed, vSpeed), starting down and
// to the right at 1.5 px per axis, turned to its heading, and bounces off the walls by the engine's simple
// bounce; its segments swallow the player's shots while it lives (see snake_boss.hpp).
#pragma once
#include "bosses/snake_boss.hpp"
#include "objects.hpp"

namespace game {

class objJefeEaterslime : public SnakeBoss {
public:
    TOWER_OBJECT(objJefeEaterslime)
    static constexpr double kSpeed = 1.5;

    void create() override;
    void fields(eng::Archive& a) override;
    // Collision with a wall of the room shell or a door.
    void onWall(eng::Instance& wall);

    double hSpeed = kSpeed, vSpeed = kSpeed;

protected:
    void move() override;
    bool shields_segments() const override { return true; }
    BossSplash splash() const override { return BossSplash::Purple; }
};

}  // namespace game
