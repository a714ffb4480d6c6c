#include "dungeon/register_exits.hpp"

#include <algorithm>

#include "dungeon/objPortalTeleport.hpp"
#include "dungeon/objSkeletonLairEntrance.hpp"
#include "dungeon/obj_Escaleras.hpp"
#include "dungeon/obj_Puerta_Subterraneo.hpp"
#include "dungeon/transicion_Control.hpp"
#include "dungeon/transicion_Jefe.hpp"
#include "dungeon/transicion_Jugador.hpp"
#include "dungeon/transicion_Letras.hpp"
#include "engine/gfx/colour.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace game {

void register_exit_objects(eng::Registry& reg) {
    reg.add<obj_Escaleras>().collide(&FloorExit::onPlayer);
    reg.add<objSkeletonLairEntrance>().collide(&FloorExit::onPlayer);
    reg.add<objPortalTeleport>().collide(&FloorExit::onPlayer);
    reg.add<obj_Puerta_Subterraneo>().collide(&obj_Puerta_Subterraneo::onPlayer);
    reg.add<transicion_Control>();
    reg.add<transicion_Jefe>();
    reg.add<transicion_Jugador>();
    reg.add<transicion_Letras>();
}

namespace {

eng::RoomDef& room(RoomTable& rooms, int index) {
    if (size_t(index) >= rooms.size()) rooms.resize(size_t(index) + 1);
    eng::RoomDef& r = rooms[size_t(index)];
    r.index = index;
    return r;
}

void place(eng::RoomDef& r, eng::ObjIndex obj, double x, double y, double scale = 1) {
    eng::Placement p;
    p.obj = obj;
    p.x = x;
    p.y = y;
    p.xscale = p.yscale = scale;
    r.instances.push_back(p);
}

// An exit placed before the room's set-up, whose creation finds it made and may move it (the Inside Mimic
// boss cell puts its stairs out of reach).
void place_before_set_up(eng::RoomDef& r, eng::ObjIndex obj, double x, double y) {
    auto set_up = std::find_if(r.instances.begin(), r.instances.end(),
                               [](const eng::Placement& q) { return q.obj == obj::control_Room; });
    eng::Placement p;
    p.obj = obj;
    p.x = x;
    p.y = y;
    r.instances.insert(set_up, p);
}

}  // namespace

void install_exit_rooms(RoomTable& rooms) {
    // Every boss arena has its stairs, across the room's centre from the boss reward pedestal. The stairs
    // stand before the room set-up (placed by the dungeon rooms' installer, which runs first).
    for (int arena : {rm::room_Jefe, rm::room_Jefe_Amarillo, rm::room_Jefe_Murkmaw,
                      rm::room_Jefe_BasementParty, rm::room_Jefe_SkeletonKing, rm::room_Jefe_Mimic})
        place_before_set_up(room(rooms, arena), obj::obj_Escaleras, kStairsX, kStairsY);
    place(room(rooms, rm::room_Inicial), obj::obj_Puerta_Subterraneo, kTrapdoorX, kTrapdoorY);

    eng::RoomDef& intro = room(rooms, rm::room_Transicion_Jefe);
    intro.background_colour = eng::make_colour_rgb(18, 14, 30);
    place(intro, obj::transicion_Jefe, kIntroBossX, kIntroPortraitY, kIntroBossScale);
    place(intro, obj::transicion_Jugador, kIntroPlayerX, kIntroPortraitY, kIntroPlayerScale);
    place(intro, obj::transicion_Letras, 0, 0);
    place(intro, obj::transicion_Control, 0, 0);
}

}  // namespace game
