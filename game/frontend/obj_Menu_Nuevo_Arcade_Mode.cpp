/*
 * Sets up an arcade run in the globals, then opens the character select.
 */
#include "frontend/obj_Menu_Nuevo_Arcade_Mode.hpp"

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "frontend/road_art.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Arcade_Mode::obj_Menu_Nuevo_Arcade_Mode() {
    sprite_index = road_spr::spr_Menu_Nuevo_Arcade;
}

void obj_Menu_Nuevo_Arcade_Mode::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7010);
}

void obj_Menu_Nuevo_Arcade_Mode::MenuAction() {
    global.Modo_Juego = "Arcade";
    global.Modo_Sub_Juego.clear();
    // The endless panel writes its saved level here, which would otherwise carry over into this
    // mode.
    global.Endless_Mob_Level = 1;
    // Taken in the action, so each start gets its own call.
    global.UNIQUE_MAP_SEED = new_map_seed();
    eng::room_goto(rm::room_Character_Select);
}

}  // namespace game
