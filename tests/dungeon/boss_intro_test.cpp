// The boss introduction: what it hides and plays at its start, its fixed length, the caption, and the arena
// and music of each boss.
#include <gtest/gtest.h>

#include "../bosses/boss_fixture.hpp"
#include "assets.hpp"
#include "bosses/boss_catalogue.hpp"
#include "dungeon/transicion_Control.hpp"
#include "dungeon/transicion_Jefe.hpp"
#include "dungeon/transicion_Jugador.hpp"
#include "dungeon/transicion_Letras.hpp"

namespace {

using namespace game;

// Adds nothing to BossWorld; it gives these tests a suite name of their own.
class BossIntro : public bosstest::BossWorld {};

TEST_F(BossIntro, ShowsBothPortraitsHidesTheRunAndLeadsToTheArena) {
    start_run();
    ensure_sound(bgm::BGM_Boss_Tower, true);
    const int floor_music = bgm::BGM_Floor_Alpha;
    ensure_sound(floor_music, true);
    // The floor music has to be playing before the room changes, or the check below that it has
    // stopped would pass without proving anything.
    eng::audio_play_sound(floor_music, 0, true);
    // Set before the room is entered; the portrait check below looks up the same id, 1, in the
    // boss catalogue.
    floor().Dungeon_Boss = 1;
    go(rm::room_Transicion_Jefe);
    EXPECT_FALSE(player->visible);
    EXPECT_FALSE(floor().visible);
    EXPECT_FALSE(eng::audio_is_playing(floor_music));
    EXPECT_TRUE(eng::audio_is_playing(bgm::BGM_Boss_Tower));
    EXPECT_EQ(eng::instance_find<transicion_Jefe>()->sprite_index, get_boss(1, BOSS_SPRITE).num());
    EXPECT_EQ(eng::instance_find<transicion_Jugador>()->sprite_index, player->spr_Parado_Abajo);
    // Input changes nothing: 200 frames, then the fade-out, then the arena.
    eng::RawInput held;
    held.key_down[eng::vk::space] = true;
    held.key_down[eng::vk::enter] = true;
    int n = 0;
    // The 400-frame limit ends the loop if the room never changes, so the test fails at the room
    // check instead of hanging.
    while (w->room() == rm::room_Transicion_Jefe && n < 400) {
        eng::input().begin_frame(held);
        w->frame();
        w->settle();
        ++n;
        // n has already been counted up here, so frames 1 to 199 must pass without a fade-out;
        // frame 200 is the first that may have one.
        if (n < 200) {
            ASSERT_FALSE(eng::instance_exists(obj::fx_Transition_Out)) << n;
        }
    }
    EXPECT_EQ(w->room(), rm::room_Jefe);
    // Together the two bounds put the room change at frames 201 to 229, which leaves the fade-out
    // fewer than 30 frames.
    EXPECT_GT(n, 200);
    EXPECT_LT(n, 230);
    EXPECT_TRUE(player->visible);
    EXPECT_TRUE(floor().visible);
    EXPECT_TRUE(eng::audio_is_playing(bgm::BGM_Boss_Tower));  // the boss music plays on into the fight
}

// caption() is called without entering the transition room; it follows the selected character and
// the floor's boss as they stand at each call.
TEST_F(BossIntro, CaptionNamesTheCharacterThenTheBoss) {
    start_run();
    global.characterSelected = 1;
    floor().Dungeon_Boss = 1;
    EXPECT_EQ(transicion_Letras::caption(), "Jade VS Gray Slime");
    global.characterSelected = 0;
    floor().Dungeon_Boss = 104;
    EXPECT_EQ(transicion_Letras::caption(), "Hairry VS Treasure Chest?");
    floor().Dungeon_Boss = 50;  // no boss has this id
    EXPECT_EQ(transicion_Letras::caption(), "Hairry VS undefined");
}

// The rows show that neither argument is enough alone: type 6 gives room_Jefe for boss 26 but
// room_Jefe_Murkmaw for boss 99, while boss 7 changes arena between types 3 and 14.
TEST_F(BossIntro, ArenaAndMusicOfEachBoss) {
    const struct {
        double boss, type;
        int arena, music;
    } cases[] = {
        {1, 1, rm::room_Jefe, bgm::BGM_Boss_Tower},
        {26, 6, rm::room_Jefe, bgm::BGM_Boss_Tower},
        {12, 7, rm::room_Jefe, bgm::BGM_Boss_Basement},
        {30, 16, rm::room_Jefe, bgm::BGM_Boss_Basement},
        {7, 3, rm::room_Jefe_Amarillo, bgm::BGM_Boss_Tower},
        {7, 14, rm::room_Jefe_Mimic, bgm::BGM_Boss_InsideMimic},
        {1, 14, rm::room_Jefe_Mimic, bgm::BGM_Boss_InsideMimic},
        {98, 12, rm::room_Jefe_Murkmaw, bgm::BGM_PortalBoss},
        {99, 6, rm::room_Jefe_Murkmaw, bgm::BGM_Murkmaw_Battle},
        {100, 11, rm::room_Jefe_BasementParty, bgm::BGM_BasementPartyBoss},
        {101, 13, rm::room_Jefe_Murkmaw, -1},
        {102, 15, rm::room_Jefe_Murkmaw, bgm::BGM_SkeletonKingFight},
        {103, 15, rm::room_Jefe, -1},
        {104, 16, rm::room_Jefe_Murkmaw, bgm::BGM_MasterMimicFight},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, as the expectations below don't stop the loop.
        SCOPED_TRACE(testing::Message() << "boss " << c.boss << " type " << c.type);
        EXPECT_EQ(transicion_Control::arena(c.boss, c.type), c.arena);
        EXPECT_EQ(transicion_Control::boss_music(c.boss, c.type), c.music);
    }
}

}  // namespace
