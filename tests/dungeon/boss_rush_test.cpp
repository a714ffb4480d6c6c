// The boss-rush arena's controller: the pedestal that calls the next boss of the fixed order while nothing
// hostile lives, the reward after each fight, the crown after the last boss, and a headless rush of its
// first two bosses beaten by the player's own fire.
#include <gtest/gtest.h>

#include <cmath>

#include "arena_fixture.hpp"
#include "bosses/boss_catalogue.hpp"
#include "bosses/murkmaw_king.hpp"
#include "bosses/parent_Jefe.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/fx_Sprite.hpp"
#include "dungeon/arena_art.hpp"
#include "enemies/enemy_spawn.hpp"

namespace {

using namespace arenatest;
using eng::eq;

class BossRush : public ArenaWorld {
protected:
    void SetUp() override {
        ArenaWorld::SetUp();
        if (HasFatalFailure()) return;
        start("BossRush");
    }
    control_BossRush& rush() { return controller<control_BossRush>(); }
    // The player on the pedestal with the count about to pass 60: the next frame calls.
    void call_now() {
        on_pedestal();
        rush().counter = ArenaPedestal::kHold + 1;
        frame();
    }
};

TEST_F(BossRush, AFirstRewardLiesReadyBeforeTheFirstBoss) {
    control_BossRush& r = rush();
    EXPECT_EQ(r.current_boss, 0);
    EXPECT_EQ(r.max_boss, 32);
    EXPECT_EQ(r.boss_list.size(), 33u);
    EXPECT_EQ(global.bossRush_Boss, 0);
    EXPECT_EQ(r.sprite_index, spr::sprBossRushPedestal);
    const double first = reward(obj::obj_Cofre_BossRush);
    EXPECT_NE(first, -1);
    EXPECT_EQ(global.Items_Arcade.find("," + eng::string(first) + ","), std::string::npos);
    const int pool = arcade_pool_size();
    off_pedestal();
    frames(200);
    EXPECT_TRUE(bosses().empty());
    EXPECT_EQ(reward(obj::obj_Cofre_BossRush), first);
    EXPECT_EQ(arcade_pool_size(), pool);  // no second reward drawn
}

// 62 frames in a row on the pedestal call the first boss at 8 px left of and 16 px above the room's centre;
// stepping off starts the count again. While it lives the pedestal does nothing and the untaken reward
// stays; the first frame after the fight lays a new one in its place.
TEST_F(BossRush, TheFirstBossComesAfterSixtyTwoFramesOnThePedestal) {
    control_BossRush& r = rush();
    const double first = reward(obj::obj_Cofre_BossRush);
    on_pedestal();
    frames(50);
    off_pedestal();
    frame();
    EXPECT_EQ(r.counter, 0);
    on_pedestal();
    frames(61);
    EXPECT_TRUE(bosses().empty());
    EXPECT_EQ(r.counter, 61);
    frame();
    ASSERT_EQ(bosses().size(), 1u);
    parent_Jefe* b = bosses().front();
    EXPECT_EQ(b->ID, 0);
    EXPECT_EQ(b->xstart, 320 - 8);
    EXPECT_EQ(b->ystart, 180 - 16);
    EXPECT_EQ(global.bossRush_Boss, 1);
    EXPECT_EQ(r.current_boss, 1);
    EXPECT_EQ(r.counter, 0);
    bool burst = false;
    eng::with<fx_Sprite>([&](fx_Sprite& fx) { burst |= fx.sprite_index == spr::sprPedestalBurst; });
    EXPECT_TRUE(burst);

    frames(200);
    EXPECT_EQ(r.counter, 0);  // no count, so no bar
    EXPECT_EQ(bosses().size(), 1u);
    EXPECT_EQ(global.bossRush_Boss, 1);
    EXPECT_EQ(reward(obj::obj_Cofre_BossRush), first);

    kill_all();
    frame();
    const double second = reward(obj::obj_Cofre_BossRush);
    EXPECT_NE(second, -1);
    EXPECT_NE(second, first);
    EXPECT_EQ(r.treasure_available, 0);
    frames(3);
    EXPECT_EQ(reward(obj::obj_Cofre_BossRush), second);  // once per fight
}

// Anything hostile holds the rush: the Skeleton King's crawling form, a summoned enemy.
TEST_F(BossRush, AnyLivingEnemyHoldsThePedestal) {
    control_BossRush& r = rush();
    struct Case {
        const char* name;
        void (*make)();
    };
    const Case cases[] = {
        {"the crawling king", [] { spawn_boss(320, 140, 103); }},
        {"a summoned enemy", [] { spawn(320, 140, 12); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        ASSERT_EQ(alive(), 1u);
        const double called = r.current_boss;
        call_now();
        frames(100);
        EXPECT_EQ(r.current_boss, called);
        EXPECT_EQ(r.counter, ArenaPedestal::kHold + 1);  // not counted on: the step waits
        kill_all();
        frame();
        EXPECT_EQ(r.current_boss, called + 1);
        kill_all();
        frame();
    }
}

// The 33 bosses come in their fixed order (adverts, when enabled, after the 10th, 20th and 30th); then the
// pedestal brings the crown at the room's centre, and never a second one while it lies there.
TEST_F(BossRush, TheWholeOrderThenTheCrown) {
    global.NO_ANUNCIOS = 0;
    global.Ads_Active = 1;
    const double order[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 20, 17, 19, 21,  22, 23,
                            24, 25, 26, 27, 28, 29, 30, 31, 99, 12, 13, 14, 15, 16, 102, 104};
    std::vector<int> ads_after;
    const int pool = arcade_pool_size();
    for (size_t k = 0; k < std::size(order); ++k) {
        SCOPED_TRACE(k + 1);
        call_now();
        // The called boss, told by its object type: the kings come with a sub-boss and read ID 99; the White
        // Slime comes as its group of three.
        const auto type = eng::ObjIndex(std::lround(get_boss(order[k], BOSS_OBJECT).num()));
        const bool king = type == obj::obj_Jefe_Murkmaw || type == obj::obj_Jefe_NotMurkmaw;
        const size_t group = eng::eq(order[k], 8) ? 3u : 1u;
        std::vector<parent_Jefe*> called;
        for (parent_Jefe* b : bosses())
            if (b->object_index == type) called.push_back(b);
        ASSERT_EQ(called.size(), group);
        for (parent_Jefe* one : called) EXPECT_EQ(one->ID, king ? 99 : order[k]);
        EXPECT_EQ(bosses().size(), king ? 2u : group);
        EXPECT_EQ(global.bossRush_Boss, double(k + 1));
        const int ads = adverts_asked();
        // Cleared until nothing lives: a boss may leave enemies of its own behind (the Green Gigadusa's
        // Skull Slimes, a White Slime's replacement, the Black Slime's summons).
        do {
            kill_all();
            frame();
        } while (alive() > 0);
        if (adverts_asked() != ads) ads_after.push_back(int(k + 1));
    }
    EXPECT_EQ(ads_after, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(pool - arcade_pool_size(), 33);  // one after each fight

    call_now();
    EXPECT_TRUE(bosses().empty());
    EXPECT_EQ(global.bossRush_Boss, 33);
    eng::Instance* crown = eng::instance_find(obj::objMurkmawCrown, 0);
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(crown->x, 320);
    EXPECT_EQ(crown->y, 180);
    frames(100);
    EXPECT_EQ(eng::instance_number(obj::objMurkmawCrown), 1);
}

// A rush played headless: the player stands on the pedestal to call each boss and then fights it from 40 px
// to its side with its own fire, until the first two bosses are beaten.
TEST_F(BossRush, ScriptedFireBeatsTheFirstTwoBosses) {
    const int pool = arcade_pool_size();
    int n = 0;
    while (global.bossRush_Boss < 2 || alive() > 0) {
        ASSERT_LT(++n, 60 * 120) << "boss " << global.bossRush_Boss << " outlasted the fight";
        eng::RawInput in;
        if (eng::Instance* e = eng::instance_nearest(320, 180, obj::parent_Enemigo)) {
            const bool from_left = e->x > 320;
            move_player(e->x + (from_left ? -40 : 40), e->y - 6);
            if (n % 4 != 0) in.key_down[from_left ? eng::vk::right : eng::vk::left] = true;
        } else {
            on_pedestal();
        }
        frame(in);
    }
    frame();
    EXPECT_EQ(global.bossRush_Boss, 2);
    EXPECT_EQ(rush().current_boss, 2);
    EXPECT_EQ(pool - arcade_pool_size(), 2);  // one after each of the two fights
    EXPECT_GE(global.DEBUG_ENEMIGOS_DERROTADOS, 2);
}

// The rush's decoy and tower king, each called from the pedestal in its turn (the rush's next index set as a
// developer would) and beaten by the player's scripted fire with the sub-boss it brought; both dash, the
// decoy from the start beside its sub-boss.
TEST_F(BossRush, ScriptedFireBeatsTheDecoyAndTheKing) {
    control_BossRush& r = rush();
    for (double id : {28.0, 99.0}) {
        SCOPED_TRACE(id);
        size_t index = 0;
        while (index < r.boss_list.size() && !eq(r.boss_list[index], id)) ++index;
        ASSERT_LT(index, r.boss_list.size());
        r.current_boss = double(index);
        const eng::ObjIndex type = id == 28 ? obj::obj_Jefe_NotMurkmaw : obj::obj_Jefe_Murkmaw;
        bool dashed = false, dashed_beside_sub = false, king_seen = false;
        if (auto* p = eng::instance_find<obj_Jugador>()) p->Fuerza = 5;  // a stronger shot keeps it short
        int n = 0;
        while (!king_seen || alive() > 0) {
            ASSERT_LT(++n, 60 * 120) << "the fight outlasted its time";
            eng::RawInput in;
            // The oldest enemy first: the king, then its sub-boss.
            std::vector<parent_Enemigo*> all = enemies();
            eng::Instance* target = all.empty() ? nullptr : all.front();
            if (target) {
                const bool from_left = target->x > 320;
                move_player(target->x + (from_left ? -40 : 40), target->y - 6);
                if (n % 4 != 0) in.key_down[from_left ? eng::vk::right : eng::vk::left] = true;
            } else {
                on_pedestal();
            }
            frame(in);
            if (auto* k = dynamic_cast<MurkmawKing*>(eng::instance_find(type, 0))) {
                king_seen = true;
                EXPECT_EQ(k->ID, 99);
                if (k->charging > 0 && eq(k->Fase, 1)) {
                    dashed = true;
                    dashed_beside_sub |= bosses().size() == 2;
                }
            }
        }
        EXPECT_TRUE(dashed);
        EXPECT_TRUE(dashed_beside_sub || id != 28);
        EXPECT_EQ(r.current_boss, double(index + 1));
    }
}

}  // namespace
