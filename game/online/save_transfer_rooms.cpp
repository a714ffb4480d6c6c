/*
 * Registers the three button types that move a save, as children of parent_Menu_Nuevo, and lays
 * out the screen for them. The installer edits the caller's room list in place: it rebuilds
 * room_Saving from scratch, but only adds to the options room.
 */
#include "online/save_transfer_rooms.hpp"

#include "engine/core/registry.hpp"
#include "engine/gfx/colour.hpp"
#include "frontend/menu_music.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"
#include "frontend/road_rooms.hpp"
#include "objects.hpp"
#include "online/obj_Menu_Nuevo_Cloud.hpp"
#include "rooms_index.hpp"

namespace game {

void register_save_transfer_objects(eng::Registry& reg) {
    reg.add<obj_Menu_Nuevo_Cloud, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Cloud_Save, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Cloud_Load, parent_Menu_Nuevo>();
}

void install_save_transfer_rooms(std::vector<eng::RoomDef>& rooms) {
    using road_room::place;
    eng::RoomDef& r = road_room::screen(rooms, rm::room_Saving, eng::make_colour_rgb(30, 22, 44));
    r.instances.clear();
    // The first placed instance is drawn deepest (the menu's embers behind everything).
    place(r, obj::control_Menu, 0, 0, [](eng::Instance& i) { i.depth = -11; });
    place(r, obj::obj_Menu_Nuevo_Cloud_Save, saving_place::kExport[0], saving_place::kExport[1]);
    place(r, obj::obj_Menu_Nuevo_Cloud_Load, saving_place::kImport[0], saving_place::kImport[1]);
    place(r, obj::obj_Menu_Nuevo_Back, saving_place::kBack[0], saving_place::kBack[1]);
    place(r, obj::gamepad_MenuNav, 0, 0);
    r.creation_code = [] { menu_music(); };

    // A list too short to hold the options room is left without the button rather than indexed
    // past its end.
    if (size_t(rm::room_Opciones) < rooms.size())
        place(rooms[size_t(rm::room_Opciones)], obj::obj_Menu_Nuevo_Cloud, saving_place::kMigrate[0],
              saving_place::kMigrate[1]);
}

}  // namespace game
