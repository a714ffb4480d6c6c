#include "core/standins.hpp"

#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "core/steam.hpp"
#include "engine/core/types.hpp"

namespace game {

void audio_load_music_group() {}
void audio_set_gains(double, double, double) {}
void audio_stop_all() {}

}  // namespace game
