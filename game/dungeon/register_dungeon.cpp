#include "dungeon/register_dungeon.hpp"

#include <algorithm>

#include "dungeon/control_Dungeon.hpp"
#include "dungeon/control_Room.hpp"
#include "dungeon/control_floorDetails.hpp"
#include "dungeon/minimap.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "dungeon/special_fixtures.hpp"
#include "dungeon/transitions.hpp"
#include "rooms_index.hpp"

namespace game {

void register_dungeon_objects(eng::Registry& reg) {
    // The controller's Room Start marks the cell visited, so it must come after every other instance's.
    reg.add<control_Dungeon>().set_order(eng::Ev::RoomStart, 100);
    reg.add<fxTransition2>();
    reg.add<fx_Transition_Room>();
    reg.add<control_Room>();
    reg.add<control_floorDetails>();
    register_fixture_objects(reg);
    // The door meets the player and the bomb explosion by object index, whichever types stand behind them.
    eng::ObjectType& door = reg.add<obj_Puerta, parent_Solid>();
    door.own_collisions.push_back({obj::obj_Jugador, [](eng::Instance& a, eng::Instance& b) {
                                       static_cast<obj_Puerta&>(a).onPlayer(b);
                                   }});
    door.own_collisions.push_back({obj::objBombExplosion, [](eng::Instance& a, eng::Instance& b) {
                                       static_cast<obj_Puerta&>(a).onExplosion(b);
                                   }});
}

namespace {

// Every floor room spans the 640 x 360 area the camera shows parts of; the view is the 320 x 180 window.
constexpr double kRoomWidth = 640, kRoomHeight = 360;

// The rooms a floor leads to that have no doors: the boss introduction and the two arenas of the modes.
constexpr int kRoomsWithoutDoors[] = {rm::room_Transicion_Jefe, rm::room_Arcade, rm::room_BossRush};

// One door in the middle of each side, just outside the room's grid of layout cells (the big grid reaches
// 24 px further out on every side), turned so that its face looks into the room.
struct DoorPlace {
    const char* side;
    double x, y, angle;
};
constexpr DoorPlace kNormalDoors[] = {{"arriba", 312, 96, 0},
                                      {"derecha", 456, 168, 270},
                                      {"abajo", 312, 240, 180},
                                      {"izquierda", 168, 168, 90}};
constexpr DoorPlace kBigDoors[] = {{"arriba", 312, 72, 0},
                                   {"derecha", 480, 168, 270},
                                   {"abajo", 312, 264, 180},
                                   {"izquierda", 144, 168, 90}};

const DoorPlace& door_place(int room, const std::string& side) {
    bool big = room == rm::room_Bigger || room == rm::room_Rush;
    const DoorPlace* table = big ? kBigDoors : kNormalDoors;
    for (int k = 0; k < 4; ++k)
        if (side == table[k].side) return table[k];
    return table[0];
}

void add_door(eng::RoomDef& r, const std::string& side) {
    const DoorPlace& at = door_place(r.index, side);
    eng::Placement p;
    p.obj = obj::obj_Puerta;
    p.x = at.x;
    p.y = at.y;
    p.angle = at.angle;
    p.code = [side](eng::Instance& door) { door_setup(door, side); };
    r.instances.push_back(p);
}

}  // namespace

void install_dungeon_rooms(RoomTable& rooms) {
    for (int index : kFloorRooms) {
        if (size_t(index) >= rooms.size()) rooms.resize(size_t(index) + 1);
        eng::RoomDef& r = rooms[size_t(index)];
        r.index = index;
        r.width = kRoomWidth;
        r.height = kRoomHeight;
        if (std::find(std::begin(kRoomsWithoutDoors), std::end(kRoomsWithoutDoors), index) !=
            std::end(kRoomsWithoutDoors))
            continue;
        // The four doors (up, right, down, left; the villain's arena up, down, right, left), then the room
        // set-up, which finds them made: the Inside Mimic boss cell shuts them in its creation.
        if (index == rm::room_Jefe_Murkmaw)
            for (const char* side : {"arriba", "abajo", "derecha", "izquierda"}) add_door(r, side);
        else
            for (const char* side : {"arriba", "derecha", "abajo", "izquierda"}) add_door(r, side);
        eng::Placement set_up;
        set_up.obj = obj::control_Room;
        r.instances.push_back(set_up);
    }
    // The floor controller is the run start's first instance: the player made after it reads the start
    // items its generation stored.
    if (size_t(rm::room_RunStart) >= rooms.size()) rooms.resize(size_t(rm::room_RunStart) + 1);
    eng::RoomDef& start = rooms[size_t(rm::room_RunStart)];
    start.index = rm::room_RunStart;
    eng::Placement p;
    p.obj = obj::control_Dungeon;
    p.x = kMinimapControllerX;  // the minimap's tap zone lies around its x
    start.instances.insert(start.instances.begin(), p);
}

}  // namespace game
