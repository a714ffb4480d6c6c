/*
 * Offers the saved run while its snapshot exists, and hands the restoring over to
 * request_run_restore.
 */
#include "frontend/obj_Menu_Nuevo_Continuar.hpp"

#include "assets.hpp"
#include "core/save_file.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/types.hpp"
#include "frontend/run_restore.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Continuar::obj_Menu_Nuevo_Continuar() {
    sprite_index = spr::spr_Menu_Nuevo_Continuar;
}

void obj_Menu_Nuevo_Continuar::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7013);
}

void obj_Menu_Nuevo_Continuar::endStep() {
    // With save at 0 the step ends here, before the wobble and the due action.
    if (eng::eq(save, 0)) return;
    // Set again each step, which undoes any fade.
    image_alpha = 1;
    wobble();
    act_when_due();
}

void obj_Menu_Nuevo_Continuar::mouseEnter() {
    if (continue_snapshot_exists()) parent_Menu_Nuevo::mouseEnter();
}

void obj_Menu_Nuevo_Continuar::mouseLeave() {
    if (continue_snapshot_exists()) parent_Menu_Nuevo::mouseLeave();
}

void obj_Menu_Nuevo_Continuar::leftReleased() {
    // Goes straight to click, so the tests in the base's leftReleased do not apply.
    if (continue_snapshot_exists()) click();
}

void obj_Menu_Nuevo_Continuar::MenuAction() {
    eng::audio_stop_all();
    request_run_restore();
}

}  // namespace game
