// The gamepad mapping wizard of room_GamepadMapping: one action after the other in mapping order, the first
// button pressed on any pad becomes that action's binding, a tap skips the action (leaves it unmapped). At
// the end it fades out, lets the room's Back button return to the title and writes the twelve bindings to
// "MCTRL". Leaving by Back before the end saves nothing; the bindings answered so far stay in memory.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_GamepadMapping : public eng::Instance {
public:
    TOWER_OBJECT(control_GamepadMapping)

    // 0 before mapping starts, 1..12 waiting for that action's button, 13 after the last, 14 tap-finished.
    double step_ = 0;
    std::string text, text2;
    // 1 once the wizard has finished: no further input.
    double finished = 0;

    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::Archive& a) override;

private:
    void advance();
    void finish();
};

}  // namespace game
