/*
 * Starts the looping menu track after silencing everything else, unless it is already playing.
 */
#include "frontend/menu_music.hpp"

#include "assets.hpp"
#include "engine/audio/audio.hpp"

namespace game {

void menu_music() {
    if (eng::audio_is_playing(bgm::BGM_Menu)) return;
    eng::audio_stop_all();
    eng::audio_play_sound(bgm::BGM_Menu, 1, true);
}

}  // namespace game
