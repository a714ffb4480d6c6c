#include "frontend/frontend_links.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/services/steam.hpp"
#include "engine/services/system_info.hpp"

namespace game::frontend_link {

StandIns& stand_ins() {
    static StandIns s;
    return s;
}

void steam_unlock(const std::string& name) {
    eng::SteamClient& c = eng::steam_client();
    if (!c.initialised() || !c.stats_ready() || !c.overlay_enabled()) return;
    if (!c.achievement_get(name)) c.achievement_set(name);
}

void sound_restart(int snd) { stand_ins().sounds.push_back(snd); }
void sound_play(int snd) { stand_ins().sounds.push_back(snd); }
void sound_stop_all() { ++stand_ins().stop_all; }

void show_character_unlock(double character) { stand_ins().character_notices.push_back(character); }
void show_unlock(int, const std::string& text) { stand_ins().notices.push_back(text); }

bool gp_any_pressed(int device) {
    const double bound[] = {global.GP_UP,         global.GP_DOWN,       global.GP_LEFT,        global.GP_RIGHT,
                            global.GP_SHOOT_UP,   global.GP_SHOOT_LEFT, global.GP_SHOOT_RIGHT, global.GP_SHOOT_DOWN,
                            global.GP_PAUSE,      global.GP_BOMB,       global.GP_USE_ITEM,    global.GP_ACTION};
    for (double b : bound)
        if (eng::neq(b, -1) && eng::gamepad_button_check_pressed(device, int(b))) return true;
    return false;
}

bool os_is_android() { return eng::os_type() == eng::OsType::Android; }

}  // namespace game::frontend_link
