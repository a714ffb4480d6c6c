// The gamepad layer: twelve mappable actions (the globals GP_UP ... GP_ACTION, each a button code 32769 to
// 32784 or -1 for unmapped), small queries over one pad slot, and the table of taken pad slots
// (global.controllerID, 0 free, 1 taken by the player or a companion).
#pragma once

namespace game {

// Whether a stored binding names a button (32769..32784). Anything else, -1 or a value a damaged save file
// left, counts as unmapped: it is never held or pressed.
bool is_binding(double code);

// The code of the first button pressed on that pad in this frame, in the search order face buttons 1 to 4,
// left shoulder, left trigger, right shoulder, right trigger, select, start, the two stick presses, d-pad up,
// down, left, right; -1 when none is.
double gp_map(int slot);
// 1 when the button of any mapped action is held (gp_any) or was pressed in this frame (gp_any_pressed).
bool gp_any(int slot);
bool gp_any_pressed(int slot);
// Marks a free slot taken and answers true; a taken slot (or one outside 0..11) answers false.
bool gp_assign(int slot);
bool gp_check_assigned(int slot);
// The slot back to free.
void gp_release(int slot);

// What every pad-driven player carries (the player and each local companion): the slot of the pad that
// drives it, -1 none. The gamepad controller finds the carriers with a type test.
struct GamepadOwner {
    double controlledBy = -1;
    virtual ~GamepadOwner() = default;
};

// The bindings, in their mapping order (GP_UP first, GP_ACTION last).
constexpr int kGamepadActions = 12;
double& gp_binding(int action);

}  // namespace game
