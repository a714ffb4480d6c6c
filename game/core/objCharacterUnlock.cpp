#include "core/objCharacterUnlock.hpp"

#include "assets.hpp"
#include "core/notices.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "frontend/character_catalogue.hpp"
#include "texts/lang.hpp"

namespace game {

// Toasts outlive a change of room: an unlock at the end of a run is still seen in the next room.
objCharacterUnlock::objCharacterUnlock() {
    sprite_index = spr::sprUnlockToast;
    image_speed = 0;
    persistent = true;
}

void objCharacterUnlock::create() {
    depth = -1100;
    alarm[0] = 300;
}

void objCharacterUnlock::alarmEvent(int n) {
    if (n == 0) eng::instance_destroy(this);
}

void objCharacterUnlock::drawEnd() {
    const std::string text = get_character(playerID, "name").str() + " " + lang(6500);
    draw_unlock_toast(*this, alpha, index, int(get_character(playerID, "sprite").num()), text);
}

void objCharacterUnlock::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("playerID", playerID)("alpha", alpha)("index", index);
}

}  // namespace game
