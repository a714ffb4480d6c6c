/*
 * Ties the Play button to the daily panel: it finds the panel on each event and copies its list
 * into the run's globals.
 */
#include "frontend/obj_Menu_Nuevo_DailyRun_Mode_Play.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "frontend/obj_Menu_Nuevo_DailyRun_Info.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_DailyRun_Mode_Play::obj_Menu_Nuevo_DailyRun_Mode_Play() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Play");
}

void obj_Menu_Nuevo_DailyRun_Mode_Play::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(1);
}

// False also when there is no panel, so the button stays inert then.
bool obj_Menu_Nuevo_DailyRun_Mode_Play::list_loaded() const {
    auto* panel = eng::instance_find<obj_Menu_Nuevo_DailyRun_Info>(0);
    return panel && eng::eq(panel->loaded, 1);
}

void obj_Menu_Nuevo_DailyRun_Mode_Play::mouseEnter() {
    if (list_loaded()) parent_Menu_Nuevo::mouseEnter();
}

void obj_Menu_Nuevo_DailyRun_Mode_Play::leftReleased() {
    if (list_loaded()) parent_Menu_Nuevo::leftReleased();
}

void obj_Menu_Nuevo_DailyRun_Mode_Play::MenuAction() {
    global.Modo_Juego = "Endless";
    // The text goes over unsplit, before the room change. Without a panel, Daily_Items keeps its
    // former value.
    if (auto* panel = eng::instance_find<obj_Menu_Nuevo_DailyRun_Info>(0)) global.Daily_Items = panel->items;
    eng::room_goto(rm::room_Character_Select);
}

}  // namespace game
