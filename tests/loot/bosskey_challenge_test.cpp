// The boss-key challenge: the marker's self-removal, the ambush at the spawn markers, the mini-boss drawn
// from the floor's pool, the doors, and the key laid once the jingle is over.
#include <gtest/gtest.h>

#include <set>

#include "../bosses/boss_fixture.hpp"
#include "assets.hpp"
#include "bosses/parent_Jefe.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "loot/objBosskeySpawner.hpp"
#include "loot/objCofreBossKey.hpp"

namespace {

using namespace game;
using eng::eq;

// Drives the challenge either by entering its room or by creating objCofreBossKey directly, which
// starts the fight at creation. The mini-boss pools are comma-separated strings in global, and
// each draw edits them, so later draws in a test depend on earlier ones. Results are read from the
// bosses and enemies present, the doors' image_index and the number of thuds playing.
class BosskeyChallenge : public bosstest::BossWorld {
protected:
    void SetUp() override {
        // The base set-up must come first, and start_run() before the last line, which needs the
        // player.
        BossWorld::SetUp();
        ensure_sound(snd::sndBossKey, false);
        ensure_sound(snd::sprSpikeBlockHit, false);
        start_run();
        // Keeps the player from being hurt while the fights run, so a death cannot end a test
        // early.
        player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
    }
    int ordinary_enemies() {
        int n = 0;
        for (parent_Enemigo* e : enemies()) n += eq(e->IsBoss, 0) ? 1 : 0;
        return n;
    }
    int shut_doors() {
        int n = 0;
        eng::with(obj::obj_Puerta, [&](eng::Instance& d) { n += eq(d.image_index, DOOR_CLOSED) ? 1 : 0; });
        return n;
    }
    // The doors the challenge slammed shut, one thud each.
    int slams() { return eng::audio_voices_of(snd::sprSpikeBlockHit); }
};

TEST_F(BosskeyChallenge, EnteringWithoutTheKeyStartsTheFight) {
    go(rm::room_Bosskey);
    // The marker is gone even when the fight starts.
    EXPECT_FALSE(eng::instance_exists(obj::objCofreBossKey));
    std::vector<parent_Jefe*> b = bosses();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_TRUE(b[0]->is_miniboss());
    EXPECT_EQ(b[0]->x, kBosskeyMarkerX);
    EXPECT_EQ(b[0]->y, kBosskeyMarkerY);
    // Drawn from the tower's pool and taken out of it.
    const std::string id = eng::string(b[0]->ID);
    // The commas on both sides make the match exact: without them, id 1 would also be found inside
    // "11,".
    EXPECT_EQ(global.Mini_Bosses_Tower.find("," + id + ","), std::string::npos);
    EXPECT_NE(std::string(kMiniBossesTowerStart).find("," + id + ","), std::string::npos);
    EXPECT_EQ(global.Mini_Bosses_Basement, kMiniBossesBasementStart);
    // Doors drawn as plain wall cannot be slammed, so they are counted apart; shut doors and walls
    // together must make up all the doors.
    int walls = 0;
    eng::with(obj::obj_Puerta, [&](eng::Instance& d) { walls += eq(d.image_index, DOOR_WALL) ? 1 : 0; });
    EXPECT_EQ(shut_doors() + walls, eng::instance_number(obj::obj_Puerta));
    EXPECT_EQ(slams(), shut_doors());
    // Without this, a room where no door shut would pass the check above as 0 equals 0.
    EXPECT_GT(slams(), 0);
    // The doors stay shut through the fight.
    frames(130);
    EXPECT_EQ(shut_doors() + walls, eng::instance_number(obj::obj_Puerta));
}

TEST_F(BosskeyChallenge, NoFightWithTheKeyHeldOrLying) {
    player->bosskey = 1;
    go(rm::room_Bosskey);
    EXPECT_TRUE(bosses().empty());
    EXPECT_EQ(slams(), 0);
    EXPECT_EQ(global.Mini_Bosses_Tower, kMiniBossesTowerStart);

    // The held key is taken away, so only the one lying in the room can prevent the fight.
    player->bosskey = 0;
    go(rm::room_Normal);
    // Persistent, so that the key survives the change from the normal room to the challenge room.
    eng::instance_create(310, 167, obj::obj_BossKey)->persistent = true;
    go(rm::room_Bosskey);
    EXPECT_TRUE(bosses().empty());
    EXPECT_EQ(slams(), 0);
}

TEST_F(BosskeyChallenge, AmbushAtTheSpawnMarkers) {
    go(rm::room_Normal);
    // A fixed seed gives the same ambush on every run.
    eng::random_set_seed(4);
    std::vector<std::pair<double, double>> spots;
    for (int k = 0; k < 30; ++k) {
        // Thirty markers in three rows of ten, 24 pixels apart: x runs from 180 to 396 and y from
        // 108 to 156. Enemies are expected at the centres, 12 pixels further on each axis.
        eng::Instance* m =
            eng::instance_create(180 + 24 * (k % 10), 108 + 24 * (k / 10), obj::obj_Enemigo_Spawner);
        spots.push_back({m->x + 12, m->y + 12});
    }
    // Made after the markers, since the ambush is laid at once. With no frame run afterwards, the
    // enemies still stand exactly where they appeared.
    eng::instance_create(312, 168, obj::objCofreBossKey);
    const int ambushers = ordinary_enemies();
    EXPECT_GT(ambushers, 0);
    EXPECT_LT(ambushers, 15);
    for (parent_Enemigo* e : enemies()) {
        if (eq(e->IsBoss, 1)) continue;
        EXPECT_GE(e->ID, 0);
        EXPECT_LE(e->ID, 20);
        bool at_marker = false;
        for (auto [sx, sy] : spots) at_marker |= eq(e->x, sx) && eq(e->y, sy);
        EXPECT_TRUE(at_marker);
    }
    EXPECT_EQ(bosses().size(), 1u);
}

TEST_F(BosskeyChallenge, EachTowerMinibossOnceBasementSixteenAgainAndADryPoolGivesBossOne) {
    go(rm::room_Normal);
    std::multiset<double> drawn;
    for (int k = 0; k < 11; ++k) {
        eng::instance_create(312, 168, obj::objCofreBossKey);
        // Earlier bosses are still present, so the test relies on bosses() listing the newest
        // last.
        drawn.insert(bosses().back()->ID);
    }
    // The set drops duplicates, so 11 distinct ids from 11 draws mean none came twice.
    EXPECT_EQ(std::set<double>(drawn.begin(), drawn.end()).size(), 11u);
    // The emptied tower pool still holds its leading "-1,", which gives the first real id a comma
    // in front.
    EXPECT_EQ(global.Mini_Bosses_Tower, "-1,");
    eng::instance_create(312, 168, obj::objCofreBossKey);
    EXPECT_EQ(bosses().back()->ID, 1);

    // Map type 9 draws from the basement pool, where 16 stays in the list after being drawn and
    // can come up again.
    global.Mapa_Tipo = 9;
    int sixteen = 0;
    for (int k = 0; k < 40; ++k) {
        eng::instance_create(312, 168, obj::objCofreBossKey);
        sixteen += eq(bosses().back()->ID, 16) ? 1 : 0;
    }
    EXPECT_GE(sixteen, 2);
    EXPECT_EQ(global.Mini_Bosses_Basement, "16,");
}

TEST_F(BosskeyChallenge, TheKeyIsLaidWhenTheJingleEnds) {
    go(rm::room_Bosskey);
    // The jingle must already be playing when the dropper is made, or the key would be laid on its
    // first step.
    eng::audio_play_sound(snd::sndBossKey, 0, false);
    eng::instance_create(0, 0, obj::objBosskeySpawner);
    frame();
    EXPECT_FALSE(eng::instance_exists(obj::obj_BossKey));
    ASSERT_TRUE(frames_until([&] { return eng::instance_exists(obj::obj_BossKey); }, 60 * 20));
    EXPECT_FALSE(eng::audio_is_playing(snd::sndBossKey));
    EXPECT_FALSE(eng::instance_exists(obj::objBosskeySpawner));
    eng::Instance* key = eng::instance_find(obj::obj_BossKey, 0);
    EXPECT_EQ(key->x, 310);
    EXPECT_EQ(key->y, 167);
    // Without the jingle the key comes on the dropper's first step.
    w->destroy(key, false);
    eng::instance_create(0, 0, obj::objBosskeySpawner);
    frame();
    EXPECT_TRUE(eng::instance_exists(obj::obj_BossKey));
}

}  // namespace
