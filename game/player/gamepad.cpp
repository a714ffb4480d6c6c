/*
 * Answers button queries for a pad slot through the bindings stored in the globals, and keeps the
 * table of taken slots there too. The held and pressed queries walk the actions by index, fetch
 * the binding of each and skip values that are no button code. Claiming a slot and reading its
 * buttons are independent: the queries do not look at controllerID.
 */
#include "player/gamepad.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"

namespace game {

namespace {

// The pad's buttons in the order a pressed button is looked for.
constexpr int kSearchOrder[] = {
    eng::gp::face1,     eng::gp::face2,      eng::gp::face3,     eng::gp::face4,
    eng::gp::shoulderl, eng::gp::shoulderlb, eng::gp::shoulderr, eng::gp::shoulderrb,
    eng::gp::select,    eng::gp::start,      eng::gp::stickl,    eng::gp::stickr,
    eng::gp::padu,      eng::gp::padd,       eng::gp::padl,      eng::gp::padr,
};

bool valid_slot(int slot) {
    return slot >= 0 && slot < kControllerSlots;
}

}  // namespace

bool is_binding(double code) {
    // The range test comes first, so the cast to int is within bounds; with 16 buttons from 32769,
    // code 32785 is already outside. The last test refuses fractions such as 32770.5.
    return code >= eng::gp::kFirstButton && code < eng::gp::kFirstButton + eng::gp::kButtonCount &&
           eng::eq(code, double(int(code)));
}

// Returns a reference into the globals, so a caller can rebind an action as well as read it. Index
// 11 and anything unlisted lead to GP_ACTION.
double& gp_binding(int action) {
    Globals& g = global;
    switch (action) {
        case 0:
            return g.GP_UP;
        case 1:
            return g.GP_DOWN;
        case 2:
            return g.GP_LEFT;
        case 3:
            return g.GP_RIGHT;
        case 4:
            return g.GP_SHOOT_UP;
        case 5:
            return g.GP_SHOOT_DOWN;
        case 6:
            return g.GP_SHOOT_LEFT;
        case 7:
            return g.GP_SHOOT_RIGHT;
        case 8:
            return g.GP_PAUSE;
        case 9:
            return g.GP_BOMB;
        case 10:
            return g.GP_USE_ITEM;
        default:
            return g.GP_ACTION;
    }
}

double gp_map(int slot) {
    // The first match wins: with face1 and start pressed in the same frame, face1 is answered.
    for (int b : kSearchOrder)
        if (eng::gamepad_button_check_pressed(slot, b)) return b;
    return -1;
}

bool gp_any(int slot) {
    for (int a = 0; a < kGamepadActions; ++a) {
        double b = gp_binding(a);
        if (is_binding(b) && eng::gamepad_button_check(slot, int(b))) return true;
    }
    return false;
}

bool gp_any_pressed(int slot) {
    for (int a = 0; a < kGamepadActions; ++a) {
        double b = gp_binding(a);
        if (is_binding(b) && eng::gamepad_button_check_pressed(slot, int(b))) return true;
    }
    return false;
}

bool gp_check_assigned(int slot) {
    return valid_slot(slot) && eng::eq(global.controllerID[size_t(slot)], 1);
}

bool gp_assign(int slot) {
    // A second claim on a taken slot fails, so two owners cannot both be told they have it.
    if (!valid_slot(slot) || gp_check_assigned(slot)) return false;
    global.controllerID[size_t(slot)] = 1;
    return true;
}

void gp_release(int slot) {
    if (valid_slot(slot)) global.controllerID[size_t(slot)] = 0;
}

}  // namespace game
