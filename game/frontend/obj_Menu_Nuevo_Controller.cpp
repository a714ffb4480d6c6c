/*
 * Lays the menu buttons out on an ellipse and turns it with the arrow keys. One value, pos, shifts
 * every button's slot, and each step works out place, depth and size anew from it.
 */
#include "frontend/obj_Menu_Nuevo_Controller.hpp"

#include <cmath>

#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

namespace {
constexpr double kRadiusX = 150, kRadiusY = 25;
constexpr double kShrinkDistance = 360;  // a button this far from the front point is drawn at the least size
constexpr double kFrontPointBelow = 75;
}  // namespace

void obj_Menu_Nuevo_Controller::create() {
    active = 0;
    pos = 0;
    // The ring stays still until this alarm sets active.
    alarm[0] = 1;
}

void obj_Menu_Nuevo_Controller::alarmEvent(int n) {
    if (n == 0) active = 1;
}

void obj_Menu_Nuevo_Controller::step() {
    if (eng::neq(active, 1)) return;
    std::vector<eng::Instance*> buttons = world().list(obj::parent_Menu_Nuevo);
    const double n = double(buttons.size());
    if (buttons.empty()) return;
    if (eng::keyboard_check_pressed(eng::vk::up)) {
        // 0 and n are the same angle, so the step after n is 1: with 5 buttons, 5 goes to 1.
        // Downwards, 0 goes to 4.
        pos += 1;
        if (pos > n) pos = 1;
    }
    if (eng::keyboard_check_pressed(eng::vk::down)) {
        pos -= 1;
        if (pos < 0) pos = n - 1;
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* b = static_cast<parent_Menu_Nuevo*>(buttons[i]);
        // Slot 0 is at -90 degrees, the lowest point. With 4 buttons, slot 1 is at 0 degrees, 150
        // to the right.
        double a = -90 + (pos + double(i)) * 360 / n;
        b->x = x + kRadiusX * eng::dcos(a);
        b->y = y - kRadiusY * eng::dsin(a);
        b->depth = -b->y;
        b->p = pos + double(i);
        // Measured from x2, y2 and not from the slot just set: 180 away gives 0.5, and from 324 on
        // the size stays 0.1.
        double d = eng::point_distance(b->x2, b->y2, x, y + kFrontPointBelow);
        double s = eng::clamp(1 - d / kShrinkDistance, 0.1, 1);
        b->image_xscale = s;
        b->image_yscale = s;
    }
}

void obj_Menu_Nuevo_Controller::fields(eng::Archive& a) {
    a("active", active)("pos", pos);
}

}  // namespace game
