#include "core/standins.hpp"

#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "core/steam.hpp"
#include "engine/core/types.hpp"

namespace game {

int count_pets() {
    if (eng::eq(global.Numero_De_Pets, -1)) global.Numero_De_Pets = 95;
    return int(global.Numero_De_Pets);
}

void unlock_character(double id) {
    if (eng::eq(global.Modo_Challenge_Activo, 1) && eng::neq(id, 7)) return;
    save_write_character_mark(id, 0);
    if (id >= 0 && id < kUnlockCacheEntries) global.CharacterUnlocked[size_t(id)][0] = 1;
    static const char* const kAchievements[] = {"U_JADE", "U_THECOLLECTOR", "U_IGNEOUS", "U_VOID", "U_MAIYAN",
                                                "U_MIDAS", "U_MIND", "U_DOTS", "U_PRAYER"};
    if (id >= 1 && id <= 9) steam_unlock(kAchievements[int(id) - 1]);
}

void audio_load_music_group() {}
void audio_set_gains(double, double, double) {}
void audio_stop_all() {}

}  // namespace game
