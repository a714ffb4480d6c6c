/*
 * Asks for the network when the action runs, and enters the daily-run screen or stays on the mode
 * select.
 */
#include "frontend/obj_Menu_Nuevo_DailyRun_Mode.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/services/dialog.hpp"
#include "frontend/road_art.hpp"
#include "online/online_services.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

const char* const kDailyNeedsNetwork = "Internet connection is needed for this gamemode";

obj_Menu_Nuevo_DailyRun_Mode::obj_Menu_Nuevo_DailyRun_Mode() {
    sprite_index = road_spr::spr_Menu_Nuevo_DailyRun;
}

void obj_Menu_Nuevo_DailyRun_Mode::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7011);
}

void obj_Menu_Nuevo_DailyRun_Mode::MenuAction() {
    if (network_connected()) {
        global.Modo_Juego = "Endless";
        // Has to be set here, as the Play button of the daily-run screen writes only the mode
        // again.
        global.Modo_Sub_Juego = "Daily";
        eng::room_goto(rm::room_DailyRun_Mode);
        return;
    }
    eng::show_message_async(kDailyNeedsNetwork);
    // The mode globals are left as they were on this path.
    eng::room_restart();
}

}  // namespace game
