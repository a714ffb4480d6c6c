#include "frontend/obj_Menu_Nuevo_Ranking.hpp"

#include "engine/core/api.hpp"
#include "engine/services/system_info.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Ranking::obj_Menu_Nuevo_Ranking() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Ranking");
}

void obj_Menu_Nuevo_Ranking::create() {
    // On Windows the title screen has room for it 60 pixels further right (before the parent's create, so
    // the drawn position starts there too).
    if (eng::os_type() == eng::OsType::Windows) x += 60;
    parent_Menu_Nuevo::create();
    menu_text = lang(2);
}

void obj_Menu_Nuevo_Ranking::MenuAction() {
    eng::room_goto(rm::room_Ranking);
}

}  // namespace game
