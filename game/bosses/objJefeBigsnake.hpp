// The Big Snake (boss 25), a segmented snake boss: its head turns toward the player by 1.25 degrees a frame,
// comparing heading and direction as numbers (so from 350 toward 10 it turns back through 180), moves 1.5
// px a frame through walls and blocks, and re-aims at once when it leaves view 0 (see snake_boss.hpp).
#pragma once
#include "bosses/snake_boss.hpp"
#include "objects.hpp"

namespace game {

class objJefeBigsnake : public SnakeBoss {
public:
    TOWER_OBJECT(objJefeBigsnake)
    static constexpr double kTurn = 1.25, kSpeed = 1.5;

    void create() override;
    void outsideView0() override;
    void fields(eng::Archive& a) override;

    double Angle = 0, AngleSPD = kTurn, SPD = kSpeed;

    // One frame of steering toward the direction `a` in [0, 360).
    void steer(double a);

protected:
    void move() override;
    BossSplash splash() const override { return BossSplash::Green; }
};

}  // namespace game
