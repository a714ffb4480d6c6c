// The mini beam fxMiniLazer: a short beam drawn from one point to another where an item's lightning strikes
// (Coil Lazers, Electrify, the Fly Eye pet). It deals no damage; it fades over 10 frames in front of
// everything, with the laser's hum an octave up.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fxMiniLazer : public eng::Instance {
public:
    TOWER_OBJECT(fxMiniLazer)

    void create() override;
    void alarmEvent(int n) override;
    void draw() override;
    void fields(eng::Archive& a) override;

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double voice = -1;  // the hum it plays
};

// A mini beam from (x1, y1) to (x2, y2); answers it, or null while its type is not in the game.
eng::Instance* create_mini_lazer(double x1, double y1, double x2, double y2);

}  // namespace game
