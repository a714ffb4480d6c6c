// The arcade arena's controller: the pedestal that starts a round, the spawns of a round, the round end
// with its harder next round and new reward, the online guest, and a headless run with scripted fire.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "arena_fixture.hpp"
#include "bosses/parent_Jefe.hpp"
#include "core/fx_Sprite.hpp"
#include "dungeon/arena_art.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"

namespace {

using namespace arenatest;
using eng::eq;

class Arcade : public ArenaWorld {
protected:
    void SetUp() override {
        ArenaWorld::SetUp();
        if (HasFatalFailure()) return;
        start("Arcade");
    }
    control_Arcade& arcade() { return controller<control_Arcade>(); }
    // Stands on the pedestal until the next round starts.
    void start_round() {
        on_pedestal();
        const double r = floor().Ronda;
        for (int k = 0; k < 100 && eq(floor().Ronda, r); ++k) frame();
        ASSERT_EQ(floor().Ronda, r + 1);
    }
    // The end of round r as the controller sees it: all its spawns counted and no enemy left.
    void end_round(double r) {
        kill_all();
        floor().Ronda = r;
        arcade().Enemies_This_Round = arcade().Enemies_Per_Round;
        frame();
    }
};

TEST_F(Arcade, TheRunStartsInTheArenaBeforeTheFirstRound) {
    control_Arcade& a = arcade();
    EXPECT_EQ(floor().Ronda, 0);
    EXPECT_EQ(a.Max_Time_Enemies, 120);
    EXPECT_EQ(a.Enemies_Per_Round, 5);
    EXPECT_EQ(a.bossNumber, -20);
    EXPECT_EQ(a.sprite_index, spr::sprArcadePedestal);
    EXPECT_EQ(a.image_speed, 0.25);
    EXPECT_EQ(eng::instance_number(obj::obj_Enemigo_Spawner), 8);
    // The stand beside it sells a heart; the reward pedestal waits empty for the first round's end.
    eng::Instance* stand = eng::instance_find(obj::obj_Cofre_Pickup, 0);
    ASSERT_NE(stand, nullptr);
    auto* sells = dynamic_cast<PriceStandFields*>(stand);
    ASSERT_NE(sells, nullptr);
    EXPECT_EQ(sells->type, 1);
    EXPECT_EQ(reward(obj::obj_Cofre_Arcade), -1);
    // Nothing comes while nobody stands on the pedestal, however long.
    off_pedestal();
    frames(400);
    EXPECT_EQ(alive(), 0u);
    EXPECT_EQ(a.Enemies_This_Round, 0);
    EXPECT_EQ(floor().Ronda, 0);
}

// The pedestal counts frames of contact and starts a round on the 62nd in a row; a frame off starts the count
// again.
TEST_F(Arcade, SixtyTwoFramesInARowOnThePedestalStartARound) {
    struct Case {
        const char* name;
        int on_before, off, on_after;
        bool starts;
    };
    const Case cases[] = {
        {"61 frames", 61, 0, 0, false},
        {"62 frames", 62, 0, 0, true},
        {"40, off one frame, 61", 40, 1, 61, false},
        {"40, off one frame, 62", 40, 1, 62, true},
    };
    control_Arcade& a = arcade();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        off_pedestal();
        frame();
        ASSERT_EQ(a.counter, 0);
        on_pedestal();
        frames(c.on_before);
        if (c.off) {
            off_pedestal();
            frames(c.off);
            EXPECT_EQ(a.counter, 0);
            on_pedestal();
            frames(c.on_after);
        }
        EXPECT_EQ(a.ronda_activa, c.starts ? 1 : 0);
        EXPECT_EQ(floor().Ronda, c.starts ? 1 : 0);
        if (!c.starts) {
            EXPECT_EQ(a.counter, c.off ? c.on_after : c.on_before);
            EXPECT_EQ(alive(), 0u);
            continue;
        }
        EXPECT_EQ(a.counter, 0);
        bool burst = false;
        eng::with<fx_Sprite>([&](fx_Sprite& fx) {
            burst |= fx.sprite_index == spr::sprPedestalBurst && eq(fx.x, a.x) && eq(fx.y, a.y);
        });
        EXPECT_TRUE(burst);
        // The first spawn comes in the next frame.
        EXPECT_EQ(a.Enemies_This_Round, 0);
        frame();
        EXPECT_EQ(a.Enemies_This_Round, 1);
        // During the round the pedestal does not react: no count (so no bar) and no second round.
        frames(200);
        EXPECT_EQ(a.counter, 0);
        EXPECT_EQ(floor().Ronda, 1);
        // Back to before any round for the next case.
        kill_all();
        a.ronda_activa = 0;
        a.Enemies_This_Round = 0;
        a.alarm[control_Arcade::kSpawnAlarm] = control_Arcade::kHeldSpawn;
        floor().Ronda = 0;
    }
}

// While the count runs, the bar under the pedestal's box shows it: a white frame, black inside, the fill
// from the left edge as far as the count has come, halfway from red to green at 30 frames.
TEST_F(Arcade, TheBarUnderThePedestalShowsTheCount) {
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    control_Arcade& a = arcade();
    const int l = int(a.bbox_left()), r = int(a.bbox_right()), b = int(a.bbox_bottom());
    auto pixel = [&](int x, int y) {
        return eng::gfx::world_picture().get(x - int(std::lround(eng::view().x)),
                                             y - int(std::lround(eng::view().y)));
    };
    on_pedestal();
    frames(30);
    ASSERT_EQ(a.counter, 30);
    // Columns clear of the player standing in the middle.
    EXPECT_EQ(pixel(l - 2, b + 4), eng::rgba(255, 255, 255));
    EXPECT_EQ(pixel(r + 2, b + 4), eng::rgba(255, 255, 255));
    EXPECT_EQ(pixel(l + 1, b + 8), eng::rgba(255, 255, 255));
    EXPECT_EQ(pixel(l - 1, b + 4), eng::rgba(0, 0, 0));
    EXPECT_EQ(pixel(l + 1, b + 4), eng::rgba(127, 127, 0));
    EXPECT_EQ(pixel(r - 1, b + 4), eng::rgba(0, 0, 0));  // not filled yet
    off_pedestal();
    frame();
    EXPECT_NE(pixel(l - 2, b + 4), eng::rgba(255, 255, 255));
    eng::gfx::set_raster(false);
}

// Round 1 sends 5 enemies 120 frames apart, the first one frame after the start, each at a spawn marker (+12,
// +12) at least 50 px from the player, each a Snake (10) or id 8; then no more.
TEST_F(Arcade, RoundOneSendsFiveEnemiesAtTheirInterval) {
    std::vector<eng::Instance*> markers = w->list(obj::obj_Enemigo_Spawner);
    start_round();
    control_Arcade& a = arcade();
    std::set<eng::InstanceId> seen;
    std::vector<int> spawn_frames;
    for (int k = 1; k <= 700; ++k) {
        frame();
        for (parent_Enemigo* e : enemies()) {
            if (!seen.insert(e->id).second) continue;
            spawn_frames.push_back(k);
            EXPECT_TRUE(eq(e->ID, 10) || eq(e->ID, 8)) << e->ID;
            bool at_marker = false;
            for (eng::Instance* m : markers)
                if (eq(e->xstart, m->x + 12) && eq(e->ystart, m->y + 12)) {
                    at_marker = true;
                    EXPECT_GE(eng::point_distance(m->x, m->y, player()->x, player()->y),
                              control_Arcade::kSpawnClearance);
                }
            EXPECT_TRUE(at_marker) << e->xstart << "," << e->ystart;
        }
    }
    EXPECT_EQ(spawn_frames, (std::vector<int>{1, 121, 241, 361, 481}));
    EXPECT_EQ(a.Enemies_This_Round, 5);
    EXPECT_EQ(a.alarm[control_Arcade::kSpawnAlarm], -1);
    // The round is not over while they live; it ends in the frame after the last one falls.
    EXPECT_EQ(a.ronda_activa, 1);
    kill_all();
    kill_all();  // the Little Slimes the Snakes leave
    frame();
    EXPECT_EQ(a.ronda_activa, 0);
    EXPECT_EQ(a.Enemies_This_Round, 0);
    EXPECT_EQ(a.Max_Time_Enemies, 113);
}

// Each round end: the interval shrinks by 7 down to 20, the boss budget becomes R - 20, the count grows by 1
// with chance 1 in 5 and by 2 more after round 40, and the reward pedestal gets a new item out of the arcade
// pool, replacing the one still lying there. Adverts stay off in this build.
TEST_F(Arcade, EachRoundEndMakesTheNextRoundHarderAndLaysANewReward) {
    control_Arcade& a = arcade();
    const std::map<int, double> interval_of_round = {{1, 120}, {2, 113}, {15, 22},
                                                     {16, 20}, {17, 20}, {45, 20}};
    EXPECT_EQ(a.Max_Time_Enemies, interval_of_round.at(1));
    int chance_hits = 0;
    double last_reward = -1;
    for (int r = 1; r <= 44; ++r) {
        SCOPED_TRACE(r);
        const double before = a.Enemies_Per_Round;
        end_round(r);
        EXPECT_EQ(a.ronda_activa, 0);
        EXPECT_EQ(a.Enemies_This_Round, 0);
        if (auto it = interval_of_round.find(r + 1); it != interval_of_round.end()) {
            EXPECT_EQ(a.Max_Time_Enemies, it->second);
        }
        EXPECT_EQ(a.Max_Time_Enemies, std::max(20, 120 - 7 * r));
        EXPECT_EQ(a.bossNumber, r - 20);
        const double grown = a.Enemies_Per_Round - before - (r > 40 ? 2 : 0);
        EXPECT_TRUE(eq(grown, 0) || eq(grown, 1)) << grown;
        chance_hits += int(grown);
        // The spawn timer waits, held, for the next round.
        EXPECT_GT(a.alarm[control_Arcade::kSpawnAlarm], 0);
        const double item = reward(obj::obj_Cofre_Arcade);
        EXPECT_NE(item, -1);
        EXPECT_NE(item, last_reward);
        EXPECT_EQ(global.Items_Arcade.find("," + eng::string(item) + ","), std::string::npos);
        last_reward = item;
    }
    EXPECT_GT(chance_hits, 0);
    EXPECT_LT(chance_hits, 44);
    EXPECT_EQ(adverts_asked(), 0);
    EXPECT_TRUE(sent.empty());  // offline: nothing sent
}

// With adverts enabled, an interstitial is asked for only after rounds 9, 19, 29, 39 and 49.
TEST_F(Arcade, AdvertsOnlyAfterTheRoundsThatOfferThem) {
    global.NO_ANUNCIOS = 0;
    global.Ads_Active = 1;
    std::vector<int> offered;
    for (int r = 1; r <= 55; ++r) {
        const int before = adverts_asked();
        end_round(r);
        if (adverts_asked() != before) offered.push_back(r);
    }
    EXPECT_EQ(offered, (std::vector<int>{9, 19, 29, 39, 49}));
    global.Ads_Active = 0;  // the player bought them off
    end_round(59);
    EXPECT_EQ(adverts_asked(), 5);
}

// From round 22 on the first R - 21 spawns are bosses of the budget list, placed like enemies at a marker;
// the rest come from the round table.
TEST_F(Arcade, LateRoundsOpenWithBudgetBosses) {
    const std::set<double> budget(control_Arcade::kBudgetBosses.begin(), control_Arcade::kBudgetBosses.end());
    control_Arcade& a = arcade();
    for (int round : {21, 22, 24}) {
        SCOPED_TRACE(round);
        end_round(round - 1);
        start_round();
        std::set<eng::InstanceId> seen;
        std::vector<bool> boss;
        while (a.Enemies_This_Round < a.Enemies_Per_Round) {
            a.alarm[control_Arcade::kSpawnAlarm] = 1;  // no need to wait out the interval
            frame();
            for (parent_Enemigo* e : enemies())
                if (seen.insert(e->id).second) {
                    boss.push_back(eq(e->IsBoss, 1));
                    if (eq(e->IsBoss, 1)) {
                        EXPECT_TRUE(budget.count(e->ID)) << e->ID;
                    }
                }
        }
        ASSERT_EQ(boss.size(), size_t(a.Enemies_Per_Round));
        for (size_t k = 0; k < boss.size(); ++k) EXPECT_EQ(boss[k], int(k) < round - 21) << k;
        EXPECT_EQ(a.bossNumber, 0);
        kill_all();
        frame();
    }
}

// A spawn without a marker 50 px from the player is lost but counted, and does not use the boss budget; a
// round of lost spawns still ends. Without a player a due spawn does nothing and spawning stops.
TEST_F(Arcade, LostSpawnsCountAndSpawningStopsWithoutAPlayer) {
    control_Arcade& a = arcade();
    std::vector<eng::Instance*> markers = w->list(obj::obj_Enemigo_Spawner);
    for (size_t k = 1; k < markers.size(); ++k) eng::instance_destroy(markers[k]);
    const int pool = arcade_pool_size();
    start_round();
    move_player(markers[0]->x + 20, markers[0]->y + 20);  // 28 px from the one marker left
    a.bossNumber = 2;
    frame();
    EXPECT_EQ(a.Enemies_This_Round, 1);
    EXPECT_EQ(a.bossNumber, 2);
    for (int k = 1; k < 5; ++k) {
        a.alarm[control_Arcade::kSpawnAlarm] = 1;
        frame();
    }
    EXPECT_EQ(alive(), 0u);
    EXPECT_EQ(a.ronda_activa, 0);             // five counted, none alive: the round is over
    EXPECT_EQ(pool - arcade_pool_size(), 1);  // the round's reward

    // The spawn is due in the frame after the start; the end of the run then leaves the arena.
    start_round();
    eng::instance_destroy(w->find(pid));
    frames(2);
    ASSERT_EQ(w->room(), rm::room_Arcade);
    EXPECT_EQ(a.Enemies_This_Round, 0);
    EXPECT_EQ(a.alarm[control_Arcade::kSpawnAlarm], -1);
    EXPECT_EQ(alive(), 0u);
}

// Online, only the host runs rounds and sends each new reward; a guest's controller spawns nothing and
// starts no round.
TEST_F(Arcade, OnlineTheHostRunsTheRoundsAndSendsTheReward) {
    global.NETWORKING = 1;
    global.NETWORK_HOST = 1;
    end_round(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "arcadeChestID");
    ASSERT_EQ(sent[0].second.size(), 1u);
    EXPECT_EQ(sent[0].second[0].first, "id");
    EXPECT_EQ(sent[0].second[0].second.num(), reward(obj::obj_Cofre_Arcade));

    global.NETWORK_HOST = 0;
    control_Arcade& a = arcade();
    on_pedestal();
    frames(100);
    EXPECT_EQ(a.counter, 0);
    EXPECT_EQ(floor().Ronda, 1);
    a.Enemies_This_Round = 0;
    a.alarm[control_Arcade::kSpawnAlarm] = 1;  // a timer run out on a guest does nothing either
    frames(2);
    EXPECT_EQ(alive(), 0u);
    EXPECT_EQ(a.Enemies_This_Round, 0);
    EXPECT_EQ(sent.size(), 1u);
}

// A run played headless: between rounds the player stands on the pedestal; in a round it keeps 50 px to the
// side of the nearest enemy, on its level, and fires at it with a fresh press every fourth frame. Three
// rounds are played out.
TEST_F(Arcade, ScriptedFireClearsThreeRounds) {
    int beat = 0;
    auto play = [&]() {
        eng::RawInput raw;
        eng::Instance* e = eng::instance_nearest(player()->x, player()->y, obj::parent_Enemigo);
        if (!e) {
            if (eq(arcade().ronda_activa, 0)) on_pedestal();
            return raw;
        }
        const bool from_left = e->x > 312;
        move_player(e->x + (from_left ? -50 : 50), e->y);
        if (++beat % 4 != 0) raw.key_down[from_left ? eng::vk::right : eng::vk::left] = true;
        return raw;
    };
    const double kills_before = global.DEBUG_ENEMIGOS_DERROTADOS;
    const int pool = arcade_pool_size();
    auto rewards = [&]() { return pool - arcade_pool_size(); };  // one drawn at the end of each round
    int n = 0;
    for (; n < 60 * 90 && rewards() < 3; ++n) frame(play());
    ASSERT_EQ(rewards(), 3) << "after " << n << " frames, in round " << floor().Ronda;
    EXPECT_EQ(floor().Ronda, 3);
    EXPECT_EQ(global.Control_Ronda, 3);  // the floor controller's copy, for the score
    EXPECT_EQ(arcade().ronda_activa, 0);
    EXPECT_EQ(alive(), 0u);
    EXPECT_GE(global.DEBUG_ENEMIGOS_DERROTADOS - kills_before, 15);  // at least 5 a round, all shot down
    EXPECT_NE(reward(obj::obj_Cofre_Arcade), -1);
}

}  // namespace
