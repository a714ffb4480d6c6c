/*
 * Starts a tower run: the action sets the mode globals first and changes room last.
 */
#include "frontend/obj_Menu_Nuevo_Adventure_Mode.hpp"

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/gfx.hpp"
#include "frontend/road_art.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Adventure_Mode::obj_Menu_Nuevo_Adventure_Mode() {
    sprite_index = road_spr::spr_Menu_Nuevo_Adventure;
}

void obj_Menu_Nuevo_Adventure_Mode::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7008);
}

void obj_Menu_Nuevo_Adventure_Mode::MenuAction() {
    global.Modo_Juego = "Normal";
    // The daily-run button leaves "Daily" here and Back does not clear it.
    global.Modo_Sub_Juego.clear();
    global.Endless_Mob_Level = 1;
    eng::room_goto(rm::room_Character_Select);
}

void obj_Menu_Nuevo_Adventure_Mode::roomEnd() {
    // One connected pad is enough, so the search ends at the first; with none the pointer stays
    // put.
    for (int slot = 0; slot < eng::kGamepadSlots; ++slot)
        if (eng::gamepad_is_connected(slot)) {
            eng::window_mouse_set(0, 0);
            return;
        }
}

}  // namespace game
