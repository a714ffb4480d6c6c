/*
 * Adds the online object types to the registry: the five buttons with parent_Menu_Nuevo as their
 * parent type, the other three without one.
 */
#include "online/register_online.hpp"

#include "engine/core/registry.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"
#include "online/control_News.hpp"
#include "online/objPlayerNamesUpdate.hpp"
#include "online/obj_Menu_Nuevo_Codigo.hpp"
#include "online/ranking_screen.hpp"

namespace game {

void register_online_objects(eng::Registry& reg) {
    // The ranking screen, the promotional code, the news and the ghost names.
    reg.add<control_Ranking>();
    // The shared C++ base ranking_filter_button is not registered here, so the four filters name
    // parent_Menu_Nuevo directly.
    reg.add<obj_Menu_Nuevo_Boton_Tiempo, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Modo, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Boton_Tower, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Boton_Dificultad, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Codigo, parent_Menu_Nuevo>();
    reg.add<control_News>();
    reg.add<objPlayerNamesUpdate>();
}

}  // namespace game
