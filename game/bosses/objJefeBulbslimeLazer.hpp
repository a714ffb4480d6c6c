// The Bulb Slime's laser bolt (object 97): it flies at 4 px per frame along the direction its maker sets,
// through walls and past the room's edge, at full strength for 60 frames and then fading over 10 more.
// The player's side judges its touch: harmless in its first frame (alarm 1), nothing under fire protection,
// else one heart; a hit does not stop it. It takes no notice of the pause.
//
// Events:
//   create      still frame (the maker picks it), alarm 0 = 60, alarm 1 = 1, the laser sound restarted
//   alarmEvent  0: it starts fading
//   step        while fading, its alpha falls by 0.1; gone at 0
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objJefeBulbslimeLazer : public eng::Instance {
public:
    TOWER_OBJECT(objJefeBulbslimeLazer)
    static constexpr int kBlue = 0, kRed = 1;  // frames
    static constexpr double kSpeed = 4, kFullStrength = 60;

    void create() override;
    void alarmEvent(int n) override;
    void step() override;
    void fields(eng::Archive& a) override;

    double disappear = 0;
};

}  // namespace game
