#include "dungeon/register_arenas.hpp"

#include "dungeon/control_Arcade.hpp"
#include "dungeon/control_BossRush.hpp"
#include "loot/price_stand.hpp"
#include "rooms/layouts.hpp"
#include "rooms_index.hpp"

namespace game {

void register_arena_objects(eng::Registry& reg) {
    reg.add<control_Arcade>();
    reg.add<control_BossRush>();
}

namespace {

eng::Placement put(eng::ObjIndex obj, double x, double y, std::function<void(eng::Instance&)> code = {}) {
    eng::Placement p;
    p.obj = obj;
    p.x = x;
    p.y = y;
    p.code = std::move(code);
    return p;
}

eng::RoomDef& room(RoomTable& rooms, int index) {
    if (size_t(index) >= rooms.size()) rooms.resize(size_t(index) + 1);
    return rooms[size_t(index)];
}

// A torch in each corner cell of the arena's floor lights it (the arenas hold no layout that would).
void add_torches(std::vector<eng::Placement>& room) {
    for (double x : {kBigGrid.x, kBigGrid.x + kLayoutCell * (kBigGrid.columns - 1)})
        for (double y : {kBigGrid.y, kBigGrid.y + kLayoutCell * (kBigGrid.rows - 1)})
            room.push_back(put(obj::obj_Antorcha, x, y));
}

}  // namespace

void install_arena_rooms(RoomTable& rooms) {
    // The arcade: the controller first (its plain user event), then the stand that sells a heart, then the
    // reward pedestal, which stays empty until the first round ends.
    auto& arcade = room(rooms, rm::room_Arcade).instances;
    arcade.push_back(put(obj::control_Arcade, kArenaPedestalX, kArenaPedestalY,
                         [](eng::Instance& self) { self.event_user(0); }));
    arcade.push_back(
        put(obj::obj_Cofre_Pickup, kArcadeHeartStandX, kArcadeHeartStandY, [](eng::Instance& stand) {
            if (auto* f = dynamic_cast<PriceStandFields*>(&stand)) f->type = 1;
        }));
    arcade.push_back(put(obj::obj_Cofre_Arcade, kArenaRewardX, kArenaRewardY));
    add_torches(arcade);

    // The boss rush: the reward pedestal must stand before the controller, whose creation lays the first
    // reward on it.
    auto& rush = room(rooms, rm::room_BossRush).instances;
    rush.push_back(put(obj::obj_Cofre_BossRush, kArenaRewardX, kArenaRewardY));
    rush.push_back(put(obj::control_BossRush, kArenaPedestalX, kArenaPedestalY));
    add_torches(rush);
}

}  // namespace game
