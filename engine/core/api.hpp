// Script-style access to the current world, for game code written in the scripts' terms.
#pragma once
#include "engine/collide/collide.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/mathx.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/types.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/random/random.hpp"

namespace eng {

inline Instance* instance_create(double x, double y, ObjIndex obj) {
    return world().create(x, y, obj);
}
// The type's own form: the object index is left to T, and the result is already a T*, so the
// caller needs no cast.
template <class T>
T* instance_create(double x, double y) {
    return world().create<T>(x, y);
}
inline void instance_destroy(Instance* i) {
    world().destroy(i);
}
inline void instance_destroy(Instance& i) {
    world().destroy(&i);
}
// The argument is a double because one number may name either a single instance by id or an object
// type; the form below asks about a type only.
inline bool instance_exists(double id_or_obj) {
    return world().exists(id_or_obj);
}
template <class T>
bool instance_exists() {
    return world().count(T::kIndex) > 0;
}
inline int instance_number(ObjIndex obj) {
    return world().count(obj);
}
template <class T>
int instance_number() {
    return world().count(T::kIndex);
}
inline Instance* instance_find(ObjIndex obj, int n) {
    return world().nth(obj, n);
}
// Without an argument this gives entry 0 of the type. The cast is unchecked: it relies on nth
// handing back only instances of T or of types derived from it, where find tests the type itself.
template <class T>
T* instance_find(int n = 0) {
    return static_cast<T*>(world().nth(T::kIndex, n));
}
inline Instance* instance_nearest(double x, double y, ObjIndex obj) {
    return world().nearest(x, y, obj);
}
template <class T>
T* instance_nearest(double x, double y) {
    return static_cast<T*>(world().nearest(x, y, T::kIndex));
}
inline Instance* instance_nearest_notme(const Instance& me, double x, double y, ObjIndex obj) {
    return world().nearest(x, y, obj, &me);
}
inline Instance* instance_furthest(double x, double y, ObjIndex obj) {
    return world().furthest(x, y, obj);
}
// A random instance of obj chosen with the game's generator, or null.
inline Instance* instance_random(ObjIndex obj) {
    auto v = world().list(obj);
    // Must come before the draw: size() is unsigned, so an empty list would make size() - 1 wrap
    // to a huge bound. It also means that no random number is drawn here when there is nothing to
    // pick.
    if (v.empty()) return nullptr;
    // The bound passed is the last index, not the count: with three instances irandom gets 2.
    return v[size_t(irandom(double(v.size() - 1)))];
}
// The instance a stored number names: an id, or an object type's oldest instance.
inline Instance* resolve(double id_or_obj) {
    return world().resolve(id_or_obj);
}
// Looks the number up and then tests the type through as<T>. The result is null both when nothing
// is found and when the instance is neither a T nor a descendant, so one null check covers both.
template <class T>
T* find(double id_or_obj) {
    return as<T>(world().resolve(id_or_obj));
}
// T can't be deduced from f, so callers name it, as in with<T>(f); the overload below takes the
// type as a run-time index instead.
template <class T, class F>
void with(F&& f) {
    world().with<T>(std::forward<F>(f));
}
template <class F>
void with(ObjIndex obj, F&& f) {
    world().with(obj, std::forward<F>(f));
}

inline void room_goto(int r) {
    world().room_goto(r);
}
inline void room_goto_next() {
    world().room_goto_next();
}
inline void room_goto_previous() {
    world().room_goto_previous();
}
inline void room_restart() {
    world().room_restart();
}
inline void game_restart() {
    world().game_restart();
}
inline void game_end() {
    world().game_end();
}
inline int room() {
    return world().room();
}
inline double room_width() {
    return world().room_width;
}
inline double room_height() {
    return world().room_height;
}
// Hands out the world's own view, not a copy: a write through it shows at once in device_mouse_x
// and device_mouse_y, which read the same object.
inline View& view() {
    return world().view;
}

// Keyboard, pointer and gamepad in the scripts' terms.
inline bool keyboard_check(int k) {
    return input().key_held(k);
}
inline bool keyboard_check_pressed(int k) {
    return input().key_pressed(k);
}
inline bool keyboard_check_released(int k) {
    return input().key_released(k);
}
// The mouse_ functions are the device_mouse_ ones fixed to pointer 0, so further pointers are seen
// only through the latter.
inline bool mouse_check_button(int b) {
    return input().pointer_held(0, b);
}
inline bool mouse_check_button_pressed(int b) {
    return input().pointer_pressed(0, b);
}
inline bool mouse_check_button_released(int b) {
    return input().pointer_released(0, b);
}
// Touches one button of pointer 0 only; io_clear covers the keys and the pointers, but makes no
// gamepad call.
inline void mouse_clear(int b) {
    input().pointer_clear(0, b);
}
inline void io_clear() {
    input().clear_keys();
    input().pointer_clear_all();
}
inline bool device_mouse_check_button(int dev, int b) {
    return input().pointer_held(dev, b);
}
inline bool device_mouse_check_button_pressed(int dev, int b) {
    return input().pointer_pressed(dev, b);
}
inline bool device_mouse_check_button_released(int dev, int b) {
    return input().pointer_released(dev, b);
}
inline double device_mouse_x_to_gui(int dev) {
    return input().pointer_gui_x(dev);
}
inline double device_mouse_y_to_gui(int dev) {
    return input().pointer_gui_y(dev);
}
// Pointer positions in room coordinates, through view 0.
inline double device_mouse_x(int dev) {
    const View& v = world().view;
    // Scales the GUI position by the view's size over the GUI's, then adds the view's corner. With
    // v.x = 100, v.w = 320 and gui_w = 640, a pointer at GUI x 160 lies at 100 + 160 * 320 / 640 =
    // 180. gui_w is the divisor, so it must not be zero.
    return v.x + input().pointer_gui_x(dev) * v.w / input().gui_w;
}
inline double device_mouse_y(int dev) {
    const View& v = world().view;
    return v.y + input().pointer_gui_y(dev) * v.h / input().gui_h;
}
// Worked out anew at each call, so the result changes when the view moves even if the pointer
// rests.
inline double mouse_x() {
    return device_mouse_x(0);
}
inline double mouse_y() {
    return device_mouse_y(0);
}
inline bool gamepad_is_connected(int slot) {
    return input().pad_connected(slot);
}
inline int gamepad_get_device_count() {
    return input().pad_count();
}
inline bool gamepad_button_check(int slot, int b) {
    return input().pad_held(slot, b);
}
inline bool gamepad_button_check_pressed(int slot, int b) {
    return input().pad_pressed(slot, b);
}
inline bool gamepad_button_check_released(int slot, int b) {
    return input().pad_released(slot, b);
}
inline double gamepad_axis_value(int slot, int axis) {
    return input().pad_axis(slot, axis);
}
// The dead zone is set for one slot, so each pad in use needs its own call.
inline void gamepad_set_axis_deadzone(int slot, double dz) {
    input().set_pad_deadzone(slot, dz);
}

}  // namespace eng
