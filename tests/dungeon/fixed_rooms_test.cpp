// The fixed rooms' contents in the whole game: the shops' pedestal set-ups (slot, item, frame 1 when the
// slot holds -1; the shop's slots out of instance order) and price stands (goods, the rocket's price), the
// frame set-ups of the sacrifice room and the Yellow Slime's arena, the pedestals of the treasure room and
// the previous run's room, and which pedestals show their item's information on a tap.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "items/objItemInfo.hpp"
#include "loot/item_pedestal.hpp"
#include "loot/price_stand.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;

// Runs the fixed rooms inside a fully started game instead of a hand-built world. SetUp brings the
// game to its start room, enter() moves straight to the room under test, and each() reads one
// value from every instance of a type. The tests share the floor controller's item fields as the
// reference: what a pedestal holds must match them, whether the test wrote them or the game did.
class FixedRooms : public wholegame::WholeGame {
protected:
    void SetUp() override {
        LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = true;
        make_game("tower_fixed_rooms", 3, opt);
        w->start(rm::room_Logo);
        // The cap of 600 frames makes a start that stalls fail at the assertion below instead of
        // hanging the run.
        for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame();
        ASSERT_EQ(eng::room(), rm::room_Inicial);
        // Set only after the start sequence, so a value assigned during it cannot win.
        global.Quality = 0;
    }
    // No frame is run here, so the checks see the instances as the room change left them. The grid
    // position in global is not set either.
    void enter(int room) {
        w->room_goto(room);
        w->settle();
    }
    // Values come back in the world's list order, so comparing with a vector checks the order of
    // the instances as well as their contents.
    template <class F>
    static std::vector<double> each(eng::ObjIndex type, F field) {
        std::vector<double> out;
        for (eng::Instance* i : eng::world().list(type)) out.push_back(field(*i));
        return out;
    }
};

TEST_F(FixedRooms, ShopsSetUpTheirPedestalsFromTheFloorAndTheirPriceStands) {
    struct Case {
        int room;
        eng::ObjIndex pedestal;
        // A pointer to member lets one loop body write and read back a different shop's slots for
        // each case.
        std::array<double, 3> control_Dungeon::*slots;
        // All three follow instance order, and the last two are parallel: in room_Tienda the third
        // stand has type 3 and price 1.
        std::vector<double> my_ids, stand_types, stand_prices;
    };
    const Case cases[] = {
        {rm::room_Tienda,
         obj::obj_Cofre_Tienda,
         &control_Dungeon::Dungeon_Shop,
         {0, 2, 1},
         {0, 2, 3, 1},
         {4, 4, 1, 4}},
        {rm::room_HealthShop,
         obj::obj_Cofre_Health,
         &control_Dungeon::Dungeon_HealthShop,
         {0, 1, 2},
         {1, 0, 2, 3},
         {4, 4, 4, 1}},
        {rm::room_GodShop,
         obj::obj_Cofre_Level,
         &control_Dungeon::God_Shop,
         {0, 1, 2},
         {0, 1, 2, 3},
         {4, 4, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        control_Dungeon* d = dungeon();
        (d->*c.slots) = {40, -1, 12};  // slot 1 sold out
        enter(c.room);
        EXPECT_EQ(each(c.pedestal, [](eng::Instance& i) { return dynamic_cast<ItemPedestal&>(i).My_ID; }),
                  c.my_ids);
        for (eng::Instance* i : eng::world().list(c.pedestal)) {
            const auto& ped = dynamic_cast<ItemPedestal&>(*i);
            // Looked up by the pedestal's own slot, not its place in the list, because the two
            // differ in room_Tienda.
            EXPECT_EQ(ped.ID, (d->*c.slots)[size_t(ped.My_ID)]);
            EXPECT_EQ(ped.image_index, eng::eq(ped.ID, -1) ? 1 : 0) << "slot " << ped.My_ID;
        }
        EXPECT_EQ(each(obj::obj_Cofre_Pickup,
                       [](eng::Instance& i) { return dynamic_cast<PriceStandFields&>(i).type; }),
                  c.stand_types);
        EXPECT_EQ(each(obj::obj_Cofre_Pickup,
                       [](eng::Instance& i) { return dynamic_cast<PriceStandFields&>(i).price; }),
                  c.stand_prices);
    }
}

TEST_F(FixedRooms, FramedInstancesAndPedestalRoomsHoldTheirContents) {
    enter(rm::room_Sacrificio);
    EXPECT_EQ(each(obj::obj_Pinchos, [](eng::Instance& i) { return double(i.image_index); }),
              (std::vector<double>{1, 2, 3}));

    enter(rm::room_Jefe_Amarillo);
    std::map<int, int> frames;
    // Counted per frame, so instance order does not matter here; a frame nobody uses reads as 0
    // and fails its check.
    for (eng::Instance* i : eng::world().list(obj::obj_Decoracion)) ++frames[int(i->image_index)];
    EXPECT_EQ(frames[1], 6);
    EXPECT_EQ(frames[2], 2);
    EXPECT_EQ(frames[3], 2);

    control_Dungeon* d = dungeon();
    enter(rm::room_Tesoro);
    // Fatal checks, because the instances found are dereferenced right after.
    ASSERT_EQ(eng::instance_number(obj::obj_Cofre_Tesoro), 1);
    ASSERT_EQ(eng::instance_number(obj::obj_Cofre_Tesoro_Random), 1);
    EXPECT_EQ(dynamic_cast<ItemPedestal&>(*eng::instance_find(obj::obj_Cofre_Tesoro, 0)).ID,
              d->Dungeon_Tesoro);
    EXPECT_EQ(dynamic_cast<ItemPedestal&>(*eng::instance_find(obj::obj_Cofre_Tesoro_Random, 0)).ID,
              d->Dungeon_Tesoro_Unknown);
    enter(rm::room_Ultimo_Yo);
    ASSERT_EQ(eng::instance_number(obj::obj_Ultimo_Yo), 1);
    EXPECT_EQ(dynamic_cast<ItemPedestal&>(*eng::instance_find(obj::obj_Ultimo_Yo, 0)).ID, d->Ultimo_Yo_Item);
}

TEST_F(FixedRooms, ATapShowsTheItemOfEveryPedestalButTheThreeThatHideIt) {
    struct Case {
        eng::ObjIndex type;
        bool shows;
    };
    const Case cases[] = {
        {obj::obj_Cofre_Tienda, true},         {obj::obj_Cofre_Health, true},
        {obj::obj_Cofre_Level, true},          {obj::obj_Boss_Chest, true},
        {obj::obj_Cofre_Tesoro, true},         {obj::obj_Ultimo_Yo, true},
        {obj::obj_Cofre_Arcade, true},         {obj::obj_Cofre_BossRush, true},
        {obj::obj_Cofre_Pickup, false},        {obj::obj_Cofre_Eleccion, false},
        {obj::obj_Cofre_Tesoro_Random, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // An information box left by the previous case would make the existence check below true
        // for a pedestal that shows nothing.
        eng::with<objItemInfo>([](objItemInfo& o) { eng::instance_destroy(o); });
        frame();
        eng::Instance* i = eng::world().create(200, 140, c.type);
        ASSERT_NE(i, nullptr);
        // Assigned after creation to replace whatever the pedestal chose for itself, so the cases
        // differ only by type.
        dynamic_cast<ItemPedestal&>(*i).ID = 12;
        // The handler is called directly, so no pointer position or input state is involved.
        i->leftPressed();
        EXPECT_EQ(eng::instance_exists(obj::objItemInfo), c.shows);
        eng::instance_destroy(i);
    }
}

}  // namespace
