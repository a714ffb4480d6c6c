// The bouncer: the flyer of two kinds (Shiftslime 55, Clusterslime 56). It does not steer: it drifts
// diagonally by (`VX`, `VY`) unless the game is paused, each sign flipping when it is outside its fixed box
// (x 175 to 450, y 100 to 235), and wobbles as it is drawn (`Squish`, 4 degrees a drawn frame). Shots do
// not knock it back. On every death, whatever the cause, the Clusterslime explodes (and a host tells its
// guests) and the Shiftslime leaves a time-stop flash.
#pragma once
#include "enemies/enemy_flyer.hpp"

namespace game {

class obj_Bouncer : public EnemyFlyer {
public:
    TOWER_OBJECT(obj_Bouncer)

    void create() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    double VX = 0.5, VY = 0.5;
    double Squish = 0;

protected:
    void fly() override;
    void releases() override;
};

}  // namespace game
