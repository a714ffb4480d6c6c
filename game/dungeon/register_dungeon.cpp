#include "dungeon/register_dungeon.hpp"

#include "dungeon/control_Dungeon.hpp"
#include "dungeon/transitions.hpp"
#include "rooms_index.hpp"

namespace game {

void register_dungeon_objects(eng::Registry& reg) {
    // The controller's Room Start marks the cell visited, so it must come after every other instance's.
    reg.add<control_Dungeon>().set_order(eng::Ev::RoomStart, 100);
    reg.add<fxTransition2>();
    reg.add<fx_Transition_Room>();
}

namespace {

// Every room a floor cell, a boss fight or the two arenas lead to. The contents of each (doors, pedestals,
// fixtures) are placed by the subsystems that own them.
constexpr int kFloorRooms[] = {
    rm::room_Tesoro,
    rm::room_Tesoro_Mimic,
    rm::room_Ultimo_Yo,
    rm::room_Inicial,
    rm::room_Normal,
    rm::room_Bigger,
    rm::room_Challenge,
    rm::room_Jefe,
    rm::room_Tienda,
    rm::room_HealthShop,
    rm::room_GodShop,
    rm::room_Sacrificio,
    rm::room_Mimic,
    rm::room_Special_23,
    rm::room_Bosskey,
    rm::room_Special_16,
    rm::room_Special_31,
    rm::room_Heal,
    rm::room_Rush,
    rm::room_Special_14,
    rm::room_Jefe_Amarillo,
    rm::room_Eleccion,
    rm::room_Tip,
    rm::room_SacrificioExperience,
    rm::room_Jefe_Murkmaw,
    rm::room_Special_25,
    rm::room_Special_26,
    rm::room_Jefe_BasementParty,
    rm::room_Special_10,
    rm::room_Transicion_Jefe,
    rm::room_Jefe_SkeletonKing,
    rm::room_Arcade,
    rm::room_BossRush,
    rm::room_Jefe_Mimic,
};

// Every floor room spans the 640 x 360 area the camera shows parts of; the view is the 320 x 180 window.
constexpr double kRoomWidth = 640, kRoomHeight = 360;

}  // namespace

void install_dungeon_rooms(RoomTable& rooms) {
    for (int index : kFloorRooms) {
        if (size_t(index) >= rooms.size()) rooms.resize(size_t(index) + 1);
        eng::RoomDef& r = rooms[size_t(index)];
        r.index = index;
        r.width = kRoomWidth;
        r.height = kRoomHeight;
    }
    // The floor controller is the run start's first instance: the player made after it reads the start
    // items its generation stored.
    if (size_t(rm::room_RunStart) >= rooms.size()) rooms.resize(size_t(rm::room_RunStart) + 1);
    eng::RoomDef& start = rooms[size_t(rm::room_RunStart)];
    start.index = rm::room_RunStart;
    eng::Placement p;
    p.obj = obj::control_Dungeon;
    start.instances.insert(start.instances.begin(), p);
}

}  // namespace game
