/*
 * Passes the game's audio requests straight to the engine mixer and keeps no state of its own.
 */
#include "core/standins.hpp"

#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "core/steam.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/types.hpp"

namespace game {

// The audio three now forward to the mixer (engine/audio).
void audio_load_music_group() {
    eng::audio_group_load(eng::audio::kGroupMusic);
}
// Effects and music have separate groups, so each volume can change without moving the other; the
// master gain is set apart from both.
void audio_set_gains(double master, double effects, double music) {
    eng::audio_master_gain(master);
    eng::audio_group_set_gain(eng::audio::kGroupEffects, effects, 0);
    eng::audio_group_set_gain(eng::audio::kGroupMusic, music, 0);
}
void audio_stop_all() {
    eng::audio_stop_all();
}

}  // namespace game
