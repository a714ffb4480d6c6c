/*
 * Adds the front end's object types to the registry and hooks the restore of a continued run into
 * a world. The base button type is registered first, then the buttons that name it as their
 * parent, then the carousel, the logo and the gamepad navigation, which name no parent.
 */
#include "frontend/register_frontend.hpp"

#include "engine/core/registry.hpp"
#include "frontend/gamepad_MenuNav.hpp"
#include "frontend/obj_Menu_Nuevo_Back.hpp"
#include "frontend/obj_Menu_Nuevo_Challenges.hpp"
#include "frontend/obj_Menu_Nuevo_Continuar.hpp"
#include "frontend/obj_Menu_Nuevo_Controller.hpp"
#include "frontend/obj_Menu_Nuevo_Exit.hpp"
#include "frontend/obj_Menu_Nuevo_Items.hpp"
#include "frontend/obj_Menu_Nuevo_Logo.hpp"
#include "frontend/obj_Menu_Nuevo_Opciones.hpp"
#include "frontend/obj_Menu_Nuevo_Pets.hpp"
#include "frontend/obj_Menu_Nuevo_Play.hpp"
#include "frontend/obj_Menu_Nuevo_Ranking.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"
#include "frontend/run_restore.hpp"

namespace game {

void register_frontend_objects(eng::Registry& reg) {
    reg.add<parent_Menu_Nuevo>();
    // The second type is the parent in the registry. A new kind of button needs a line like these.
    reg.add<obj_Menu_Nuevo_Play, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Challenges, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Ranking, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Opciones, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Items, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Pets, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Exit, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Back, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Continuar, parent_Menu_Nuevo>();
    // The carousel steps after the buttons, so the size it sets is the one drawn.
    reg.add<obj_Menu_Nuevo_Controller>().set_order(eng::Ev::Step, 100);
    reg.add<obj_Menu_Nuevo_Logo>();
    reg.add<gamepad_MenuNav>();
}

// Hands the world to install_run_restore, and is separate from registration because it needs a
// world rather than the registry.
void install_frontend(eng::World& w) {
    install_run_restore(w);
}

}  // namespace game
