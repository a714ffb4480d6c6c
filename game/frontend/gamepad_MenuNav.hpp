// Lets a gamepad drive the pointer-driven menus. Left and right step the pointer through the fixed points
// of the current screen (wrapping at both ends), the confirm button clicks what lies under the pointer (and
// the select screens' Play wherever it is), the back button clicks Back. On the two select screens left and
// right turn the carousel instead. A push of the left stick counts once, however long it is held: it takes
// two frames back in the middle before it counts again.
//
// Only the first connected pad (in device order) that pressed a bound button in a step has its buttons read
// in that step; the sticks of the pads before it are read.
#pragma once
#include <array>
#include <utility>
#include <vector>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class gamepad_MenuNav : public eng::Instance {
public:
    TOWER_OBJECT(gamepad_MenuNav)
    using Point = std::pair<double, double>;  // (x, y) in the coordinates of the room's view

    double pos = -1;      // the current point; -1 until the first move
    double pos_max = 10;  // the index of the current list's last point
    std::vector<Point> pos_list = std::vector<Point>(20, Point{-1, -1});
    double axisLeft = 0, axisRight = 0;  // 0 released, 1 in the step it passed the threshold, 2 held

    void alarmEvent(int n) override;
    void step() override;
    void draw() override {}
    void fields(eng::Archive& a) override;

    // The points of the current room and state, or nothing when it has no list.
    static bool points_for_room(std::vector<Point>& out);
};

}  // namespace game
