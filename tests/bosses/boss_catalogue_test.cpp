// The boss catalogue: the table's fields, the scaling of the hit points and the contact damage, and what an
// unknown id or field answers.
#include "bosses/boss_catalogue.hpp"

#include <gtest/gtest.h>

#include "../dungeon/dungeon_fixture.hpp"
#include "bosses/boss_sprites.hpp"

namespace {

using namespace game;

struct Companion : eng::Instance {
    TOWER_OBJECT(obj_LocalPlayer)
};

class BossCatalogue : public dungeontest::DungeonWorld {
protected:
    void SetUp() override {
        // Added before the base set-up runs, so that the type is already in the registry by then.
        reg.add<Companion>();
        DungeonWorld::SetUp();
    }
};

TEST_F(BossCatalogue, FieldsOfTheTable) {
    EXPECT_EQ(get_boss(0, BOSS_OBJECT).num(), obj::obj_Jefe_SuperSlime);
    EXPECT_EQ(get_boss(1, BOSS_OBJECT).num(), obj::obj_Jefe_BlackSlime);
    EXPECT_EQ(get_boss(6, BOSS_OBJECT).num(), obj::obj_Jefe_RealBlackSlime);
    // Ids 99 and 100 are separate entries that share one object type.
    EXPECT_EQ(get_boss(99, BOSS_OBJECT).num(), get_boss(100, BOSS_OBJECT).num());
    EXPECT_EQ(get_boss(104, BOSS_OBJECT).num(), obj::objJefeMasterMimic);
    // An id given as numeric text finds the same row as the number would.
    EXPECT_EQ(get_boss("12", BOSS_NAME).str(), "Gigadusa");
    EXPECT_EQ(get_boss(104, BOSS_NAME).str(), "Treasure Chest?");
    EXPECT_EQ(get_boss(7, BOSS_DEATH_SOUND).num(), 50);
    EXPECT_EQ(get_boss(0, BOSS_PET).num(), 23);
    // -1 is also a valid answer for a listed boss: 28 and 103 have no pet counter.
    EXPECT_EQ(get_boss(28, BOSS_PET).num(), -1);
    EXPECT_EQ(get_boss(103, BOSS_PET).num(), -1);
    EXPECT_EQ(get_boss(98, BOSS_PET).num(), 40);
    // Every boss has its own portrait, and the portraits are sprites of their own.
    std::set<double> portraits;
    for (const BossRow* r = boss_rows_begin(); r != boss_rows_end(); ++r) {
        eng::Value s = get_boss(r->id, BOSS_SPRITE);
        ASSERT_TRUE(s.is_number()) << r->id;
        portraits.insert(s.num());
    }
    // The set drops duplicates, so a portrait shared by two rows would lower this count. A new
    // boss with its own portrait raises it.
    EXPECT_EQ(portraits.size(), 39u);
}

TEST_F(BossCatalogue, UnknownIdsAndFields) {
    EXPECT_EQ(get_boss(50, BOSS_OBJECT).num(), -1);
    EXPECT_EQ(get_boss(-1, BOSS_OBJECT).num(), -1);
    EXPECT_TRUE(get_boss(50, BOSS_NAME).is_nothing());
    EXPECT_TRUE(get_boss(50, BOSS_SPRITE).is_nothing());
    EXPECT_EQ(get_boss(50, BOSS_PET).num(), -1);
    // The fallback equals boss 7's real value, so a death sound of 50 does not prove that the id
    // exists.
    EXPECT_EQ(get_boss(50, BOSS_DEATH_SOUND).num(), 50);
    EXPECT_EQ(get_boss(50, BOSS_RUSH_ELIGIBLE).num(), 0);
    EXPECT_TRUE(get_boss(3, 9).is_nothing());
    EXPECT_TRUE(get_boss(3, -1).is_nothing());
    // A text that is no number names no boss (it is not read as boss 0).
    EXPECT_EQ(get_boss("blue", BOSS_OBJECT).num(), -1);
    EXPECT_EQ(get_boss("", BOSS_OBJECT).num(), -1);
    EXPECT_EQ(get_boss("1x", BOSS_OBJECT).num(), -1);
}

TEST_F(BossCatalogue, RushListIsTheEligibleBosses) {
    std::vector<double> eligible;
    // Ids are gathered in ascending order and the vectors compared element by element, so the rush
    // list must be ascending too. Ids from 200 up would go unseen.
    for (int id = 0; id < 200; ++id)
        if (eng::eq(get_boss(id, BOSS_RUSH_ELIGIBLE).num(), 1)) eligible.push_back(id);
    EXPECT_EQ(eligible, boss_rush_start());
    std::vector<double> all;
    // An object of -1 is what marks an id as absent here, which is why unknown ids must keep
    // answering it.
    for (int id = 0; id < 200; ++id)
        if (eng::neq(get_boss(id, BOSS_OBJECT).num(), -1)) all.push_back(id);
    EXPECT_EQ(all, boss_all_start());
}

struct HpCase {
    double id;
    const char* difficulty;
    double floor_type;
    int companions;
    bool arcade;
    double round;
    double hp;
};

TEST_F(BossCatalogue, ScaledHitPoints) {
    // Outside the arcade the product is base x difficulty x 1.5 x level factor, and n companions
    // multiply it by 1 + 2n, so two give 135 x 5 = 675. In the arcade a factor taken from the
    // round replaces the 1.5. Boss 3 has base 5: 5 x 1.2 x 1.5 x 0.5 = 4.5.
    const HpCase cases[] = {
        {0, "Normal", 1, 0, false, 0, 135},                     // 150 x 1.2 x 1.5 x 0.5
        {3, "Normal", 1, 0, false, 0, 4.5},                     // not rounded
        {102, "Normal", 15, 0, false, 0, 600 * 1.2 * 1.5 * 3},  // enemy level 5
        {103, "Normal", 15, 0, false, 0, 1200 * 1.2 * 1.5 * 3},
        {1, "Hard", 4, 0, false, 0, 250 * 2 * 1.5 * 1},          // level 3
        {1, "Insane", 2, 0, false, 0, 250 * 5 * 1.5 * 0.5},      // level 1: the floor of 0.5
        {0, "Normal", 1, 1, false, 0, 135 * 3},                  // one companion
        {0, "Normal", 1, 2, false, 0, 135 * 5},                  // two
        {0, "Easy", 1, 0, false, 0, 0},                          // no such difficulty
        {50, "Normal", 1, 0, false, 0, 1 * 1.2 * 1.5 * 0.5},     // not a boss: base 1
        {0, "Normal", 1, 0, true, 30, 150 * 1.2 * 5 * 0.5},      // arcade: (30 - 20) / 2
        {0, "Normal", 1, 2, true, 30, 150 * 2 * 1.2 * 5 * 0.5},  // any companions double it there
        {0, "Normal", 1, 0, true, 22, 150 * 1.2 * 1 * 0.5},      // (22 - 20) / 2 = 1
        {0, "Normal", 1, 0, true, 21, 150 * 1.2 * 1 * 0.5},      // held at 1, not 0.5
        {0, "Normal", 1, 0, true, 6, 150 * 1.2 * 1 * 0.5},       // held at 1, never 0 or less
    };
    make_player();
    game::control_Dungeon* d = make_dungeon();
    for (const HpCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << c.id << " " << c.difficulty << " type " << c.floor_type
                                        << " companions " << c.companions << " arcade " << c.arcade);
        // The room alone selects the arcade rule. The change is settled before the companions are
        // created, so they belong to the room in which the hit points are asked for.
        w->room_goto(c.arcade ? rm::room_Arcade : rm::room_Normal);
        w->settle();
        global.Modo_Dificultad = c.difficulty;
        global.Mapa_Tipo = c.floor_type;
        d->Ronda = c.round;
        for (int k = 0; k < c.companions; ++k) w->create<Companion>(0, 0);
        EXPECT_NEAR(get_boss(c.id, BOSS_HP).num(), c.hp, 1e-9);
        // Companions left over would be counted in the next case and multiply its hit points.
        w->with<Companion>([&](Companion& e) { w->destroy(&e); });
    }
}

TEST_F(BossCatalogue, ContactDamage) {
    make_player();
    game::control_Dungeon* d = make_dungeon();
    // Outside the arcade the damage stays 2 on all three floor types, even at this difficulty.
    global.Modo_Dificultad = "Insane";
    for (double type : {1.0, 7.0, 16.0}) {
        global.Mapa_Tipo = type;
        EXPECT_EQ(get_boss(5, BOSS_DAMAGE).num(), 2);
    }
    w->room_goto(rm::room_Arcade);
    w->settle();
    // Pairs of round and damage, which fit 2 x floor(round / 7) with a minimum of 2: round 27
    // gives 2 x 3 = 6, round 28 gives 2 x 4 = 8, and round 6 would give 0 but is held at 2.
    const double rounds[][2] = {{14, 4}, {6, 2}, {0, 2}, {21, 6}, {27, 6}, {28, 8}};
    for (const auto& r : rounds) {
        d->Ronda = r[0];
        EXPECT_EQ(get_boss(5, BOSS_DAMAGE).num(), r[1]) << "round " << r[0];
    }
}

}  // namespace
