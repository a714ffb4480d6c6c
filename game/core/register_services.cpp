/*
 * Brings the services up in three separate steps: types into the registry, then sounds, pictures
 * and world hooks, then placements into the room table. The last step walks the table as it
 * stands, so the rooms must already be in it.
 */
#include "core/register_services.hpp"

#include "core/control.hpp"
#include "core/control_Ambiental.hpp"
#include "core/control_Audio.hpp"
#include "core/control_Chatbox.hpp"
#include "core/control_Debugger.hpp"
#include "core/floorLighting.hpp"
#include "core/lighting_art.hpp"
#include "core/music_tracks.hpp"
#include "core/obj_Block_Caster.hpp"
#include "core/obj_Light_Environment.hpp"
#include "core/save_file.hpp"
#include "engine/services/dialog.hpp"
#include "engine/services/http.hpp"
#include "rooms_index.hpp"

namespace game {

void register_core_services(eng::Registry& reg) {
    reg.add<control_Audio>();
    reg.add<control_Debugger>();
    reg.add<control_Chatbox>();
    reg.add<control_Ambiental>();
    reg.add<control>();
    reg.add<floorLighting>();
    reg.add<obj_Block_Caster>();
    reg.add<obj_Light_Environment>();
}

void install_core_services(eng::World& w) {
    register_core_sounds();
    paint_lighting_sprites();
    eng::dialogs_install(w);
    eng::http_install(w);
    // This wraps the end_frame hook in place at this moment; a hook assigned directly afterwards
    // would replace it.
    install_save_notices(w);
}

namespace {

void place(RoomTable& rooms, int room, eng::ObjIndex obj) {
    // The table grows to reach the room. The index must not be negative, since the cast would make
    // it huge.
    if (size_t(room) >= rooms.size()) rooms.resize(size_t(room) + 1);
    eng::Placement p;
    p.obj = obj;
    rooms[size_t(room)].instances.push_back(p);
}

}  // namespace

// Placements are appended, so a second call would place every service twice.
void install_core_service_rooms(RoomTable& rooms) {
    place(rooms, rm::room_RunStart, obj::control_Audio);
    place(rooms, rm::room_RunStart, obj::control_Debugger);
    for (int r = 0; r < int(rooms.size()); ++r) {
        // The start room keeps just the two placements above, whatever the room tests below would
        // say of it.
        if (r == rm::room_RunStart) continue;
        if (is_run_room(r)) {
            // The ambient layer belongs to the rooms of the floor grid; the boss introduction and the two
            // mode arenas are no cell of it.
            if (r != rm::room_Transicion_Jefe && r != rm::room_Arcade && r != rm::room_BossRush)
                place(rooms, r, obj::control_Ambiental);
            place(rooms, r, obj::control);
        } else if (is_front_end_room(r)) {
            place(rooms, r, obj::control);
        }
    }
}

}  // namespace game
