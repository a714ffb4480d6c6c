/*
 * Runs a toast from a 300-frame alarm to its removal, with drawEnd handing its state to the shared
 * toast drawing.
 */
#include "core/objUnlock.hpp"

#include "assets.hpp"
#include "core/notices.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

// Toasts outlive a change of room, as the character toast does.
objUnlock::objUnlock() {
    // Before :: the compiler looks up only scopes, so this spr is not the field of that name.
    sprite_index = spr::sprUnlockToast;
    image_speed = 0;
    persistent = true;
}

void objUnlock::create() {
    depth = -1100;
    alarm[0] = 300;
}

void objUnlock::alarmEvent(int n) {
    if (n == 0) eng::instance_destroy(this);
}

void objUnlock::drawEnd() {
    draw_unlock_toast(*this, alpha, index, int(spr), text);
}

void objUnlock::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("spr", spr)("text", text)("alpha", alpha)("index", index);
}

}  // namespace game
