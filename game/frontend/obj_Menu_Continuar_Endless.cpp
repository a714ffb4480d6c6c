/*
 * The press, the label's dimming and the restore all name the same snapshot, "temp2", so a change
 * of name must reach all of them.
 */
#include "frontend/obj_Menu_Continuar_Endless.hpp"

#include "core/save_file.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "frontend/road_art.hpp"
#include "frontend/run_restore.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Continuar_Endless::obj_Menu_Continuar_Endless() {
    sprite_index = road_spr::spr_Menu_Old_Button;
}

void obj_Menu_Continuar_Endless::leftPressed() {
    // Without the file the press never gets to the base class.
    if (continue_snapshot_exists("temp2")) OldMenuButton::leftPressed();
}

void obj_Menu_Continuar_Endless::action() {
    // Silences everything playing before the restore is requested.
    eng::audio_stop_all();
    request_run_restore("temp2");
}

std::string obj_Menu_Continuar_Endless::label() const {
    return lang(70);
}

double obj_Menu_Continuar_Endless::label_alpha() const {
    return continue_snapshot_exists("temp2") ? 1 : 0.4;
}

}  // namespace game
