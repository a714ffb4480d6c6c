/*
 * Settles the music anew in every step, with no memory between frames. The arcade and boss rush
 * modes start their theme and return; otherwise the step sets volumes, picks between floor and
 * boss music, then handles the boss-key room and the crawling Skeleton King. Later blocks can undo
 * what earlier ones started in the same frame, so their order matters.
 */
#include "core/control_Audio.hpp"

#include <initializer_list>

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/services_fields.hpp"
#include "dungeon/grid_queries.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

// Cell codes the director tells apart.
constexpr double kCellStart = 2, kCellBoss = 3;

constexpr int kJingles[] = {snd::snd_New_Floor_Start,  snd::snd_Odd_Mushroom,  snd::sndBossKey,
                            snd::sndCharacterUnlocked, snd::snd_Room_Treasure, snd::snd_Room_Shop,
                            snd::snd_Room_HealthShop,  snd::snd_Get_Item_Big};

bool playing(int snd) {
    return eng::audio_is_playing(snd);
}

// Starting a track: looping at priority 1, unless it already plays.
void start_track(int snd) {
    // Step calls this in every frame, so without the test copies of the track would pile up.
    if (!playing(snd)) eng::audio_play_sound(snd, 1, true);
}

void stop_if_playing(int snd) {
    if (playing(snd)) eng::audio_stop_sound(snd);
}

bool any_enemy() {
    return eng::instance_exists(obj::parent_Enemigo);
}

}  // namespace

FloorMusic floor_music(double floor_type) {
    static constexpr FloorMusic kByType[16] = {
        {3, 0},  {4, 0},  {5, 0},  {6, 0},   {7, 0},   {8, 0},   {9, 1},   {10, 1},
        {11, 1}, {14, 1}, {15, 1}, {20, 21}, {19, 21}, {22, 23}, {26, 24}, {27, 28},
    };
    // Type t sits at index t - 1: type 12 reads entry 11 and gets floor track 20 with boss track
    // 21.
    for (int t = 1; t <= 16; ++t)
        if (eng::eq(floor_type, t)) return kByType[t - 1];
    return kByType[0];
}

bool is_run_room(int room) {
    return room == rm::room_RunStart || is_floor_room(room);
}

void control_Audio::create() {
    // When a second director is made, the newcomer is the one that goes, so the earlier one
    // carries on.
    persistent = true;
    // A run started again without leaving the run's rooms finds the director of the last run still there.
    if (eng::instance_number(kIndex) > 1) eng::instance_destroy(this);
}

void control_Audio::roomStart() {
    if (!is_run_room(eng::room())) eng::instance_destroy(this);
}

void control_Audio::step() {
    const Globals& g = global;
    if (g.Modo_Juego == "Arcade") {
        start_track(bgm::BGM_Arcade);
        return;
    }
    if (g.Modo_Juego == "BossRush") {
        start_track(bgm::BGM_BossRush);
        return;
    }
    const FloorMusic music = floor_music(g.Mapa_Tipo);
    const bool ramps = !eng::eq(g.Control_Sonido, 1);
    const double cell = check_room("centro");

    if (ramps) {
        // While the mushroom sound plays, boss music drops to a tenth of its volume over 250 ms;
        // afterwards it rises again as quickly.
        const double to = playing(snd::snd_Odd_Mushroom) ? 0.1 : 1;
        for (int snd :
             {music.boss_track, bgm::BGM_Murkmaw_Battle, bgm::BGM_BasementPartyBoss, bgm::BGM_PortalBoss})
            if (playing(snd)) eng::audio_sound_gain(snd, to, 250);
    }

    // A new floor begins: whatever still sounds of the old one (its track, a boss track, a victory jingle)
    // stops before the new floor track starts.
    if (!playing(music.floor_track) && eng::eq(cell, kCellStart)) eng::audio_stop_all();

    if (ramps) {
        bool jingle = false;
        for (int snd : kJingles) jingle = jingle || playing(snd);
        // The drop under a jingle takes 250 ms, the return a full second.
        for (int snd : {music.floor_track, int(bgm::BGM_Miniboss)})
            eng::audio_sound_gain(snd, jingle ? 0.1 : 1, jingle ? 250 : 1000);
    }

    // In a boss cell the floor track is silent only while an enemy lives; once the last one is
    // gone, the other branch brings it back and ends the boss track. While the mini-boss music
    // plays, neither branch runs.
    if ((eng::eq(cell, kCellBoss) && any_enemy()) || eng::room() == rm::room_Transicion_Jefe) {
        stop_if_playing(music.floor_track);
    } else if (!playing(bgm::BGM_Miniboss)) {
        start_track(music.floor_track);
        stop_if_playing(music.boss_track);
    }

    if (eng::room() == rm::room_Bosskey) {
        if (any_enemy()) {
            if (!playing(bgm::BGM_Miniboss)) {
                // Stopping everything also ends the floor track that the block above may have
                // started in this same frame. The fight music is not looped: when it runs out with
                // enemies left, a later step starts it again.
                eng::audio_stop_all();
                eng::audio_play_sound(bgm::BGM_Miniboss, 0, false);
            }
        } else {
            stop_if_playing(bgm::BGM_Miniboss);
        }
    }

    if (eng::Instance* crawl = eng::instance_find(obj::objJefeSkeletonKingCrawl, 0)) {
        auto* f = dynamic_cast<SkeletonCrawlFields*>(crawl);
        stop_if_playing(bgm::BGM_SkeletonKingFight);
        // A crawl object without the expected fields counts as phase 1, so the second theme stays
        // off.
        if (eng::eq(f ? f->phase : 1.0, 2)) start_track(bgm::BGM_SkeletonKingFightB);
    } else {
        stop_if_playing(bgm::BGM_SkeletonKingFightB);
    }
}

}  // namespace game
