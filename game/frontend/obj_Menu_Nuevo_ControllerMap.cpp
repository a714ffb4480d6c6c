#include "frontend/obj_Menu_Nuevo_ControllerMap.hpp"

#include "engine/core/api.hpp"
#include "online/rewarded_video.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_ControllerMap::obj_Menu_Nuevo_ControllerMap() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_ControllerMap");
}

void obj_Menu_Nuevo_ControllerMap::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7025);
}

void obj_Menu_Nuevo_ControllerMap::MenuAction() {
    eng::room_goto(rm::room_GamepadMapping);
}

void obj_Menu_Nuevo_ControllerMap::asyncEvent(const eng::AsyncEvent& e) {
    // It shows no video of its own, so the handler leaves the events of another's video alone.
    double shown = 0;
    if (e.kind == eng::AsyncKind::Ads) rewarded_video_answer(e, shown);
}

}  // namespace game
