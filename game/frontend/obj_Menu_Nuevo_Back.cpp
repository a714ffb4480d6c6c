/*
 * Chooses the way back from the room that is current when the action runs.
 */
#include "frontend/obj_Menu_Nuevo_Back.hpp"

#include "engine/core/api.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Back::obj_Menu_Nuevo_Back() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Back");
}

void obj_Menu_Nuevo_Back::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7012);
}

void obj_Menu_Nuevo_Back::MenuAction() {
    const int r = eng::room();
    // A room missing from this test leads to the title, so a new run set-up screen has to be added
    // here.
    const bool from_run_set_up = r == rm::room_DailyRun_Mode || r == rm::room_Endless_Mode ||
                                 r == rm::room_Challenge_Select || r == rm::room_Character_Select;
    eng::room_goto(from_run_set_up ? rm::room_Modos_Juego : rm::room_Title);
}

}  // namespace game
