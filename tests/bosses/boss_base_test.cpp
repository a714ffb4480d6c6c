// The boss base type and boss creation: the reveal after a room transition, the spawn freeze, what
// spawn_boss and spawn_miniboss leave behind, and the boss death's edge cases (orbs, the boss key, the pet
// counter, the floor's boss id, the heal, a death without a player).
#include <gtest/gtest.h>

#include "assets.hpp"
#include "boss_fixture.hpp"
#include "bosses/boss_catalogue.hpp"
#include "bosses/charger.hpp"
#include "bosses/parent_Jefe.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/fx_Sprite.hpp"
#include "core/save_file.hpp"
#include "dungeon/transitions.hpp"
#include "engine/store/ini.hpp"

namespace {

using namespace game;
using eng::eq;

class BossBase : public bosstest::BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        ensure_sound(snd::sndEnemySpawn, false);
        ensure_sound(snd::sndBossKey, false);
        start_run();
        go(rm::room_Normal);
        keep_player_safe();
    }
    // The player out of the way and invulnerable, so that a boss's touch never ends the run.
    void keep_player_safe() {
        player->x = 200;
        player->y = 120;
        player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
    }
    parent_Jefe* boss_at(double x, double y, double id) {
        spawn_boss(x, y, id);
        return bosses().back();
    }
    int effects() { return eng::instance_number(obj::fx_Sprite); }
    double pet_kills(double pet) {
        eng::ini_forget_cache();
        return save_read_pet_kills(pet);
    }
};

TEST_F(BossBase, HiddenDuringTheTransitionRevealedAfterIt) {
    auto* slide = eng::instance_create<fxTransition2>(0, 0);
    slide->alarm[0] = -1;  // held in place: no move
    parent_Jefe* b = boss_at(320, 180, 1);
    frames(10);
    EXPECT_FALSE(b->visible);
    EXPECT_EQ(b->AI, -1);
    EXPECT_FALSE(eng::audio_is_playing(snd::sndEnemySpawn));
    eng::instance_destroy(slide);
    const int before = effects();
    frame();
    EXPECT_TRUE(b->visible);
    EXPECT_EQ(effects(), before + 3);
    EXPECT_TRUE(eng::audio_is_playing(snd::sndEnemySpawn));
    EXPECT_EQ(b->AI, obj::obj_Jefe_BlackSlime);
    EXPECT_EQ(b->IsBoss, 1);
}

TEST_F(BossBase, FrozenForSixtyFramesAlsoWhilePaused) {
    auto* b = static_cast<ChargerBoss*>(boss_at(320, 180, 4));
    const double timer = b->charge_timer;
    global.Pausado = 1;
    frames(59);
    EXPECT_EQ(b->charge_timer, timer);  // the freeze holds the behaviour, the pause does not hold the freeze
    EXPECT_EQ(b->move_x, 0);
    frame();
    frame();
    EXPECT_LT(b->charge_timer, timer);  // the behaviour runs on while paused
    EXPECT_NE(b->move_x, 0);
}

TEST_F(BossBase, SpawnBossPutsTheFloorsBossBack) {
    floor().Dungeon_Boss = 17;
    spawn_boss(320, 180, 5);
    EXPECT_EQ(floor().Dungeon_Boss, 17);
    EXPECT_EQ(bosses().back()->ID, 5);
    const size_t made = bosses().size();
    spawn_boss(320, 180, 50);  // no such boss
    spawn_boss(320, 180, -1);
    EXPECT_EQ(bosses().size(), made);
    EXPECT_EQ(floor().Dungeon_Boss, 17);
    EXPECT_EQ(spawn_miniboss(320, 180, 77), nullptr);
}

TEST_F(BossBase, MinibossHasHalfHealthThreeQuartersSizeAndTheTint) {
    global.Mapa_Tipo = 1;
    global.Modo_Dificultad = "Normal";
    floor().Dungeon_Boss = 9;
    parent_Jefe* m = spawn_miniboss(320, 180, 1);
    ASSERT_TRUE(m);
    EXPECT_EQ(floor().Dungeon_Boss, 9);
    EXPECT_DOUBLE_EQ(m->Max_HP, 112.5);
    EXPECT_EQ(m->HP, 112);
    EXPECT_EQ(m->miniboss, 1.5);
    EXPECT_EQ(m->image_blend, kMinibossTint);
    EXPECT_TRUE(m->is_miniboss());
    parent_Jefe* full = boss_at(320, 180, 1);
    EXPECT_DOUBLE_EQ(full->Max_HP, 225);
    EXPECT_FALSE(full->is_miniboss());
}

TEST_F(BossBase, OnlyTheMinibossOfTheBossKeyRoomBringsTheKey) {
    go(rm::room_Bosskey);
    keep_player_safe();
    parent_Jefe* full = boss_at(300, 200, 1);
    full->HP = 0;
    frame();
    EXPECT_FALSE(eng::instance_exists(obj::objBosskeySpawner));
    parent_Jefe* mini = spawn_miniboss(300, 200, 1);
    mini->HP = 0;
    frame();
    EXPECT_TRUE(eng::instance_exists(obj::objBosskeySpawner) || eng::instance_exists(obj::obj_BossKey));
    EXPECT_TRUE(eng::audio_is_playing(snd::sndBossKey));
    // Elsewhere a mini-boss's death brings nothing.
    go(rm::room_Normal);
    keep_player_safe();
    spawn_miniboss(300, 200, 1)->HP = 0;
    frame();
    EXPECT_FALSE(eng::instance_exists(obj::objBosskeySpawner));
}

// The boss pays a tenth of the health it has left in orbs, at least 10, on top of the orbs of every enemy's
// death (a tenth, at least 2); noExp spares both.
TEST_F(BossBase, ExperienceOrbsByHealthLeft) {
    const struct {
        double hp, no_exp;
        int orbs;
    } cases[] = {{0, 0, 10 + 2},  {-40, 0, 10 + 2},     {250, 0, 25 + 25},
                 {99, 0, 10 + 9}, {2000, 0, 200 + 200}, {250, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "HP " << c.hp << " noExp " << c.no_exp);
        const int before = eng::instance_number(obj::objExperienceOrb);
        parent_Jefe* b = boss_at(320, 180, 1);
        b->HP = c.hp;
        b->noExp = c.no_exp;
        eng::instance_destroy(b);  // destroyed by another boss's death, or killed
        EXPECT_EQ(eng::instance_number(obj::objExperienceOrb) - before, c.orbs);
    }
}

TEST_F(BossBase, EleventhKillUnlocksTheBossesPet) {
    write_save("[S]\nPUNC23=\"10\"\nIPS=\"0|0|\"\n");
    boss_at(320, 180, 0)->HP = 0;
    frame();
    EXPECT_EQ(pet_kills(23), 11);
    EXPECT_EQ(unlock_string_entry(save_read_pets_unlocked(), 23), 1);
    EXPECT_EQ(unlock_string_entry(global.Pets_Desbloqueados, 23), 1);
    boss_at(320, 180, 0)->HP = 0;
    frame();
    EXPECT_EQ(pet_kills(23), 12);
    // A boss without a pet (the crawling Skeleton King; the decoy counts as the king, for pet 40) counts
    // under "PUNC-1", which stops at 10.
    write_save("[S]\nPUNC-1=\"9\"\n");
    for (int k = 0; k < 3; ++k) {
        parent_Jefe* crawler = boss_at(320, 180, 103);
        crawler->alarm[parent_Enemigo::ENEMY_ALARM_SPAWN_FREEZE] = -1;  // its death test waits for the freeze
        crawler->HP = 0;
        frame();
    }
    EXPECT_EQ(pet_kills(-1), 10);
}

TEST_F(BossBase, TheFloorsBossIsBeatenOnlyInTheBossArenas) {
    for (auto [room, after] : {std::pair{rm::room_Jefe, -1.0},
                               {rm::room_Jefe_Amarillo, -1.0},
                               {rm::room_Jefe_Murkmaw, -1.0},
                               {rm::room_Jefe_BasementParty, -1.0},
                               {rm::room_BossRush, 7.0},
                               {rm::room_Normal, 7.0}}) {
        SCOPED_TRACE(room);
        global.Mapa_Tipo = 3;
        go(room);
        keep_player_safe();
        floor().Dungeon_Boss = 7;
        boss_at(320, 180, 2)->HP = 0;
        frame();
        EXPECT_EQ(floor().Dungeon_Boss, after);
    }
}

TEST_F(BossBase, HealOfItem102AndADeathWithoutAPlayer) {
    player->HP_Max = 8;
    player->HP = 5;
    floor().Jugador_Items.push_back(102);
    boss_at(320, 180, 1)->HP = 0;
    frame();
    EXPECT_EQ(player->HP, 7);
    boss_at(320, 180, 1)->HP = 0;
    frame();
    EXPECT_EQ(player->HP, 8);  // never above the maximum

    write_save("[S]\nPUNC24=\"3\"\n");
    const int orbs_before = eng::instance_number(obj::objExperienceOrb);
    parent_Jefe* b = boss_at(320, 180, 1);
    w->destroy(player, false);
    player = nullptr;
    const int splashes_before = eng::instance_number(obj::fx_Sprite_Persistent);
    eng::instance_destroy(b);
    EXPECT_EQ(eng::instance_number(obj::objExperienceOrb), orbs_before);
    EXPECT_EQ(pet_kills(24), 3);
    EXPECT_EQ(eng::instance_number(obj::fx_Sprite_Persistent),
              splashes_before + 15);  // its own effects still run
}

}  // namespace

namespace {

using namespace game;

class BossSnapshot : public bosstest::BossWorld {};

TEST_F(BossSnapshot, AFightComesBackWholeFromTheContinueSnapshot) {
    start_run();
    go(rm::room_Jefe);
    player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
    parent_Jefe* m = spawn_miniboss(500, 300, 1);
    frames(90);
    auto* c = static_cast<ChargerBoss*>(m);
    c->HP -= 10;
    const double hp = c->HP, timer = c->charge_timer, id = c->ID;
    const std::vector<uint8_t> saved = w->snapshot();
    frames(200);
    ASSERT_TRUE(w->restore(saved));
    auto* back = static_cast<ChargerBoss*>(bosses().front());
    EXPECT_EQ(back->HP, hp);
    EXPECT_EQ(back->charge_timer, timer);
    EXPECT_EQ(back->ID, id);
    EXPECT_EQ(back->miniboss, parent_Jefe::kMinibossSize);
    EXPECT_TRUE(back->visible);
    EXPECT_EQ(back->sprite_index, boss_body_sprite(obj::obj_Jefe_BlackSlime));
    frames(5);  // and fights on
    EXPECT_NE(back->charge_timer, timer);
}

}  // namespace
