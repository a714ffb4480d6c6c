#include "room_fixture.hpp"

using namespace game;
using namespace roomtest;

namespace {

class RoomMemory : public RoomWorld {
protected:
    double kind(size_t k) { return global.Dungeon_Room_Items_ID[k]; }
    template <class T>
    std::vector<std::pair<double, double>> where() {
        std::vector<std::pair<double, double>> out;
        eng::with(T::kIndex, [&](eng::Instance& i) { out.push_back({i.x, i.y}); });
        return out;
    }
};

// Broken props stay broken; lying pickups, unopened small chests and every item chest come back where they
// were left, and each visit spends the last visit's records and leaves fresh ones.
TEST_F(RoomMemory, RevisitedRoom) {
    enter(6, 5, rm::room_Normal, 194, 164);
    auto* rocks = w->create<Rocks>(228, 180);
    auto* pot = w->create<Pot>(228, 132);  // stands at (240, 144)
    w->create<Rocks>(252, 180);            // stays whole
    w->create<Coin>(300, 150);
    w->create<GoldChest>(350, 150);
    w->create<GoldChest>(360, 150)->opened = true;
    auto* full = w->create<ItemChest>(400, 150);
    full->ID = 12;
    full->locked = 1;
    w->create<ItemChest>(420, 150);  // its item taken
    eng::instance_destroy(rocks);
    eng::instance_destroy(pot);
    enter(5, 5, rm::room_Inicial);
    EXPECT_EQ(global.Dungeon_Room_Items_Cantidad, 6);

    enter(6, 5, rm::room_Normal, 194, 164);
    EXPECT_EQ(where<Coin>(), (std::vector<std::pair<double, double>>{{300, 150}}));
    EXPECT_EQ(where<GoldChest>(), (std::vector<std::pair<double, double>>{{350, 150}}));
    std::vector<std::pair<double, double>> chests;
    eng::with<ItemChest>([&](ItemChest& c) {
        chests.push_back({c.ID, c.locked});
        EXPECT_EQ(c.Posicion_i, 6);
    });
    EXPECT_EQ(chests, (std::vector<std::pair<double, double>>{{12, 1}, {-1, 0}}));
    // The layout makes the props again; the replay takes the broken ones away again (their records stay),
    // and brings nothing back twice.
    w->create<Rocks>(228, 180);
    w->create<Rocks>(252, 180);
    w->create<Pot>(228, 132);
    room_memory_restore();
    EXPECT_EQ(where<Rocks>(), (std::vector<std::pair<double, double>>{{252, 180}}));
    EXPECT_EQ(count(obj::obj_Vasija), 0);
    EXPECT_EQ(count(obj::obj_Moneda), 1);
    EXPECT_EQ(kind(0), 179);
    EXPECT_EQ(kind(1), 181);
    for (size_t k = 2; k < 6; ++k) EXPECT_EQ(kind(k), -1) << k;

    // The count only grows within the floor: the things made here record themselves afresh.
    size_t before = size_t(global.Dungeon_Room_Items_Cantidad);
    enter(5, 5, rm::room_Inicial);
    EXPECT_EQ(global.Dungeon_Room_Items_Cantidad, double(before + 4));
    EXPECT_EQ(count(obj::obj_Moneda), 0);  // nothing of (6, 5) comes back in another cell
}

// Only the kinds the memory knows come back; a record of any other kind, or of no whole kind, is left
// alone, and a damaged count reads no record beyond the arrays.
TEST_F(RoomMemory, UnknownKindsAndDamagedCounts) {
    enter(6, 5, rm::room_Normal, 194, 164);
    for (double k : {double(obj::obj_Jugador), double(obj::obj_Puerta), 140.5, 9999.0})
        room_memory_append(k, 6, 5, 300, 150);
    room_memory_append(obj::obj_Moneda, -1, -1, 300, 150);  // a thing without a cell of its own
    int doors = count(obj::obj_Puerta);
    room_memory_restore();
    EXPECT_EQ(count(obj::obj_Jugador), 1);
    EXPECT_EQ(count(obj::obj_Puerta), doors);
    EXPECT_EQ(count(obj::objCofreMiniGold) + count(obj::objCofreMiniExperience) + count(obj::obj_Moneda), 0);
    EXPECT_EQ(kind(0), obj::obj_Jugador);
    EXPECT_EQ(kind(2), 140.5);

    global.Dungeon_Room_Items_Cantidad = 1e9;
    room_memory_restore();
    global.Dungeon_Room_Items_Cantidad = -3;
    room_memory_append(obj::obj_Moneda, 6, 5, 10, 10);
    EXPECT_EQ(global.Dungeon_Room_Items_Cantidad, 1);
}

}  // namespace
