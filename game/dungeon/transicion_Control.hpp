// The boss introduction's controller. At its room start it hides the run's controllers and the player,
// starts its 200-frame timer, silences every sound and starts the boss music; when the timer runs out it
// fades out, and once the fade-out is over it goes to the arena of the floor's boss. Its room end shows
// what it hid. Input changes nothing: the sequence always takes its full time.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class transicion_Control : public eng::Instance {
public:
    TOWER_OBJECT(transicion_Control)
    static constexpr double kFrames = 200;
    static constexpr int kTimer = 0;

    void roomStart() override;
    void alarmEvent(int n) override;
    void step() override;
    void roomEnd() override;
    void fields(eng::Archive& a) override;

    double timer_over = 0;  // 1 once the 200 frames have run out

    // The music of a boss id on a floor type (-1: none).
    static int boss_music(double boss, double floor_type);
    // The arena of a boss id on a floor type.
    static int arena(double boss, double floor_type);
};

}  // namespace game
