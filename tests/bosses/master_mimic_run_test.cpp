// The Master Mimic in whole-game headless runs: a seeded Normal run from the boot moved on to floor type 16
// with the boss key in hand, the chest beaten by the player's own fire with its moves seen (coin rocks,
// hops, awake Mimics, lunges), the portal to floor type 12 and what the save file holds after; SAVE ME after
// its death bringing the fight back; and the boss rush won: the Skeleton King with its crawler, then the
// Master Mimic, the rush's crown, the end of the run and the game-over screen.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "assets.hpp"
#include "bosses/objJefeMasterMimic.hpp"
#include "bosses/objJefeSkeletonKing.hpp"
#include "core/boot.hpp"
#include "core/globals.hpp"
#include "core/objUnlock.hpp"
#include "core/save_file.hpp"
#include "dungeon/control_BossRush.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/register_arenas.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_Mimic.hpp"
#include "engine/audio/audio.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "frontend/progression.hpp"
#include "frontend/road_rooms.hpp"
#include "loot/objMurkmawCrown.hpp"
#include "loot/trophy.hpp"
#include "player/control_UI.hpp"
#include "player/obj_Boton_Opciones_Ingame_Reiniciar.hpp"
#include "rooms_index.hpp"
#include "support/boss_floor.hpp"
#include "support/floor_walk.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;
using eng::eq;

// What the fight showed.
struct Seen {
    std::set<double> phases;
    bool coin_rocks = false, hops = false, awake_mimics = false, lunges = false;
    std::set<eng::InstanceId> known;
    bool moves() const { return coin_rocks && hops && awake_mimics && lunges; }
};

class MasterMimicRun : public bossfloor::FloorRun {
protected:
    void SetUp() override { make_game("tower_master_mimic_run", 1616); }

    // The first character, chosen as the select screen does.
    void start_floor(double type) { FloorRun::start_floor(type, "Normal", 0); }
    void to_the_boss() { FloorRun::to_the_boss(rm::room_Jefe_Murkmaw); }

    // One frame's look at the chest's fight. While `hold` it keeps a quarter of its health until its moves
    // have shown.
    static void watch(Seen& s, bool hold) {
        auto* m = eng::instance_find<objJefeMasterMimic>();
        if (!m) return;
        auto fresh = [&](eng::Instance* i) { return s.known.insert(i->id).second; };
        s.phases.insert(m->phase);
        for (eng::Instance* i : eng::world().list(obj::objFallingRock))
            s.coin_rocks |= fresh(i) && i->sprite_index == spr::spr_Item_Moneda;
        for (eng::Instance* i : eng::world().list(obj::obj_Mimic))
            if (fresh(i)) s.awake_mimics |= eq(static_cast<obj_Mimic*>(i)->Fase, 1);
        s.hops |= m->Altura > 2;
        s.lunges |= eq(m->phase, 3) && m->sprite_index == spr::sprMasterMimicAttack &&
                    (m->x != m->xprevious || m->y != m->yprevious);
        if (hold && !s.moves()) m->HP = std::max(m->HP, m->Max_HP / 4);
    }
    void click(double x, double y) {
        eng::RawInput in;
        in.pointer[0].gui_x = x;
        in.pointer[0].gui_y = y;
        step(in);
        in.pointer[0].down[0] = true;
        step(in);
        in.pointer[0].down[0] = false;
        step(in);
    }
    double saved_mark(double character, double mark) {
        eng::ini_forget_cache();
        return check_character_unlocked(character, mark);
    }
    void stand_on_pedestal_until(const std::function<bool()>& done) {
        for (int k = 0; k < 300 && !done(); ++k) {
            player()->x = player()->xprevious = kArenaPedestalX;
            player()->y = player()->yprevious = kArenaPedestalY;
            step();
        }
    }
};

// Floor type 16: the chest's three phases and its moves, its death by the player's fire; the portal leads to
// floor type 12, and the save file holds "BRU" "B", the "SC" mark 5 and character 13.
TEST_F(MasterMimicRun, TheChestFallsAndThePortalLeadsOn) {
    start_floor(16);
    ASSERT_FALSE(HasFatalFailure());
    to_the_boss();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(eng::instance_exists(obj::objJefeMasterMimic));
    EXPECT_TRUE(eng::audio_is_playing(bgm::BGM_MasterMimicFight));
    Seen seen;
    fight(20000, [&] { watch(seen, true); });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(seen.phases, (std::set<double>{1, 2, 3}));
    EXPECT_TRUE(seen.coin_rocks);
    EXPECT_TRUE(seen.hops);
    EXPECT_TRUE(seen.awake_mimics);
    EXPECT_TRUE(seen.lunges);
    EXPECT_EQ(eng::instance_number(obj::objPortalTeleport), 1);
    EXPECT_EQ(saved_mark(global.characterSelected, MARK_MIMIC), 1);
    EXPECT_EQ(saved_mark(13, MARK_UNLOCKED), 1);
    eng::ini_forget_cache();
    EXPECT_EQ(save_read_boss_rush("B"), 1);
    EXPECT_EQ(save_read_boss_rush("A"), 0);
    EXPECT_EQ(eng::instance_number(obj::objUnlock), 0) << "the Skeleton King's half is not won yet";

    // The portal arms once the player stands off it after its grace time, then takes them on.
    take_portal(12);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(global.Mapa_Tipo, 12);
}

// SAVE ME after its death, before the portal is used: the boss cell holds the chest again, and its second
// fight ends with the portal again.
TEST_F(MasterMimicRun, SaveMeAfterItsDeathBringsTheFightBack) {
    start_floor(16);
    ASSERT_FALSE(HasFatalFailure());
    to_the_boss();
    ASSERT_FALSE(HasFatalFailure());
    fight(20000);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(eng::instance_number(obj::objPortalTeleport), 1);
    step();
    EXPECT_EQ(dungeon()->Dungeon_Boss, 104);
    save_me();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(eng::instance_number(obj::objPortalTeleport), 0);
    to_the_boss();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(eng::instance_exists(obj::objJefeMasterMimic));
    fight(20000);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(eng::instance_number(obj::objPortalTeleport), 1);
}

// The boss rush, booted with the rush unlocked and entered from the mode and character select, its next
// index set as a developer would to the Skeleton King: the King and its crawler, then the Master Mimic,
// each called from the pedestal and fought with the player's fire, with no portal; the pedestal then brings
// the crown, whose taking ends the run on the game-over screen.
TEST_F(MasterMimicRun, TheBossRushWonEndsOnTheGameOverScreen) {
    const std::string save = "[S]\nN=\"HERO\"\n[BRU]\nA=1.000000\nB=1.000000\n";
    ASSERT_TRUE(eng::write_file_atomic((dir / "save.ini").string(), save.data(), save.size()));
    eng::ini_forget_cache();
    w->start(rm::room_Logo);
    w->settle();
    w->room_goto(rm::room_Modos_Juego);
    w->settle();
    step();
    click(464, 204);  // the boss rush
    for (int k = 0; k < 60 && w->room() != rm::room_Character_Select; ++k) step();
    ASSERT_EQ(w->room(), rm::room_Character_Select);
    for (int k = 0; k < 60 && !eq(global.characterSelected, 0); ++k) step();
    step();
    click(road_place::kSelectPlay[0], road_place::kSelectPlay[1]);
    for (int k = 0; k < 600 && w->room() != rm::room_BossRush; ++k) step();
    ASSERT_EQ(w->room(), rm::room_BossRush);
    player()->Fuerza = 20;

    auto* rush = eng::instance_find<control_BossRush>(0);
    ASSERT_NE(rush, nullptr);
    ASSERT_EQ(control_BossRush::kOrder[31], 102);
    ASSERT_EQ(control_BossRush::kOrder[32], 104);
    rush->current_boss = 31;
    stand_on_pedestal_until([] { return eng::instance_exists(obj::objJefeSkeletonKing); });
    ASSERT_TRUE(eng::instance_exists(obj::objJefeSkeletonKing));
    bool crawled = false;
    fight(30000, [&] { crawled |= eng::instance_exists(obj::objJefeSkeletonKingCrawl); });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(crawled);

    stand_on_pedestal_until([] { return eng::instance_exists(obj::objJefeMasterMimic); });
    ASSERT_TRUE(eng::instance_exists(obj::objJefeMasterMimic));
    Seen seen;
    fight(20000, [&] { watch(seen, false); });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(seen.coin_rocks && seen.hops);
    for (int k = 0; k < 5; ++k) step();
    EXPECT_EQ(eng::instance_number(obj::objPortalTeleport), 0);
    EXPECT_EQ(eng::instance_number(obj::objUnlock), 0) << "both halves were won before";
    EXPECT_EQ(saved_mark(0, MARK_MIMIC), 1);
    EXPECT_EQ(saved_mark(0, MARK_SKELETON), 1);

    stand_on_pedestal_until([] { return eng::instance_exists(obj::objMurkmawCrown); });
    auto* crown = eng::instance_find<objMurkmawCrown>();
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(global.bossRush_Boss, 33);
    // Kept away until its wait is over, then walked onto with the movement keys.
    take_trophy<objMurkmawCrown>();
    ASSERT_FALSE(eng::instance_exists(obj::objMurkmawCrown)) << "the crown was not taken";
    EXPECT_TRUE(eng::instance_exists(obj::fx_Game_End));
    for (int n = 0; n < 900 && w->room() != rm::room_GameOver; ++n) step();
    EXPECT_EQ(w->room(), rm::room_GameOver);
}

}  // namespace
