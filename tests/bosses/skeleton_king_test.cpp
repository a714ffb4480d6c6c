// The Skeleton King and its crawling form: the King's walk and charge attacks, its death that clears the
// room and leaves the crawler, the crawler's rise out of reach under the slow fade, its crawl through walls,
// the attack timer that runs through a pause, and what the crawler's death writes and leaves.
#include <gtest/gtest.h>

#include "boss_fixture.hpp"
#include "bosses/boss_art.hpp"
#include "bosses/boss_health.hpp"
#include "bosses/objJefeSkeletonKing.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/fx_Transition_Out_Full.hpp"
#include "core/objUnlock.hpp"
#include "core/save_file.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/objBossSpikeTrail.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "frontend/progression.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"

namespace {

using namespace game;
using eng::eq;

constexpr double kKing = 102, kCrawler = 103;
// The rise: its animation at 0.2 from the crawler's creation.
constexpr int kRise = int(boss_art::kSkeletonKingRiseFrames / 0.2);

class SkeletonKing : public bosstest::BossWorld {
protected:
    void SetUp() override {
        if (!eng::sprites().get(19103)) {
            eng::SpriteInfo s;
            s.index = 19103;
            s.name = "test_wall24_skeleton";
            s.width = s.height = 24;
            s.bbox_right = s.bbox_bottom = 23;
            eng::sprites().add(s);
        }
        BossWorld::SetUp();
        start_run();
        go(rm::room_Jefe_Murkmaw);
        floor().Dungeon_Boss = kKing;
        safe_player(100, 300);
        frames(2);
    }
    void safe_player(double px, double py) {
        player->x = player->xprevious = px;
        player->y = player->yprevious = py;
        player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
    }
    template <class T>
    T* boss(double id, double x = 320, double y = 180) {
        spawn_boss(x, y, id);
        return dynamic_cast<T*>(bosses().back());
    }
    objJefeSkeletonKingCrawl* crawler_after_freeze() {
        auto* c = boss<objJefeSkeletonKingCrawl>(kCrawler);
        frames(int(parent_Jefe::kSpawnFreeze));
        return c;
    }
    static int count_non_bosses() {
        int n = 0;
        eng::with<parent_Enemigo>([&](parent_Enemigo& e) { n += eq(e.IsBoss, 1) ? 0 : 1; });
        return n;
    }
    static int of_id(double id) {
        int n = 0;
        eng::with<parent_Enemigo>([&](parent_Enemigo& e) { n += !eq(e.IsBoss, 1) && eq(e.ID, id) ? 1 : 0; });
        return n;
    }
    static int skull_bones() {
        int n = 0;
        eng::with<obj_Jefe_Fuego>([&](obj_Jefe_Fuego& f) { n += f.sprite_index == spr::sprTomahawkSkull; });
        return n;
    }
    double save(const char* section, const char* key) {
        eng::ini_forget_cache();
        return section[0] == 'B' ? save_read_boss_rush(key) : check_character_unlocked(0, 4);
    }
};

// The King's walk picks its run sprite by the player's direction and moves half a pixel per axis toward
// them; each end of its charge animation is an attack: two Floating Skulls without drops, or floor spikes
// on the 24-pixel grid, or rocks around the player.
TEST_F(SkeletonKing, WalkSpritesAndEveryChargeEndsInAnAttack) {
    auto* k = boss<objJefeSkeletonKing>(kKing);
    frames(int(parent_Jefe::kSpawnFreeze));
    const struct {
        double px, py;
        int sprite;
    } cases[] = {{420, 180, spr::sprBossSkeletonKingRunRight},
                 {320, 60, spr::sprBossSkeletonKingRunUp},
                 {200, 180, spr::sprBossSkeletonKingRunLeft},
                 {320, 300, spr::sprBossSkeletonKingRunDown}};
    for (const auto& c : cases) {
        k->x = 320;
        k->y = 180;
        k->phase = 2;
        k->phase_timer = 0;
        safe_player(c.px, c.py);
        frame();
        EXPECT_EQ(k->sprite_index, c.sprite);
        EXPECT_NEAR(std::abs(k->x - 320) + std::abs(k->y - 180), 0.5, 1e-9);
    }
    safe_player(320, 260);
    k->x = 320;
    k->y = 180;
    k->phase = 3;
    k->phase_timer = 0;
    frame();
    EXPECT_EQ(k->sprite_index, spr::sprBossSkeletonKingCharge);
    bool skulls = false, spikes = false, rocks = false;
    for (int attack = 0; attack < 40 && !(skulls && spikes && rocks); ++attack) {
        const int skulls_before = of_id(objJefeSkeletonKing::kFloatingSkull);
        for (eng::Instance* i : eng::world().list(obj::obj_Pinchos_Suelo)) eng::world().destroy(i, false);
        for (eng::Instance* i : eng::world().list(obj::objFallingRock)) eng::world().destroy(i, false);
        k->animationEnd();
        EXPECT_NEAR(k->xscale, PhaseBoss::kSquash, 1e-9);
        const int new_skulls = of_id(objJefeSkeletonKing::kFloatingSkull) - skulls_before;
        const int n_spikes = eng::instance_number(obj::obj_Pinchos_Suelo);
        const int n_rocks = eng::instance_number(obj::objFallingRock);
        SCOPED_TRACE(attack);
        EXPECT_EQ((new_skulls > 0) + (n_spikes > 0) + (n_rocks > 0), 1) << "one attack per charge";
        if (new_skulls > 0) {
            EXPECT_EQ(new_skulls, 2);
            eng::with<parent_Enemigo>([](parent_Enemigo& e) {
                if (eq(e.ID, objJefeSkeletonKing::kFloatingSkull)) {
                    EXPECT_TRUE(eq(e.no_drops, 1));
                }
            });
            skulls = true;
        }
        eng::with<obj_Pinchos_Suelo>([&](obj_Pinchos_Suelo& s) {
            EXPECT_EQ(std::fmod(s.x, 24), 0);
            EXPECT_LE(std::abs(s.x - k->x), 32 + 12);
            spikes = true;
        });
        eng::with<objFallingRock>([&](objFallingRock& r) {
            EXPECT_EQ(std::fmod(r.y, 24), 0);
            EXPECT_LE(std::abs(r.x - player->x), 64 + 12);
            EXPECT_GE(r.y - r.y2, 200 - 1e-9);  // lowered start: 200 to 300 px above its spot
            EXPECT_LE(r.y - r.y2, 300 + 1e-9);
            rocks = true;
        });
        k->xscale = k->yscale = 1;
        for (eng::Instance* i : eng::world().list(obj::parent_Enemigo))
            if (i != k) eng::world().destroy(i, false);
    }
    EXPECT_TRUE(skulls && spikes && rocks);
    for (eng::Instance* i : eng::world().list(obj::obj_Pinchos_Suelo)) eng::world().destroy(i, false);
    for (eng::Instance* i : eng::world().list(obj::objFallingRock)) eng::world().destroy(i, false);
    // Another sprite's end is no attack.
    k->sprite_index = spr::sprBossSkeletonKingIdle;
    k->animationEnd();
    EXPECT_EQ(count_non_bosses() + eng::instance_number(obj::obj_Pinchos_Suelo) +
                  eng::instance_number(obj::objFallingRock),
              0);
}

// Killing the King destroys every other enemy (its summons included) before the crawler comes in its
// place; the crawler's creation clears what the King's death left and starts the slow fade.
TEST_F(SkeletonKing, TheKingsDeathClearsTheRoomAndLeavesTheCrawler) {
    auto* k = boss<objJefeSkeletonKing>(kKing, 300, 170);
    frames(int(parent_Jefe::kSpawnFreeze));
    spawn(250, 150, objJefeSkeletonKing::kFloatingSkull);
    enemy_create(350, 200, 1);
    ASSERT_EQ(count_non_bosses(), 2);
    k->HP = 0;
    frame();
    ASSERT_EQ(bosses().size(), 1u);
    auto* c = dynamic_cast<objJefeSkeletonKingCrawl*>(bosses().front());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, 300);
    EXPECT_EQ(c->y, 170);
    EXPECT_EQ(c->ID, kCrawler);
    EXPECT_TRUE(eq(c->phase, 1));
    EXPECT_EQ(count_non_bosses(), 0);
    EXPECT_EQ(c->blood_colour, eng::make_colour_rgb(160, 0, 0));
    auto* fade = eng::instance_find<fx_Transition_Out_Full>();
    ASSERT_NE(fade, nullptr);
    EXPECT_NEAR(fade->Aumento, 0.004, 1e-12);
}

// The rise: shots pass, touch is harmless and the boss bar hides, for the whole rise animation (the spawn
// freeze included, which the rise sprite outlasts); it ends short of full black with a white flash,
// eight turning bones, eight Tomahawks and the attack timer. After it the crawler can be hurt.
TEST_F(SkeletonKing, TheRiseIsOutOfReachAndEndsInTheSecondPhase) {
    auto* c = boss<objJefeSkeletonKingCrawl>(kCrawler);
    const double hp = c->Max_HP;
    player->x = c->x - 30;
    player->y = c->y;
    player->alarm[obj_Jugador::kAlarmInvulnerable] = -1;
    const double player_hp = player->HP;
    int rose_at = -1;
    for (int f = 0; f < kRise + 10 && rose_at < 0; ++f) {
        eng::RawInput in;
        in.key_down[eng::vk::right] = true;  // firing at it all along
        eng::input().begin_frame(in);
        w->frame();
        w->settle();
        player->x = c->x - 30;
        player->y = c->y;
        if (eq(c->phase, 1)) {
            EXPECT_TRUE(boss_health().hidden) << f;
            EXPECT_EQ(c->HP, hp) << f;
        } else {
            rose_at = f;
        }
        if (f == kRise / 2) {  // standing on it does no harm
            player->x = c->x;
            player->y = c->y;
            frame();
            EXPECT_EQ(player->HP, player_hp);
        }
    }
    ASSERT_GE(rose_at, kRise - 3);
    EXPECT_LE(rose_at, kRise + 2);
    EXPECT_EQ(eng::instance_number(obj::fx_Transition_Out_Full), 0);
    EXPECT_EQ(skull_bones(), 8);
    EXPECT_EQ(of_id(objJefeSkeletonKingCrawl::kTomahawk), 8);
    EXPECT_GT(c->alarm[objJefeSkeletonKingCrawl::kAlarmSeries], 350);
    EXPECT_FALSE(boss_health().hidden);
    // Now the shots land.
    safe_player(c->x - 30, c->y);
    for (int f = 0; f < 60; ++f) {
        eng::RawInput in;
        in.key_down[eng::vk::right] = true;
        eng::input().begin_frame(in);
        w->frame();
        w->settle();
    }
    EXPECT_LT(c->HP, hp);
}

// Phase 2 crawls at 0.75 px a frame straight through walls; phase 3 stands and rains doubled-speed rocks
// every 30 frames around the player; the timer never returns to the rise.
TEST_F(SkeletonKing, TheCrawlGoesThroughWallsAndTheRainComesEveryThirtyFrames) {
    auto* c = crawler_after_freeze();
    c->phase = 2;
    safe_player(320 + 120, 180);
    for (int x = 360; x <= 384; x += 24) {
        eng::Instance* b = eng::instance_create(x, 168, obj::obj_Block);
        b->sprite_index = 19103;
    }
    frames(100);
    EXPECT_NEAR(c->x, 320 + 75, 1e-6);
    EXPECT_NEAR(c->y, 180, 1e-6);
    EXPECT_EQ(c->sprite_index, spr::sprBossSkeletonKingCrawler);
    c->phase = 3;
    c->phase_timer = 0;
    const double at = c->x;
    frames(29);
    EXPECT_EQ(eng::instance_number(obj::objFallingRock), 0);
    frame();
    const int rocks = eng::instance_number(obj::objFallingRock);
    EXPECT_GE(rocks, 5);
    EXPECT_LE(rocks, 9);
    eng::with<objFallingRock>([](objFallingRock& r) {
        EXPECT_EQ(r.spd, 4);
        EXPECT_GE(r.y - r.y2, 100 - 1e-9);
        EXPECT_LE(r.y - r.y2, 200 + 1e-9);
    });
    EXPECT_EQ(c->x, at);
    EXPECT_EQ(c->image_speed, 0.8);
    c->phase_timer = c->phase_timer_max;
    frame();
    EXPECT_TRUE(eq(c->phase, 2)) << "3 wraps back to 2";
}

// The attack timer runs while the game is paused: a series starts, and its volleys or trails come, while
// the crawler itself stands still.
TEST_F(SkeletonKing, BoneVolleysAndSpikeTrailsGoOnDuringAPause) {
    auto* c = crawler_after_freeze();
    c->phase = 2;
    safe_player(200, 180);
    global.Pausado = 1;
    bool volleys = false, trails = false;
    for (int series = 0; series < 30 && !(volleys && trails); ++series) {
        for (eng::Instance* i : eng::world().list(obj::obj_Jefe_Fuego)) eng::world().destroy(i, false);
        for (eng::Instance* i : eng::world().list(obj::objBossSpikeTrail)) eng::world().destroy(i, false);
        c->Thrown_Bones = c->Thrown_Spikes = 0;
        c->alarm[objJefeSkeletonKingCrawl::kAlarmSeries] = 1;
        frames(2);
        const bool bones = c->Thrown_Bones > 0;
        frames(3);
        if (bones) {
            EXPECT_EQ(skull_bones(), 4);
            volleys = true;
        } else {
            EXPECT_GE(eng::instance_number(obj::objBossSpikeTrail), 1);
            trails = true;
        }
        EXPECT_GT(c->alarm[objJefeSkeletonKingCrawl::kAlarmSeries], 350);
        c->alarm[objJefeSkeletonKingCrawl::kAlarmBones] = -1;
        c->alarm[objJefeSkeletonKingCrawl::kAlarmSpikes] = -1;
    }
    EXPECT_TRUE(volleys && trails);
    EXPECT_EQ(c->x, 320);
    EXPECT_EQ(c->y, 180);
    global.Pausado = 0;
}

// The crawler's death: the portal (not in the boss rush), "BRU" "A", the boss-rush notice only when "B"
// was written before and "A" was not, character 12, the progress mark, the room cleared.
TEST_F(SkeletonKing, TheCrawlersDeathWritesTheBossRushHalfAndOpensThePortal) {
    const struct {
        const char* name;
        int room;
        const char* save;
        bool portal;
        int notices;
    } cases[] = {
        {"first win", rm::room_Jefe_Murkmaw, "", true, 0},
        {"the Master Mimic beaten before", rm::room_Jefe_Murkmaw, "[BRU]\nB=\"1\"\n", true, 1},
        {"both halves written already", rm::room_Jefe_Murkmaw, "[BRU]\nA=\"1\"\nB=\"1\"\n", true, 0},
        {"in the boss rush", rm::room_BossRush, "[BRU]\nB=\"1\"\n", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_save(c.save);
        go(c.room);
        for (eng::Instance* i : eng::world().list(obj::objUnlock)) eng::world().destroy(i, false);
        floor().Dungeon_Boss = kKing;
        safe_player(100, 300);
        auto* crawler = crawler_after_freeze();
        enemy_create(200, 200, 1);
        crawler->HP = 0;
        frame();
        EXPECT_TRUE(bosses().empty());
        EXPECT_EQ(count_non_bosses(), 0);
        EXPECT_EQ(eng::instance_number(obj::objPortalTeleport), c.portal ? 1 : 0);
        EXPECT_EQ(eng::instance_number(obj::objUnlock), c.notices);
        EXPECT_EQ(save("BRU", "A"), 1);
        EXPECT_EQ(save("SC", "4"), 1);
        eng::ini_forget_cache();
        EXPECT_EQ(check_character_unlocked(12, 0), 1);
        if (c.portal) {
            eng::Instance* portal = eng::instance_find(obj::objPortalTeleport, 0);
            EXPECT_EQ(portal->x, eng::room_width() / 2 - 12);
            EXPECT_EQ(portal->y, eng::room_height() / 2 - 12);
        }
        for (eng::Instance* i : eng::world().list(obj::objPortalTeleport)) eng::world().destroy(i, false);
    }
}

}  // namespace
