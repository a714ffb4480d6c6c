// The Skeleton King in whole-game headless runs: a seeded Normal run from the boot moved on to floor type 15
// with the boss key in hand, the King and then its crawler beaten by the player's own fire with each of
// their moves seen, the portal to floor type 12 and what the save file holds after; SAVE ME during the
// crawler's fight and after it bringing the King back; and the pair in the boss rush, with no portal.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "assets.hpp"
#include "bosses/objJefeSkeletonKing.hpp"
#include "core/boot.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "dungeon/control_BossRush.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/register_arenas.hpp"
#include "enemies/objBossSpikeTrail.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "engine/audio/audio.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "frontend/progression.hpp"
#include "frontend/road_rooms.hpp"
#include "player/control_UI.hpp"
#include "player/obj_Boton_Opciones_Ingame_Reiniciar.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"
#include "rooms_index.hpp"
#include "support/boss_floor.hpp"
#include "support/boss_rush.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;
using eng::eq;

// What the two fights showed.
struct Seen {
    std::set<double> king_phases, crawler_phases;
    bool skulls = false, spikes_or_rocks = false;                     // the King's charge attacks
    bool rise_hidden = false, tomahawks = false, volleys = false;     // the crawler's rise and its end
    bool trails = false, rain = false, crawled_through_wall = false;  // the crawler's fight
    std::set<eng::InstanceId> known;
    bool king_moves() const { return skulls && spikes_or_rocks; }
    bool crawler_moves() const { return tomahawks && volleys && trails && rain; }
};

class SkeletonRun : public bossfloor::FloorRun {
protected:
    void SetUp() override { make_game("tower_skeleton_run", 1515); }

    // The first character, chosen as the select screen does.
    void start_floor(double type) { FloorRun::start_floor(type, "Normal", 0); }
    void to_the_boss() { FloorRun::to_the_boss(rm::room_Jefe_Murkmaw); }

    // One frame's look at the fight. While `hold` a form keeps a quarter of its health, so that its moves
    // show before the player's fire ends it.
    static void watch(Seen& s, bool hold) {
        auto fresh = [&](eng::Instance* i) { return s.known.insert(i->id).second; };
        for (eng::Instance* i : eng::world().list(obj::parent_Enemigo)) {
            auto* e = static_cast<parent_Enemigo*>(i);
            if (!fresh(i) || eq(e->IsBoss, 1)) continue;
            s.skulls |= eq(e->ID, objJefeSkeletonKing::kFloatingSkull) && eq(e->no_drops, 1);
            s.tomahawks |= eq(e->ID, objJefeSkeletonKingCrawl::kTomahawk);
        }
        if (auto* k = eng::instance_find<objJefeSkeletonKing>()) {
            s.king_phases.insert(k->phase);
            for (eng::Instance* i : eng::world().list(obj::obj_Pinchos_Suelo)) s.spikes_or_rocks |= fresh(i);
            for (eng::Instance* i : eng::world().list(obj::objFallingRock)) s.spikes_or_rocks |= fresh(i);
            if (hold && !s.king_moves()) k->HP = std::max(k->HP, k->Max_HP / 4);
        }
        if (auto* c = eng::instance_find<objJefeSkeletonKingCrawl>()) {
            s.crawler_phases.insert(c->phase);
            if (eq(c->phase, 1)) s.rise_hidden = true;
            int bones = 0;
            for (eng::Instance* i : eng::world().list(obj::obj_Jefe_Fuego))
                bones += fresh(i) && i->sprite_index == spr::sprTomahawkSkull;
            s.volleys |= bones == 4;
            for (eng::Instance* i : eng::world().list(obj::objBossSpikeTrail)) s.trails |= fresh(i);
            if (eq(c->phase, 3))
                for (eng::Instance* i : eng::world().list(obj::objFallingRock)) s.rain |= fresh(i);
            if (eq(c->phase, 2) && !c->place_free(c->x, c->y)) s.crawled_through_wall = true;
            if (hold && !s.crawler_moves()) c->HP = std::max(c->HP, c->Max_HP / 4);
        }
    }
    double saved_mark(double character, double mark) {
        eng::ini_forget_cache();
        return check_character_unlocked(character, mark);
    }
};

// Floor type 15: the King's three phases and its charge attacks, its death leaving the crawler, the rise,
// the crawler's bones, Tomahawks, trails and rock rain; then the portal leads to floor type 12, and the save
// file holds "BRU" "A", the "SC" mark 4 and character 12.
TEST_F(SkeletonRun, TheKingAndItsCrawlerFallAndThePortalLeadsOn) {
    start_floor(15);
    ASSERT_FALSE(HasFatalFailure());
    to_the_boss();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(eng::instance_exists(obj::objJefeSkeletonKing));
    EXPECT_TRUE(eng::audio_is_playing(bgm::BGM_SkeletonKingFight));
    Seen seen;
    bool crawler_music = false;
    fight(40000, [&] {
        watch(seen, true);
        if (auto* c = eng::instance_find<objJefeSkeletonKingCrawl>(); c && eq(c->phase, 2))
            crawler_music |= eng::audio_is_playing(bgm::BGM_SkeletonKingFightB);
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(seen.king_phases, (std::set<double>{1, 2, 3}));
    EXPECT_TRUE(seen.king_moves());
    EXPECT_EQ(seen.crawler_phases, (std::set<double>{1, 2, 3}));
    EXPECT_TRUE(seen.rise_hidden && seen.crawler_moves());
    EXPECT_TRUE(crawler_music);
    EXPECT_EQ(eng::instance_number(obj::objPortalTeleport), 1);
    EXPECT_EQ(saved_mark(global.characterSelected, MARK_SKELETON), 1);
    EXPECT_EQ(saved_mark(12, MARK_UNLOCKED), 1);
    eng::ini_forget_cache();
    EXPECT_EQ(save_read_boss_rush("A"), 1);
    EXPECT_EQ(save_read_boss_rush("B"), 0);
    EXPECT_EQ(eng::instance_number(obj::objUnlock), 0) << "the Master Mimic's half is not won yet";

    // The portal arms once the player stands off it after its grace time, then takes them on.
    take_portal(12);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(global.Mapa_Tipo, 12);
}

// SAVE ME during the crawler's fight, and again after its death before the portal is used: each time the
// boss cell holds the Skeleton King again, and its fight ends with the portal.
TEST_F(SkeletonRun, SaveMeBringsTheKingBack) {
    start_floor(15);
    ASSERT_FALSE(HasFatalFailure());
    to_the_boss();
    ASSERT_FALSE(HasFatalFailure());
    fight(20000, {}, [] { return eng::instance_exists(obj::objJefeSkeletonKingCrawl); });
    ASSERT_FALSE(HasFatalFailure());
    for (int n = 0; n < 200; ++n) step();
    save_me();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(bosses().empty());
    EXPECT_EQ(dungeon()->Dungeon_Boss, 102);
    to_the_boss();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(eng::instance_exists(obj::objJefeSkeletonKing));
    EXPECT_FALSE(eng::instance_exists(obj::objJefeSkeletonKingCrawl));
    fight(30000);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(eng::instance_number(obj::objPortalTeleport), 1);
    save_me();
    ASSERT_FALSE(HasFatalFailure());
    to_the_boss();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(eng::instance_exists(obj::objJefeSkeletonKing));
    EXPECT_EQ(eng::instance_number(obj::objPortalTeleport), 0);
    fight(30000);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(eng::instance_number(obj::objPortalTeleport), 1);
}

// The boss rush, booted with both halves won and entered from the mode and character select: the King
// called from the pedestal (the rush's next index set as a developer would) and its crawler fought with the
// player's fire, with no portal; "BRU" "A" is written again, with no notice.
TEST_F(SkeletonRun, TheBossRushPairLeavesNoPortal) {
    bossrush::write_unlocked_save(dir);
    w->start(rm::room_Logo);
    w->settle();
    bossrush::Pointer menu{[this](const eng::RawInput& in) { step(in); }, false};
    menu.mode_select_to_rush(*w);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(w->room(), rm::room_BossRush);
    player()->Fuerza = 20;

    auto* rush = eng::instance_find<control_BossRush>(0);
    ASSERT_NE(rush, nullptr);
    ASSERT_EQ(control_BossRush::kOrder[31], 102);
    rush->current_boss = 31;
    for (int k = 0; k < 300 && !eng::instance_exists(obj::objJefeSkeletonKing); ++k) {
        player()->x = player()->xprevious = kArenaPedestalX;
        player()->y = player()->yprevious = kArenaPedestalY;
        step();
    }
    ASSERT_TRUE(eng::instance_exists(obj::objJefeSkeletonKing));
    bool crawled = false;
    fight(30000, [&] { crawled |= eng::instance_exists(obj::objJefeSkeletonKingCrawl); });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(crawled);
    for (int k = 0; k < 5; ++k) step();
    EXPECT_EQ(eng::instance_number(obj::objPortalTeleport), 0);
    EXPECT_EQ(eng::instance_number(obj::objUnlock), 0);
    EXPECT_EQ(saved_mark(0, MARK_SKELETON), 1);
    eng::ini_forget_cache();
    EXPECT_EQ(save_read_boss_rush("A"), 1);
}

}  // namespace
