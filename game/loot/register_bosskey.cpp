#include "loot/register_bosskey.hpp"

#include "loot/objBosskeySpawner.hpp"
#include "loot/objCofreBossKey.hpp"
#include "rooms_index.hpp"

namespace game {

void register_bosskey_objects(eng::Registry& reg) {
    reg.add<objCofreBossKey>();
    reg.add<objBosskeySpawner>();
}

namespace {

// The ambush's spawn markers, at cell corners of the room's 24-pixel grid (an enemy appears 12 pixels
// right of and below its marker): two rows of four around the middle, kept clear of the four doorways so
// that no ambusher appears on a player who has just come in.
constexpr double kMarkers[][2] = {{228, 132}, {252, 108}, {348, 108}, {372, 132},
                                  {228, 180}, {252, 204}, {348, 204}, {372, 180}};

}  // namespace

void install_bosskey_rooms(RoomTable& rooms) {
    if (size_t(rm::room_Bosskey) >= rooms.size()) rooms.resize(size_t(rm::room_Bosskey) + 1);
    eng::RoomDef& r = rooms[size_t(rm::room_Bosskey)];
    r.index = rm::room_Bosskey;
    for (const auto& m : kMarkers) {
        eng::Placement p;
        p.obj = obj::obj_Enemigo_Spawner;
        p.x = m[0];
        p.y = m[1];
        r.instances.push_back(p);
    }
    eng::Placement marker;
    marker.obj = obj::objCofreBossKey;
    marker.x = kBosskeyMarkerX;
    marker.y = kBosskeyMarkerY;
    r.instances.push_back(marker);
}

}  // namespace game
