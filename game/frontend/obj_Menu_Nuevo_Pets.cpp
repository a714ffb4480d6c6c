#include "frontend/obj_Menu_Nuevo_Pets.hpp"

#include "engine/core/api.hpp"
#include "engine/services/system_info.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Pets::obj_Menu_Nuevo_Pets() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Pets");
}

void obj_Menu_Nuevo_Pets::create() {
    // On Windows the title screen has room for it 60 pixels further right (before the parent's create, so
    // the drawn position starts there too).
    if (eng::os_type() == eng::OsType::Windows) x += 60;
    parent_Menu_Nuevo::create();
    menu_text = lang(7004);
}

void obj_Menu_Nuevo_Pets::MenuAction() {
    eng::room_goto(rm::room_Pets);
}

}  // namespace game
