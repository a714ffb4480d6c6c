/*
 * Turns a constant table of style rows into composed pieces and puts them in the engine's sound
 * bank. register_core_sounds walks the table and, for each index the bank does not hold yet, asks
 * music_score for the piece. music_score finds the row by index, hands its mood, tempo, key,
 * length and a seed to the engine's composer, then writes the row's voices, gains and looping over
 * the result. The seed is worked out from the sound index, so no state is kept between calls.
 */
#include "core/music_tracks.hpp"

#include <string>

#include "assets.hpp"
#include "core/catalogue_sounds.hpp"
#include "engine/audio/audio.hpp"

namespace game {

namespace {

using eng::audio::Instrument;
using eng::audio::Mood;
using eng::audio::Wave;

// The braces fill Instrument by position, so the order here must follow the engine's declaration.
// A duty of 0.25 keeps the square wave high for a quarter of its period.
Instrument sq(double duty, double decay = 6) {
    return {Wave::Square, duty, 0, 0, decay, 0};
}
// The 0.5 only fills the duty position; callers choose nothing but the decay.
Instrument saw(double decay = 6) {
    return {Wave::Saw, 0.5, 0, 0, decay, 0};
}
Instrument sine(double decay = 6) {
    return {Wave::Sine, 0.5, 0, 0, decay, 0};
}
Instrument tri(double decay = 6) {
    return {Wave::Triangle, 0.5, 0, 0, decay, 0};
}
// Works on its own copy, so wave, duty and decay stay as the inner helper set them: vib(sq(0.5),
// 0.006, 5) is the same square voice with vibrato depth 0.006 and speed 5.
Instrument vib(Instrument i, double depth, double speed) {
    i.vib_depth = depth;
    i.vib_speed = speed;
    return i;
}

// Rows are filled by position too, so a field added or moved here means changing every row of the
// table.
struct Score {
    // The key find_score looks for. It may be a music index or an effect index, and must be
    // unique: a second row with the same index would be neither found nor registered.
    int index;
    Mood mood;
    double bpm;
    int root;  // MIDI note of the key
    // Sets the playing time together with bpm, so changing either one in the power-up's row breaks
    // its match with the power-up's duration.
    int bars;
    Instrument lead, harmony, bass;
    bool jingle;  // a short piece in the effects group that plays once
};

// One row per piece: the floors in the order of their floor types first, then the fights, the modes, the
// screens and the jingles. Tempo, key, mood and instruments differ from floor to floor.
const Score kScores[] = {
    {bgm::BGM_Floor_Alpha, Mood::Dungeon, 112, 57, 8, sq(0.25), tri(), tri(), false},
    {bgm::BGM_Floor_Beta, Mood::Dungeon, 104, 55, 8, vib(sq(0.5), 0.006, 5), sine(), tri(), false},
    {bgm::BGM_Floor_Delta, Mood::Chase, 132, 59, 8, sq(0.125), sq(0.25), sq(0.5), false},
    {bgm::BGM_Floor_Epsilon, Mood::Eerie, 84, 56, 8, vib(sine(), 0.01, 4), tri(), tri(), false},
    {bgm::BGM_Floor_Gamma, Mood::Dungeon, 120, 62, 8, saw(10), sq(0.25), tri(), false},
    {bgm::BGM_Floor_Omega, Mood::Chase, 140, 53, 8, sq(0.25, 12), saw(), sq(0.5), false},
    {bgm::BGM_Floor_Pi, Mood::Calm, 90, 60, 8, tri(), sine(), tri(), false},
    {bgm::BGM_Floor_Ohm, Mood::Eerie, 76, 54, 8, vib(saw(), 0.012, 3), sine(), tri(), false},
    {bgm::BGM_Floor_Tau, Mood::Dungeon, 126, 58, 8, sq(0.5, 14), tri(), saw(), false},
    {bgm::BGM_Floor_Theta, Mood::Dungeon, 100, 51, 8, sine(), sq(0.25), tri(), false},
    {bgm::BGM_Floor_Sigma, Mood::Eerie, 92, 61, 8, vib(sq(0.25), 0.015, 6), sine(), tri(), false},
    {bgm::BGM_Floor_Portal, Mood::Eerie, 96, 63, 8, sine(3), sq(0.125), tri(), false},
    {bgm::BGM_Floor_Dark, Mood::Eerie, 66, 48, 8, vib(tri(), 0.02, 2), sine(), sine(), false},
    {bgm::BGM_Floor_InsideMimic, Mood::Dungeon, 116, 52, 8, saw(8), tri(), sq(0.5), false},
    {bgm::BGM_Floor_SkeletonLair, Mood::Eerie, 88, 50, 8, vib(tri(), 0.01, 5), saw(), sq(0.5), false},
    {bgm::BGM_Floor_Avarice, Mood::Menu, 124, 64, 8, sq(0.125), tri(), tri(), false},

    {bgm::BGM_Boss_Tower, Mood::Boss, 152, 52, 8, sq(0.25), saw(), sq(0.5), false},
    {bgm::BGM_Boss_Basement, Mood::Boss, 160, 50, 8, saw(), sq(0.125), tri(), false},
    {bgm::BGM_Miniboss, Mood::Boss, 168, 57, 8, vib(sq(0.25), 0.008, 7), saw(), sq(0.5), false},
    {bgm::BGM_Murkmaw_Battle, Mood::Boss, 172, 45, 8, saw(), sq(0.25), sq(0.5), false},
    {bgm::BGM_BasementPartyBoss, Mood::Chase, 176, 50, 8, sq(0.125), saw(), tri(), false},
    {bgm::BGM_PortalBoss, Mood::Boss, 144, 49, 8, vib(sine(), 0.01, 6), saw(), saw(), false},
    {bgm::BGM_Boss_Portal, Mood::Boss, 150, 47, 8, vib(saw(), 0.006, 5), sq(0.5), tri(), false},
    {bgm::BGM_Boss_InsideMimic, Mood::Boss, 158, 54, 8, sq(0.25, 10), sine(), saw(), false},
    {bgm::BGM_Boss_SkeletonLair, Mood::Boss, 148, 46, 8, tri(), saw(), sq(0.5), false},
    {bgm::BGM_SkeletonKingFight, Mood::Boss, 164, 43, 8, saw(12), sq(0.25), tri(), false},
    {bgm::BGM_SkeletonKingFightB, Mood::Chase, 170, 43, 8, sq(0.25, 10), saw(), saw(), false},
    {bgm::BGM_Boss_Avarice, Mood::Boss, 156, 56, 8, sq(0.5), saw(), tri(), false},
    {bgm::BGM_MasterMimicFight, Mood::Boss, 162, 52, 8, vib(sine(), 0.012, 7), sq(0.25), sq(0.5), false},

    {bgm::BGM_Arcade, Mood::Menu, 150, 60, 8, sq(0.125, 16), sq(0.5), tri(), false},
    {bgm::BGM_BossRush, Mood::Chase, 180, 57, 8, saw(), sq(0.125), sq(0.5), false},
    {bgm::BGM_Menu, Mood::Menu, 96, 60, 8, vib(tri(), 0.006, 5), sq(0.5), tri(), false},
    {bgm::BGM_Ending, Mood::Calm, 80, 60, 8, tri(), sine(), tri(), false},
    {bgm::bgmCutscenes, Mood::Calm, 72, 57, 20, vib(sine(), 0.01, 4), tri(), tri(), false},
    {bgm::bgmBarambience, Mood::Menu, 100, 65, 8, sq(0.5), tri(), tri(), false},
    {bgm::bgmBarambienceLofi, Mood::Menu, 100, 65, 8, sine(2), sine(), sine(), false},
    {bgm::bgmAlphaLofi, Mood::Calm, 76, 57, 8, tri(3), sine(), sine(), false},

    {snd::snd_New_Floor_Start, Mood::Victory, 132, 60, 2, sq(0.25), sq(0.5), tri(), true},
    // The power-up's music lasts as long as the power-up (760 frames).
    {snd::snd_Odd_Mushroom, Mood::Chase, 152, 62, 8, sq(0.125, 16), saw(), sq(0.5), true},
    {snd::sndBossKey, Mood::Victory, 140, 64, 2, vib(sq(0.25), 0.008, 6), tri(), tri(), true},
    {snd::sndCharacterUnlocked, Mood::Jingle, 150, 67, 1, sq(0.125), sq(0.5), tri(), true},
    {snd::snd_Room_Treasure, Mood::Jingle, 132, 62, 1, tri(), sq(0.25), tri(), true},
    {snd::snd_Room_Shop, Mood::Jingle, 120, 65, 1, sq(0.5), sine(), tri(), true},
    {snd::snd_Room_HealthShop, Mood::Jingle, 112, 60, 1, sine(), tri(), tri(), true},
    {snd::snd_Get_Item_Big, Mood::Victory, 150, 60, 1, sq(0.25, 10), saw(), tri(), true},
};

// A linear search where the first match wins. The pointer leads into the constant table, so it
// stays valid and the caller must not free it.
const Score* find_score(int index) {
    for (const Score& s : kScores)
        if (s.index == index) return &s;
    return nullptr;
}

// Looks in the music catalogue first and then in the sound catalogue, where the jingles' snd
// indices belong. An index in neither still gets a distinct name: 412 would become "snd_412".
std::string sound_name_of(int index) {
    for (size_t i = 0; i < kMusicCount; ++i)
        if (kMusic[i].index == index) return kMusic[i].name;
    for (size_t i = 0; i < kSoundCount; ++i)
        if (kSounds[i].index == index) return kSounds[i].name;
    return "snd_" + std::to_string(index);
}

// A saw has strong overtones and sounds louder than a sine of the same amplitude, so it gets the
// lowest gain and the sine the highest.
double lead_gain(Wave w) {
    return w == Wave::Saw ? 0.17 : w == Wave::Sine ? 0.26 : 0.22;
}

}  // namespace

// Every call composes afresh and returns a new definition; nothing is cached here.
eng::audio::MusicDef music_score(int index) {
    const Score* s = find_score(index);
    if (!s) return {};
    eng::audio::MusicStyle st;
    st.mood = s->mood;
    // The tavern's ambience heard from outside is the same tune, muffled: soft voices, quiet drums.
    const bool muffled = index == bgm::bgmBarambienceLofi;
    // The muffled version borrows the normal tune's index. Its row also has the same mood, tempo,
    // bars and root, so the composer gets identical input for both. Other pieces use their own
    // index: 10 would give 10 * 7919 + 13 = 79203. The arithmetic is unsigned, so a large index
    // wraps around instead of overflowing.
    st.seed = uint32_t(muffled ? bgm::bgmBarambience : index) * 7919u + 13u;
    st.bpm = s->bpm;
    st.bars = s->bars;
    st.root = s->root;
    // Composing has to come first, because the voices and gains below replace what the composer
    // put in the result.
    eng::audio::MusicDef m = eng::audio::compose(st);
    m.lead_voice = s->lead;
    m.harmony_voice = s->harmony;
    m.bass_voice = s->bass;
    m.lead_gain = lead_gain(s->lead.wave);
    // A saw harmony gets a fixed gain; with another wave the composer's own value stays.
    if (s->harmony.wave == Wave::Saw) m.harmony_gain = 0.09;
    if (s->jingle) m.loop = false;
    // Must follow the lead_gain assignment above, since it scales that value: the muffled lead is
    // a sine, so 0.26 * 0.6 = 0.156.
    if (muffled) {
        m.lead_gain *= 0.6;
        m.drum_gain *= 0.3;
    }
    return m;
}

void register_core_sounds() {
    for (const Score& s : kScores) {
        // Tested before music_score runs, so a repeated call composes nothing again for the sounds
        // already in the bank.
        if (eng::audio::sound_exists(s.index)) continue;
        eng::audio::SoundDef d;
        d.name = sound_name_of(s.index);
        d.index = s.index;
        d.group = s.jingle ? eng::audio::kGroupEffects : eng::audio::kGroupMusic;
        // Set for jingles as well, because they are composed scores too; only their group and the
        // loop flag set them apart.
        d.is_music = true;
        d.music = music_score(s.index);
        eng::audio::add_sound(d);
    }
    // These two have no row in the score table, so they are added by the catalogue's helper
    // instead of being composed.
    add_table_sound(snd::sndTextboxCharacter);
    add_table_sound(snd::sprSpikeBlockHit);
}

}  // namespace game
