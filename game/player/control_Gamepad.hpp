// The gamepad controller: one instance for the whole program, made at start-up and never removed (the
// sweeps that end a run spare it, so the pad count and the join counter carry over between runs). It
// counts the connected pads every 300 frames, hands a pad to the player on its first mapped input, frees
// the pads that disappear, and lets a further player join as a local co-op companion by holding the pause
// button on a pad of their own for about three seconds. It runs every frame, also while paused.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_Gamepad : public eng::Instance {
public:
    TOWER_OBJECT(control_Gamepad)

    static constexpr double kRecountFrames = 300;
    static constexpr double kJoinThreshold = 360;

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void fields(eng::Archive& a) override;

    double devices_connected = 0;
    double local_player_spawn = 0;

    // Counts the pads and frees the slots of the pads that are gone.
    void recount();
};

// Makes the one gamepad controller when none exists yet.
void ensure_gamepad_controller();

}  // namespace game
