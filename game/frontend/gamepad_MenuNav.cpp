/*
 * Turns gamepad input into pointer moves and clicks, so the menus need no gamepad code of their
 * own. Each step ages the stick states, picks the pad whose buttons count, then handles left and
 * right, confirm and back. Only when pos has changed does it fetch the room's point list, wrap pos
 * and move the mouse. The stick states axisLeft and axisRight work together with alarm 0, which
 * returns them to 0 after the stick is let go.
 */
#include "frontend/gamepad_MenuNav.hpp"

#include "core/globals.hpp"
#include "engine/collide/collide.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/services/system_info.hpp"
#include "engine/store/archive.hpp"
#include "player/gamepad.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

constexpr double kStickThreshold = 0.75;
constexpr int kStickRelease = 2;  // frames without a push before the stick counts again

// Moves a stick state from 0 to 1, then to 2, where it stays. Only the value 1 counts as a move,
// so a held stick does not repeat.
void advance(double& axis) {
    if (axis < 2) axis += 1;
}

void release_on(eng::ObjIndex type) {
    eng::world().with(type, [](eng::Instance& i) { i.leftReleased(); });
}

// The left and top edges belong to the box and the right and bottom ones do not, so a pointer on
// the shared edge of two touching boxes hits only one.
bool pointer_on(const eng::Instance& i) {
    const eng::BBox& b = i.bbox();
    const double mx = eng::mouse_x(), my = eng::mouse_y();
    return b.valid && mx >= b.left && mx < b.right && my >= b.top && my < b.bottom;
}

}  // namespace

// The room tests come before the item viewer and the pause, so those two lists apply only in rooms
// without a list of their own. On false the output is empty and step() keeps the list it had.
bool gamepad_MenuNav::points_for_room(std::vector<Point>& out) {
    const int r = eng::room();
    out.clear();
    if (r == rm::room_Title) {
        if (eng::os_type() == eng::OsType::Android)
            out = {{199, 240}, {368, 185}, {470, 189}, {572, 186}, {368, 263}, {468, 264}, {570, 260}};
        else
            out = {{199, 240}, {368, 185}, {470, 189}, {572, 186}, {428, 263}, {528, 264}};
    } else if (r == rm::room_Modos_Juego) {
        out = {{77, 206},  {174, 238}, {271, 206}, {366, 236}, {464, 204},
               {560, 240}, {320, 314}, {470, 113}, {552, 113}};
    } else if (r == rm::room_Endless_Mode || r == rm::room_DailyRun_Mode) {
        out = {{466, 227}, {569, 227}, {562, 120}};
    } else if (r == rm::room_Opciones) {
        out = {{130, 222}, {226, 222}, {334, 222}, {426, 222}, {520, 222}, {440, 85}, {544, 110}};
    } else if (r == rm::room_Saving) {
        out = {{230, 170}, {410, 170}};
    } else if (r == rm::room_Ranking) {
        out = {{270, 60}, {395, 60}, {506, 60}, {585, 60}};
    } else if (r == rm::room_GameOver) {
        out = {{490, 70}, {563, 70}};
    } else if (r == rm::room_Biblioteca || r == rm::room_Pets) {
        // Two rows of eight plus three single points make 19 entries, with indices 0 to 18, row by
        // row from the left.
        for (double y : {240.0, 300.0})
            for (double x : {64.0, 128.0, 192.0, 256.0, 320.0, 384.0, 450.0, 512.0}) out.push_back({x, y});
        out.insert(out.end(), {{576, 224}, {576, 300}, {90, 160}});
    } else if (eng::instance_exists(obj::objItemViewer)) {
        // Four rows of six plus two make 26 points, more than the 20 that pos_list starts with,
        // which is why step() may have to enlarge it.
        for (double y : {40.0, 70.0, 105.0, 140.0})
            for (double x : {40.0, 70.0, 100.0, 130.0, 160.0, 190.0}) out.push_back({x, y});
        out.insert(out.end(), {{230, 110}, {230, 140}});
    } else if (eng::eq(global.Pausado, 1)) {
        for (double y : {60.0, 90.0, 130.0})
            for (double x : {190.0, 230.0, 270.0}) out.push_back({x, y});
    } else {
        return false;
    }
    return true;
}

void gamepad_MenuNav::alarmEvent(int n) {
    if (n != 0) return;
    // Reached only once no push has re-armed the alarm; both directions are cleared together.
    axisLeft = 0;
    axisRight = 0;
}

void gamepad_MenuNav::step() {
    // A state of 1 lasts the one step in which the stick passed the threshold: by the next step it is held
    // (2) until the release alarm clears it, whether or not the stick is still pushed. Without this a push
    // that lasted one frame counted in two steps.
    if (eng::eq(axisLeft, 1)) axisLeft = 2;
    if (eng::eq(axisRight, 1)) axisRight = 2;

    // 1. The pad whose buttons count; the sticks of the pads before it.
    int pad = -1;
    for (int dev = 0; dev < eng::gamepad_get_device_count(); ++dev) {
        if (!eng::gamepad_is_connected(dev)) continue;
        // The break comes before the stick is read, so the pad that pressed a button has its own
        // stick skipped in this step, as do the pads after it.
        if (gp_any_pressed(dev)) {
            pad = dev;
            break;
        }
        const double h = eng::gamepad_axis_value(dev, eng::gp::axislh);
        if (h < -kStickThreshold) {
            advance(axisLeft);
            // Re-armed in each step that sees a push, so the alarm cannot run out while the stick
            // is held.
            alarm[0] = kStickRelease;
        } else if (h > kStickThreshold) {
            advance(axisRight);
            alarm[0] = kStickRelease;
        }
    }
    // False when no pad pressed anything or when the action is bound to -1, so unbound actions
    // never reach the engine query.
    auto pressed = [&](double button) {
        return pad >= 0 && eng::neq(button, -1) && eng::gamepad_button_check_pressed(pad, int(button));
    };

    // 2 and 3. Left and right.
    const double before = pos;
    const bool right = pressed(global.GP_RIGHT) || eng::eq(axisRight, 1);
    const bool left = pressed(global.GP_LEFT) || eng::eq(axisLeft, 1);
    const int r = eng::room();
    if (r == rm::room_Character_Select || r == rm::room_Challenge_Select) {
        // The carousel buttons are clicked directly and pos stays as it is, so the pointer does
        // not move on the select screens.
        if (right) release_on(obj::objCharacterSelectNext);
        if (left) release_on(obj::objCharacterSelectPrevious);
    } else {
        if (right) pos += 1;
        if (left) pos -= 1;
    }

    // 4. Confirm.
    if (pressed(global.GP_SHOOT_DOWN)) {
        if (eng::Instance* b = eng::instance_position(eng::mouse_x(), eng::mouse_y(), obj::parent_Menu_Nuevo))
            b->leftReleased();
        release_on(obj::obj_Menu_Nuevo_CharacterSelect);
        // The buy buttons respond to a press, not a release, so they are tested against the
        // pointer one by one and sent leftPressed.
        for (eng::ObjIndex buy : {obj::obj_Biblioteca_Comprar, obj::obj_Pets_Comprar})
            eng::world().with(buy, [](eng::Instance& i) {
                if (pointer_on(i)) i.leftPressed();
            });
    }

    // 5. Back.
    if (pressed(global.GP_SHOOT_RIGHT)) {
        // pos is not changed here, so the next left or right continues from the old point.
        eng::window_mouse_set(0, 0);
        release_on(obj::obj_Menu_Nuevo_Back);
    }

    // 6 to 9. A new point: the room's list, the wrap, the pointer onto the point.
    if (eng::eq(pos, before)) return;
    std::vector<Point> points;
    if (points_for_room(points)) {
        // The list grows but never shrinks. After a 26-point list, a room with two points
        // overwrites entries 0 and 1 and sets pos_max to 1, which keeps the older entries out of
        // reach.
        if (pos_list.size() < points.size()) pos_list.resize(points.size(), Point{-1, -1});
        for (size_t k = 0; k < points.size(); ++k) pos_list[k] = points[k];
        pos_max = double(points.size()) - 1;
    }
    // From the initial -1, a first move left gives -2 and wraps to the last point, while a first
    // move right gives 0. A pos left over from a longer list also lands on 0: 18 plus 1 is past a
    // pos_max of 1.
    if (pos < 0) pos = pos_max;
    if (pos > pos_max) pos = 0;
    const Point pt = pos_list[size_t(eng::clamp(pos, 0, double(pos_list.size() - 1)))];
    const eng::View& v = eng::view();
    // Scales view coordinates to window pixels: with a view 640 wide in a window 1280 wide, x 320
    // becomes 640.
    eng::window_mouse_set(pt.first * eng::window_get_width() / v.w,
                          pt.second * eng::window_get_height() / v.h);
}

void gamepad_MenuNav::fields(eng::Archive& a) {
    a("pos", pos)("pos_max", pos_max)("pos_list", pos_list)("axisLeft", axisLeft)("axisRight", axisRight);
}

}  // namespace game
