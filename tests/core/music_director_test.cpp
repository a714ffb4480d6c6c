// The music director against the timed null mixer: which track plays in which mode, floor, room and cell,
// the ducking under jingles, the sound setting's gains, and the floors' own music.
#include <set>
#include <tuple>

#include "assets.hpp"
#include "core/boot.hpp"
#include "core/control_Audio.hpp"
#include "services_fixture.hpp"

namespace {

using namespace servtest;
namespace bgm = game::bgm;
namespace snd = game::snd;
namespace rm = game::rm;

bool playing(int s) {
    return eng::audio_is_playing(s);
}
// Looping by default means that a sound started here goes silent only when something stops it, not
// because it ran out.
void play(int s, bool loop = true) {
    eng::audio_play_sound(s, 1, loop);
}

class MusicDirector : public ServicesWorld {
protected:
    game::control_Audio* director() { return w->create<game::control_Audio>(0, 0); }
};

TEST_F(MusicDirector, WhichTrackPlays) {
    // One situation and the sounds that must be on or off after it. Sounds are given by index, and
    // sounds listed in neither on nor off are not checked, so a new case must name each one it
    // cares about.
    struct Case {
        const char* what;
        std::string mode = "Normal";
        double floor = 1;
        int room = kRoom;
        double cell = 1;
        bool enemy = false;
        std::vector<int> before;  // already playing (looping)
        double crawl_phase = 0;   // 0: no crawling king
        int frames = 1;
        std::vector<int> on, off;
    };
    // The floor type picks the floor track: 1 gives 3, 2 gives 4, 12 gives 20, and the unknown
    // type 40 falls back to the track of floor 1. In cell 3 a live enemy silences that track and
    // keeps the boss track, and its death swaps them. Cell 2 clears every old sound only while the
    // floor's own track is not yet playing, which is why the shop jingle survives in one case and
    // the floor start sound does not in the other.
    const std::vector<Case> cases = {
        {"floor 1", "Normal", 1, kRoom, 1, false, {}, 0, 1, {3}, {0}},
        {"floor 12 and its boss track", "Normal", 12, kRoom, 1, false, {21}, 0, 1, {20}, {21}},
        {"floor 16", "Endless", 16, kRoom, 1, false, {}, 0, 1, {27}, {}},
        {"an unknown floor type", "Normal", 40, kRoom, 1, false, {}, 0, 1, {3}, {}},
        {"arcade: only its theme", "Arcade", 5, kRoom, 3, true, {}, 0, 1, {13}, {7}},
        {"boss rush: only its theme", "BossRush", 5, kRoom, 1, false, {}, 0, 1, {29}, {7}},
        {"live boss fight: floor track silent, boss track kept",
         "Normal",
         7,
         kRoom,
         3,
         true,
         {9, 1},
         0,
         1,
         {1},
         {9}},
        {"boss dead: floor track back, boss track stopped",
         "Normal",
         7,
         kRoom,
         3,
         false,
         {1},
         0,
         1,
         {9},
         {1}},
        {"boss introduction room", "Normal", 2, rm::room_Transicion_Jefe, 3, false, {4}, 0, 1, {}, {4}},
        {"new floor: every old sound stops",
         "Normal",
         2,
         kRoom,
         2,
         false,
         {3, 0, snd::snd_New_Floor_Start},
         0,
         1,
         {4},
         {3, 0, snd::snd_New_Floor_Start}},
        {"start cell with its track on: jingle kept",
         "Normal",
         2,
         kRoom,
         2,
         false,
         {4, snd::snd_Room_Shop},
         0,
         1,
         {4, snd::snd_Room_Shop},
         {}},
        {"boss-key room fight",
         "Normal",
         3,
         rm::room_Bosskey,
         22,
         true,
         {snd::snd_Get_Item_Big},
         0,
         2,
         {bgm::BGM_Miniboss},
         {5, snd::snd_Get_Item_Big}},
        {"boss-key room won",
         "Normal",
         3,
         rm::room_Bosskey,
         22,
         false,
         {bgm::BGM_Miniboss},
         0,
         2,
         {5},
         {bgm::BGM_Miniboss}},
        {"crawling king rising",
         "Normal",
         15,
         kRoom,
         3,
         true,
         {bgm::BGM_SkeletonKingFight},
         1,
         1,
         {},
         {bgm::BGM_SkeletonKingFight, bgm::BGM_SkeletonKingFightB}},
        {"crawling king crawls", "Normal", 15, kRoom, 3, true, {}, 2, 1, {bgm::BGM_SkeletonKingFightB}, {26}},
        {"crawling king gone",
         "Normal",
         15,
         kRoom,
         3,
         false,
         {bgm::BGM_SkeletonKingFightB},
         0,
         1,
         {26},
         {bgm::BGM_SkeletonKingFightB}},
    };
    for (const Case& c : cases) {
        // All cases share one world, so sounds, enemies and kings of the previous case go first.
        // An enemy left alive would turn a won boss room back into a running fight.
        eng::audio::reset();
        eng::with<Enemy>([](Enemy& e) { eng::instance_destroy(e); });
        eng::with<Crawl>([](Crawl& e) { eng::instance_destroy(e); });
        w->room_goto(c.room);
        // Lets the room change finish, so the director is created in the room that the case asks
        // for.
        w->settle();
        auto* d = director();
        game::global.Modo_Juego = c.mode;
        game::global.Mapa_Tipo = c.floor;
        cell(c.cell);
        if (c.enemy) w->create<Enemy>(0, 0);
        // No king is created for phase 0. Phase 1 must silence both of his tracks, and phase 2
        // starts the second one while floor track 26 stays off.
        if (c.crawl_phase > 0) w->create<Crawl>(0, 0)->phase = c.crawl_phase;
        // Started before the first frame, so the director's first step already finds them playing.
        for (int s : c.before) play(s);
        frame(c.frames);
        for (int s : c.on) EXPECT_TRUE(playing(s)) << c.what << ": " << s << " should play";
        for (int s : c.off) EXPECT_FALSE(playing(s)) << c.what << ": " << s << " should be silent";
        // The director survives a change between the run's rooms, and a second one leaves at once,
        // so an old one left here would keep the next case from getting its own.
        eng::instance_destroy(d);
    }
}

TEST_F(MusicDirector, TheMiniBossTrackStartsAgainWhileTheFightLastsStoppingEverythingElse) {
    w->room_goto(rm::room_Bosskey);
    w->settle();
    director();
    w->create<Enemy>(0, 0);
    frame();
    ASSERT_TRUE(playing(bgm::BGM_Miniboss));
    // The length is in seconds and the game runs 60 frames a second, so this is the track's length
    // in frames.
    const int len = int(eng::audio_sound_length(bgm::BGM_Miniboss) * 60);
    play(snd::snd_Room_Shop, true);
    // Stops just short of the track's end, and the ten frames after it carry the test past that
    // point.
    frame(len - 5);
    EXPECT_TRUE(playing(snd::snd_Room_Shop));  // nothing is stopped while the track plays
    frame(10);                                 // it ended and started again, stopping every other sound
    EXPECT_TRUE(playing(bgm::BGM_Miniboss));
    EXPECT_FALSE(playing(snd::snd_Room_Shop));
    // One voice means the track was started again after it ended, not laid over a copy still
    // playing.
    EXPECT_EQ(eng::audio_voices_of(bgm::BGM_Miniboss), 1);
}

TEST_F(MusicDirector, JinglesDuckTheMusicAndTheSoundSettingOneNeverRamps) {
    director();
    cell(1);
    frame();
    ASSERT_TRUE(playing(3));
    // A jingle: the floor track is at 0.1 within a quarter of a second, back to 1 over a second after it.
    eng::audio_play_sound(snd::snd_Room_Shop, 0, false);
    // 16 frames are about 267 ms, just past the 250 ms ramp.
    frame(16);
    EXPECT_NEAR(eng::audio_sound_get_gain(3), 0.1, 1e-6);
    // The mini-boss track is not playing here and is lowered all the same, so it would start quiet
    // if it began under a jingle.
    EXPECT_NEAR(eng::audio_sound_get_gain(bgm::BGM_Miniboss), 0.1, 1e-6);
    eng::audio_stop_sound(snd::snd_Room_Shop);
    frame(30);
    // Half of the one-second way back: 0.1 + 0.9 * 0.5 = 0.55. A frame is worth 0.015, so the
    // tolerance allows for a shift of about two frames.
    EXPECT_NEAR(eng::audio_sound_get_gain(3), 0.55, 0.04);
    frame(31);
    EXPECT_NEAR(eng::audio_sound_get_gain(3), 1, 1e-6);

    // Only the power-up's music lowers the boss tracks as well, and only those playing, both ways in 250 ms.
    cell(3);
    // A live enemy in the boss cell keeps the director from stopping the boss tracks started next.
    w->create<Enemy>(0, 0);
    play(0);
    play(bgm::BGM_Murkmaw_Battle);
    eng::audio_play_sound(snd::snd_Get_Item_Big, 0, false);
    frame(16);
    // The ordinary jingle has had time for a full ramp by now, yet the boss track is still at 1.
    EXPECT_NEAR(eng::audio_sound_get_gain(0), 1, 1e-6);
    eng::audio_stop_sound(snd::snd_Get_Item_Big);
    eng::audio_play_sound(snd::snd_Odd_Mushroom, 0, false);
    frame(16);
    EXPECT_NEAR(eng::audio_sound_get_gain(0), 0.1, 1e-6);
    EXPECT_NEAR(eng::audio_sound_get_gain(bgm::BGM_Murkmaw_Battle), 0.1, 1e-6);
    EXPECT_NEAR(eng::audio_sound_get_gain(bgm::BGM_PortalBoss), 1, 1e-6);  // not playing: left alone
    eng::audio_stop_sound(snd::snd_Odd_Mushroom);
    frame(16);
    EXPECT_NEAR(eng::audio_sound_get_gain(0), 1, 1e-6);

    // Sound setting 1: tracks still start and stop, nothing is ramped.
    eng::audio::reset();
    // Back in a plain cell the floor track returns, although the enemy made above is not removed
    // by the test.
    cell(1);
    game::global.Control_Sonido = 1;
    eng::audio_play_sound(snd::snd_Odd_Mushroom, 0, false);
    // 20 frames are about 333 ms, longer than the 250 ms ramp, so a gain that was going to move
    // would have done so.
    frame(20);
    EXPECT_TRUE(playing(3));
    EXPECT_EQ(eng::audio_sound_get_gain(3), 1);
    EXPECT_EQ(eng::audio_sound_get_gain(0), 1);

    // Arcade: the theme only, no ducking.
    eng::audio::reset();
    // The setting goes back to 0 so that the missing ducking below is owed to the Arcade mode
    // alone.
    game::global.Control_Sonido = 0;
    game::global.Modo_Juego = "Arcade";
    eng::audio_play_sound(snd::snd_Room_Shop, 0, false);
    frame(20);
    EXPECT_TRUE(playing(bgm::BGM_Arcade));
    EXPECT_EQ(eng::audio_sound_get_gain(3), 1);
}

TEST_F(MusicDirector, TheDirectorBelongsToTheRunsRooms) {
    auto* d = director();
    w->room_goto(rm::room_Normal);
    w->settle();
    // The same instance must still be there, not a fresh one, since any sound state it holds would
    // be lost with it.
    EXPECT_TRUE(eng::instance_exists(d->id));
    EXPECT_EQ(eng::instance_number(game::obj::control_Audio), 1);
    director();  // a second one (a run started again) leaves at once
    EXPECT_EQ(eng::instance_number(game::obj::control_Audio), 1);
    w->room_goto(rm::room_GameOver);
    w->settle();
    // Asks by object type and not by id, so it fails if any director is left.
    EXPECT_FALSE(eng::instance_exists(game::obj::control_Audio));
}

TEST_F(MusicDirector, TheSoundSettingSetsTheGains) {
    struct Case {
        double setting, master, effects, music;
    };
    // The order matters for the check after the loop: setting 2 comes last and leaves effects at 0
    // and music at 1, which is what "off" is then expected to keep.
    for (const Case& c : {Case{0, 1, 1, 1}, Case{1, 1, 1, 0}, Case{2, 1, 0, 1}}) {
        game::global.Control_Sonido = c.setting;
        game::apply_sound_state();
        EXPECT_EQ(eng::audio_get_master_gain(), c.master) << c.setting;
        EXPECT_EQ(eng::audio_group_get_gain(eng::audio::kGroupEffects), c.effects) << c.setting;
        EXPECT_EQ(eng::audio_group_get_gain(eng::audio::kGroupMusic), c.music) << c.setting;
    }
    // "Off" silences the master and leaves the groups as the last setting left them.
    game::global.Control_Sonido = 3;
    game::apply_sound_state();
    EXPECT_EQ(eng::audio_get_master_gain(), 0);
    EXPECT_EQ(eng::audio_group_get_gain(eng::audio::kGroupEffects), 0);
    EXPECT_EQ(eng::audio_group_get_gain(eng::audio::kGroupMusic), 1);
}

TEST(MusicScores, EveryFloorHasAMelodyTempoAndInstrumentsOfItsOwn) {
    std::set<std::string> melodies;
    std::set<double> tempos;
    std::set<std::tuple<int, double, double, double, int, int>> voices;
    // Goes from floor type to track to score, so two types that shared one track would fail here
    // as well.
    for (int type = 1; type <= 16; ++type) {
        int track = game::floor_music(type).floor_track;
        eng::audio::MusicDef m = game::music_score(track);
        ASSERT_FALSE(m.lead.empty()) << "floor type " << type;
        EXPECT_TRUE(m.loop);
        melodies.insert(m.lead);
        tempos.insert(m.bpm);
        // Two floors may use the same wave forms as long as duty, vibrato or decay of the lead
        // differs, because the whole tuple is compared.
        voices.insert({int(m.lead_voice.wave), m.lead_voice.duty, m.lead_voice.vib_depth, m.lead_voice.decay,
                       int(m.harmony_voice.wave), int(m.bass_voice.wave)});
    }
    // A set drops equal entries, so a size of 16 means that no two floors share a melody; the
    // tempos and voices are counted the same way.
    EXPECT_EQ(melodies.size(), 16u);
    EXPECT_EQ(tempos.size(), 16u);
    EXPECT_EQ(voices.size(), 16u);
    // Every named track and jingle has a score; the jingles play once.
    for (size_t i = 0; i < game::kMusicCount; ++i)
        EXPECT_FALSE(game::music_score(game::kMusic[i].index).lead.empty()) << game::kMusic[i].name;
    EXPECT_FALSE(game::music_score(snd::snd_Room_Treasure).loop);
    EXPECT_NEAR(game::music_score(snd::snd_Odd_Mushroom).bpm, 152, 1e-9);
}

}  // namespace
