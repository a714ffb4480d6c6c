#include "frontend/frontend_links.hpp"

#include "player/gamepad.hpp"

#include "core/globals.hpp"
#include "core/objCharacterUnlock.hpp"
#include "core/objUnlock.hpp"
#include "engine/core/api.hpp"
#include "engine/audio/audio.hpp"
#include "core/steam.hpp"
#include "engine/services/system_info.hpp"

namespace game::frontend_link {

StandIns& stand_ins() {
    static StandIns s;
    return s;
}

void steam_unlock(const std::string& name) { game::steam_unlock(name); }

void sound_restart(int snd) {
    if (eng::audio_is_playing(snd)) eng::audio_stop_sound(snd);
    eng::audio_play_sound(snd, 0, false);
}
void sound_play(int snd) { eng::audio_play_sound(snd, 0, false); }
void sound_stop_all() { eng::audio_stop_all(); }

void show_character_unlock(double character) {
    stand_ins().character_notices.push_back(character);
    if (auto* t = eng::instance_create<objCharacterUnlock>(0, 0)) t->playerID = character;
}
void show_unlock(int spr, const std::string& text) {
    stand_ins().notices.push_back(text);
    if (auto* t = eng::instance_create<objUnlock>(0, 0)) {
        t->spr = spr;
        t->text = text;
    }
}

bool gp_any_pressed(int device) { return game::gp_any_pressed(device); }

bool os_is_android() { return eng::os_type() == eng::OsType::Android; }

}  // namespace game::frontend_link
