/*
 * Checks that a world snapshot carries the game's global state out and back, and that a
 * default-constructed Globals holds its starting values. The fixture's one-room world gets a
 * globals hook that hands game::global to the archive, so snapshot and restore work on the same
 * process-wide object the test body writes to.
 */
#include "core/globals.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/store/archive.hpp"

namespace {

struct GlobalsSnapshot : ::testing::Test {
    eng::Registry reg;
    std::unique_ptr<eng::World> w;
    void SetUp() override {
        reg.finalize();
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
        w->hooks.globals = [](eng::Archive& a) { game::global.fields(a); };
        eng::RoomDef r;
        r.index = 0;
        r.name = "room_Test";
        w->add_room(std::move(r));
        w->start(0);
        // Reset after start(), so nothing that starting the room wrote to the globals reaches a
        // test body.
        game::global = game::Globals{};
    }
    void TearDown() override {
        // The current world is a raw pointer to w, which dies with the fixture; clearing it keeps
        // the next test from finding a dangling one.
        eng::set_current_world(nullptr);
        game::global = game::Globals{};
    }
};

TEST_F(GlobalsSnapshot, RestoresRunStateButKeepsProcessHandles) {
    auto& g = game::global;
    g.Items_All = ",1,2,";
    g.Mapa_Tipo = 7;
    g.Dungeon_Map = std::vector<game::MinimapEntry>{{3, 10, 20, 4, 0.5, 2}};
    g.Room_Type[5] = std::vector<double>{1, 2, 3};
    g.CharacterUnlocked[3][5] = 1;
    g.destructionSurface[2][3] = 17;
    auto snap = w->snapshot();

    // Wiping first proves that the values checked below come out of the snapshot and were not
    // simply left in place.
    g = game::Globals{};
    g.STEAM = 1;
    g.SOCKET = 9;
    std::string why;
    ASSERT_TRUE(w->restore(snap, &why)) << why;

    EXPECT_EQ(g.Items_All, ",1,2,");
    EXPECT_EQ(g.Mapa_Tipo, 7);
    ASSERT_TRUE(g.Dungeon_Map.has_value());
    ASSERT_EQ(g.Dungeon_Map->size(), 1u);
    EXPECT_EQ((*g.Dungeon_Map)[0].alpha, 0.5);
    ASSERT_TRUE(g.Room_Type[5].has_value());
    EXPECT_EQ(g.Room_Type[5]->size(), 3u);
    EXPECT_FALSE(g.Room_Type[4].has_value());
    EXPECT_EQ(g.CharacterUnlocked[3][5], 1);
    // The surfaces of the saved game are gone; the running program's services stay as they are.
    EXPECT_EQ(g.destructionSurface[2][3], -1);
    EXPECT_EQ(g.STEAM, 1);
    ASSERT_TRUE(g.SOCKET.has_value());
    EXPECT_EQ(*g.SOCKET, 9);
}

TEST(Globals, FreshStateHoldsTheBootValues) {
    game::Globals g;
    EXPECT_EQ(g.ChallengeUnlocked[29], -1);
    for (double m : g.CharacterUnlocked[29]) EXPECT_EQ(m, -1);
    EXPECT_FALSE(g.Dungeon_Map.has_value());
    EXPECT_EQ(g.BOSS_ITEMS.size(), 1u);
    EXPECT_EQ(g.BOSS_ITEMS[0], -1);
    EXPECT_EQ(g.URL.substr(g.URL.size() - 8), "qdr1400/");
}

}  // namespace
