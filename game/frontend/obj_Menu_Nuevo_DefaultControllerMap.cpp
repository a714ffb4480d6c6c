#include "frontend/obj_Menu_Nuevo_DefaultControllerMap.hpp"

#include "core/save_file.hpp"
#include "engine/services/message.hpp"
#include "online/rewarded_video.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_DefaultControllerMap::obj_Menu_Nuevo_DefaultControllerMap() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_DefaultControllerMap");
}

void obj_Menu_Nuevo_DefaultControllerMap::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7026);
}

void obj_Menu_Nuevo_DefaultControllerMap::leftReleased() {
    gamepad_bindings_default();
    save_write_gamepad_bindings();
    eng::show_message(lang(7027));
}

void obj_Menu_Nuevo_DefaultControllerMap::asyncEvent(const eng::AsyncEvent& e) {
    // It shows no video of its own, so the handler leaves the events of another's video alone.
    double shown = 0;
    if (e.kind == eng::AsyncKind::Ads) rewarded_video_answer(e, shown);
}

}  // namespace game
