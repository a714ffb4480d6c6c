/*
 * Checks the choice on release and starts the run in the later action. The cards and this button
 * share characterSelected, which holds a challenge number on the challenge select and a character
 * number elsewhere.
 */
#include "frontend/obj_Menu_Nuevo_CharacterSelect.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "frontend/objCharacterSelect.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_CharacterSelect::obj_Menu_Nuevo_CharacterSelect() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Play");
}

void obj_Menu_Nuevo_CharacterSelect::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7015);
    // -1 stands for no choice; leftReleased refuses it.
    global.characterSelected = -1;
}

void obj_Menu_Nuevo_CharacterSelect::refuse() {
    eng::world().with<objCharacterSelect>([](objCharacterSelect& card) {
        card.shakeX = 4;
        card.shakeY = 4;
    });
    eng::audio_play_sound(snd::snd_Error, 0, false);
}

void obj_Menu_Nuevo_CharacterSelect::leftReleased() {
    // Tested before the choice, so the first-run lock gives no shake and no sound.
    if (eng::eq(global.Comprobar_Primera_Vez, 1)) return;
    const double id = global.characterSelected;
    if (eng::eq(id, -1)) {
        refuse();
        return;
    }
    if (eng::room() == rm::room_Challenge_Select) {
        global.Modo_Challenge_Activo = 1;
        // Stored now because MenuAction overwrites characterSelected with 0.
        global.Modo_Challenge = id;
    } else {
        // Stays false unless a card with this number exists and is unlocked, so a number without a
        // card is refused too.
        bool playable = false;
        eng::world().with<objCharacterSelect>([&](objCharacterSelect& card) {
            if (eng::eq(card.playerID, id) && eng::eq(card.unlocked, 1)) playable = true;
        });
        const bool no_arena =
            eng::eq(id, 11) && (global.Modo_Juego == "Arcade" || global.Modo_Juego == "BossRush");
        if (!playable || no_arena) {
            refuse();
            return;
        }
    }
    click();
}

void obj_Menu_Nuevo_CharacterSelect::MenuAction() {
    if (eng::room() == rm::room_Challenge_Select) {
        global.characterSelected = 0;
        global.Modo_Challenge_Activo = 1;
    }
    eng::room_goto(rm::init_Game);
}

}  // namespace game
