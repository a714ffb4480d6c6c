/*
 * Starts the title music, hands over the save where that applies, and then tests for full
 * completion. The check leaves at the first missing mark, so its writes happen only when nothing
 * is missing.
 */
#include "frontend/title_screen.hpp"

#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "core/steam.hpp"
#include "engine/core/types.hpp"
#include "engine/services/system_info.hpp"
#include "frontend/menu_music.hpp"
#include "frontend/progression.hpp"
#include "online/online_services.hpp"

namespace game {

bool completion_check(int last_mark) {
    // A completion already stored ends the check here, so the achievement is not reported again on
    // later visits.
    if (eng::eq(save_read_game_completed(), 1)) return false;
    for (int c = 0; c < global.CHARACTER_NUM; ++c)
        for (int mark = 0; mark <= last_mark; ++mark)
            if (eng::eq(check_character_unlocked(c, mark), 0)) return false;
    for (int k = 0; k < global.CHALLENGE_NUM; ++k)
        if (!check_challenge_unlocked(k)) return false;
    save_write_game_completed();
    global.GAME_COMPLETED = 1;
    steam_unlock("L_HAIRRYITEM");
    return true;
}

void title_room_create(bool windows) {
    menu_music();
    // The cloud copy is the phone store's: the desktop build never hands the file over.
    if (!windows && eng::os_is_mobile()) cloud_save_ini();
    completion_check(windows ? 3 : 5);
}

}  // namespace game
