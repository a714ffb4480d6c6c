/*
 * Steps the sound state through 0 to 3 and keeps the global, the label and the gains in line with
 * it.
 */
#include "frontend/obj_Menu_Nuevo_Audio.hpp"

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "texts/lang.hpp"

namespace game {

int audio_label_text(double state) {
    const int texts[4] = {7021, 7022, 7029, 7030};
    // The clamp keeps the index inside the table: a state of 5 gives 7030, one of -1 gives 7021.
    return texts[int(eng::clamp(state, 0, 3))];
}

obj_Menu_Nuevo_Audio::obj_Menu_Nuevo_Audio() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Audio");
}

void obj_Menu_Nuevo_Audio::create() {
    parent_Menu_Nuevo::create();
    Opcion = global.Control_Sonido;
    menu_text = lang(audio_label_text(Opcion));
}

void obj_Menu_Nuevo_Audio::leftReleased() {
    Opcion += 1;
    if (Opcion > 3) Opcion = 0;
    global.Control_Sonido = Opcion;
    menu_text = eng::string_upper(lang(audio_label_text(Opcion)));
    // Called without a state, so Control_Sonido is written first.
    apply_sound_state();
}

void obj_Menu_Nuevo_Audio::fields(eng::Archive& a) {
    parent_Menu_Nuevo::fields(a);
    a("Opcion", Opcion);
}

}  // namespace game
