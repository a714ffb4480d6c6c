/*
 * Runs a boss fight in two bodies. The King is a phase boss whose attacks come at the end of its
 * charge animation, and its death spawns the crawler on the same spot. The crawler rises, then
 * alternates between crawling at the player and calling rocks, while its alarms throw volleys of
 * bones or spike trails in either phase. The crawler's death, not the King's, marks the floor as
 * beaten and opens the portal.
 */
#include "bosses/objJefeSkeletonKing.hpp"

#include <cmath>

#include "assets.hpp"
#include "bosses/boss_rush_unlock.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/fx_Transition_Out_Full.hpp"
#include "core/globals.hpp"
#include "core/notices.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/objBossSpikeTrail.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"
#include "frontend/progression.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"

namespace game {

namespace {

const int kRed = eng::make_colour_rgb(160, 0, 0);

double lattice(double v) {
    // 100 goes to 96 and 110 to 120.
    return std::round(v / 24) * 24;
}

void play_pitched(int sound, double pitch) {
    const double voice = eng::audio_play_sound(sound, 0, false);
    // A negative handle means that no voice started, so there is nothing to pitch. Only this voice
    // is changed, not the sound's other plays.
    if (voice >= 0) eng::audio_sound_pitch(voice, pitch);
}

// The summon effects: the sigil and its flare at the boss, six smoke puffs flying off.
void summon_effects(const parent_Jefe& boss) {
    create_effect(boss, boss.x, boss.y, spr::sprBossSkeletonSummon, 0.35);
    // Bosses here draw at depth -`y`, about -200 at y 200, so -666 puts the flare in front of
    // them.
    if (fx_Sprite* flare = create_effect(boss, boss.x, boss.y, spr::sprBossSkeletonSummonFlare, 0.4))
        flare->depth = -666;
    for (int k = 0; k < 6; ++k)
        if (fx_Sprite* puff =
                create_effect(boss, boss.x, boss.y, spr::sprFxSmoke, 0.4 + eng::random(2) / 10)) {
            puff->hspeed = eng::random_range(-2, 2);
            puff->vspeed = eng::random_range(-2, 2);
        }
}

// n falling rocks on the 24-pixel grid around the player, each starting `lower` pixels lower than a rock's
// own start.
void rocks_around_player(int n, double lower_base, double lower_random, double speed_factor) {
    obj_Jugador* p = player();
    if (!p) return;
    for (int k = 0; k < n; ++k) {
        // With the player at x 300 the draw covers 236 to 364, which snaps to the six columns from
        // 240 to 360. Several rocks may share a point.
        const double rx = lattice(p->x - 64 + eng::random(128));
        const double ry = lattice(p->y - 64 + eng::random(128));
        const double lower = lower_base + eng::random(lower_random);
        if (auto* rock = eng::instance_create<objFallingRock>(rx, ry)) {
            rock->y2 += lower;
            // Multiplied, so the factor works on whatever speed the rock was created with.
            rock->spd *= speed_factor;
        }
    }
}

// Spares bosses, unlike `destroy_other_enemies`, and skips enemies that are already dying so that
// they are not destroyed twice.
void destroy_non_boss_enemies(const eng::Instance& self) {
    for (eng::Instance* i : eng::world().list(obj::parent_Enemigo)) {
        auto* e = dynamic_cast<parent_Enemigo*>(i);
        if (e && e != &self && e->alive() && !eng::truthy(e->IsBoss)) eng::instance_destroy(e);
    }
}

}  // namespace

// ------------------------------------------------------------------ the Skeleton King

void objJefeSkeletonKing::create() {
    PhaseBoss::create();
    phase_max = 3;
}

std::span<const PhaseBoss::Guard> objJefeSkeletonKing::guards() const {
    static constexpr Guard kOrder[] = {Guard::Transition, Guard::Pause, Guard::Freeze, Guard::Death};
    return kOrder;
}

void objJefeSkeletonKing::act(obj_Jugador& p) {
    if (eng::eq(phase, 1)) {
        sprite_index = spr::sprBossSkeletonKingIdle;
    } else if (eng::eq(phase, 2)) {
        const double d = eng::point_direction(x, y, p.x, p.y);
        walk(p);
        // Angles run counter-clockwise with 90 up: 45 still faces right, 46 up, 135 left, 225
        // down, and 316 right again.
        if (d <= 45 || d > 315)
            sprite_index = spr::sprBossSkeletonKingRunRight;
        else if (d < 135)
            sprite_index = spr::sprBossSkeletonKingRunUp;
        else if (d < 225)
            sprite_index = spr::sprBossSkeletonKingRunLeft;
        else
            sprite_index = spr::sprBossSkeletonKingRunDown;
    } else {
        sprite_index = spr::sprBossSkeletonKingCharge;
    }
}

void objJefeSkeletonKing::animationEnd() {
    // Attacks hang on the sprite, not the phase number, so one comes at each full play of the
    // charge animation for as long as phase 3 lasts.
    if (sprite_index != spr::sprBossSkeletonKingCharge) return;
    if (eng::irandom(1) == 0)
        summon_skulls();
    else
        hazard();
    squash();
    play_pitched(snd::sndChestAppears, 1.2);
    play_phase_squash();
}

void objJefeSkeletonKing::summon_skulls() {
    for (int k = 0; k < 2; ++k) {
        // The small offset keeps the two skulls from starting on exactly the same point.
        const double sx = x + eng::random_range(-2, 2), sy = y + eng::random_range(-2, 2);
        if (parent_Enemigo* skull = spawn(sx, sy, kFloatingSkull)) skull->no_drops = 1;
    }
    summon_effects(*this);
}

void objJefeSkeletonKing::hazard() {
    summon_effects(*this);
    // Together with the draw in `animationEnd` this gives skulls half the time, and spikes and
    // rocks a quarter each.
    if (eng::irandom(1) == 0) {
        const int n = int(eng::irandom_range(10, 16));
        // `n` counts tries: a blocked spot is skipped and not drawn again, so fewer spikes may
        // stand.
        for (int k = 0; k < n; ++k) {
            const double sx = lattice(x - 32 + eng::random(64));
            const double sy = lattice(y - 32 + eng::random(64));
            // Where the King's own mask would meet a solid (a wall, a block) no spike stands.
            if (!place_free(sx, sy)) continue;
            if (obj_Pinchos_Suelo* spike = lay_floor_spike(sx, sy, 20, false))
                create_effect(*spike, sx, sy, spr::sprFxSmoke, 0.2 + eng::random(5) / 10);
        }
    } else {
        rocks_around_player(int(eng::irandom_range(10, 16)), 0, 100, 1);
    }
}

void objJefeSkeletonKing::destroy() {
    // The spot is kept before the death code runs. The crawler must come after it, because the
    // King's death destroys every other enemy and would take the crawler too.
    const double at_x = x, at_y = y;
    PhaseBoss::destroy();
    spawn_boss(at_x, at_y, kCrawlerId);
}

void objJefeSkeletonKing::death_after_shake() {
    destroy_other_enemies(*this);
}

int objJefeSkeletonKing::blood() const {
    return kRed;
}
int objJefeSkeletonKing::splash_sprite() const {
    return boss_splash_sprite(BossSplash::Red);
}

// ------------------------------------------------------------------ the crawler

void objJefeSkeletonKingCrawl::create() {
    parent_Jefe::create();
    skeleton_create(kRed);
    // The rise sprite from the start: its first play ends only after the spawn freeze (see the docs).
    sprite_index = spr::sprBossSkeletonKingDeath;
    image_index = 0;
    phase = 1;
    phase_max = 3;
    phase_timer = 0;
    phase_timer_max = kPhaseLength;
    Thrown_Bones = 0;
    Thrown_Spikes = 0;
    timer_rocks = 30;
    Altura = 0;
    move_x = move_y = 0;
    ground_frict = 0.4;
    // Clears what is left of the King's fight but leaves bosses standing.
    destroy_non_boss_enemies(*this);
    // Dividing the fade's step makes it slower; `end_rise` removes it when the rise is over.
    if (auto* fade = eng::instance_create<fx_Transition_Out_Full>(0, 0)) fade->Aumento /= kFadeSlowdown;
}

void objJefeSkeletonKingCrawl::step() {
    if (eng::instance_exists(obj::fxTransition2)) return;
    if (eng::truthy(global.Pausado)) return;
    if (alarm[ENEMY_ALARM_SPAWN_FREEZE] > 0) return;
    skeleton_death_test();
    // The rise is not timed: only the end of its animation leaves phase 1. After that the count
    // wraps from 3 to 2, so the rise never comes back.
    if (!eng::eq(phase, 1)) count_phase(phase, phase_timer, phase_timer_max, {phase_max, 2});
    obj_Jugador* p = player();
    if (!p) return;
    if (eng::eq(phase, 1)) {
        sprite_index = spr::sprBossSkeletonKingDeath;
    } else if (eng::eq(phase, 2)) {
        image_speed = 0.2;
        sprite_index = spr::sprBossSkeletonKingCrawler;
        const double d = eng::point_direction(x, y, p->x, p->y);
        // Added straight to the position without a `place_free` test, so solids do not stop the
        // crawl.
        x += kCrawl * eng::dcos(d);
        y -= kCrawl * eng::dsin(d);
    } else {
        image_speed = 0.8;
        // Counts only in phase 3 and keeps its value between visits. From 30 it reaches 0 on the
        // 30th frame, so a volley comes every 30 frames.
        timer_rocks -= 1;
        if (timer_rocks > 0) return;
        timer_rocks = 30;
        rocks_around_player(int(eng::irandom_range(5, 9)), 100, 100, 2);
        play_pitched(snd::sndBossGrunt01, 1.5 + eng::random(5) / 10);
        play_pitched(snd::snd_Grito_05, 0.5 + eng::random(5) / 10);
        // Played twice on purpose of the mix: each call draws its own pitch between 1.5 and 2.
        play_pitched(snd::snd_Bat_Die, 1.5 + eng::random(5) / 10);
        play_pitched(snd::snd_Bat_Die, 1.5 + eng::random(5) / 10);
    }
}

void objJefeSkeletonKingCrawl::endStep() {
    skeleton_end_step();
}

void objJefeSkeletonKingCrawl::animationEnd() {
    if (eng::eq(phase, 1)) end_rise();
}

void objJefeSkeletonKingCrawl::end_rise() {
    for (eng::Instance* fade : eng::world().list(obj::fx_Transition_Out_Full)) eng::instance_destroy(fade);
    game::flash(10, eng::make_colour_rgb(255, 255, 255));
    // `phase_timer` is still 0 here, so the first crawl gets its full length.
    phase = 2;
    for (int k = 0; k < 5; ++k) {
        const double ex = x + eng::random_range(-4, 4), ey = y + eng::random_range(-4, 4);
        create_effect(*this, ex, ey, spr::sprBossSkeletonSummonFlare, 0.7);
    }
    for (int sound : {snd::sndChestAppears, snd::sndBonesDestroy, snd::sndBossGrunt01, snd::sndBossGrunt02,
                      snd::sndBossGrunt03, snd::snd_Bomb})
        eng::audio_play_sound(sound, 0, false);
    // Eight bones 45 degrees apart, from 0 to 315, close a full ring.
    throw_bones(8, 0, 45, 2);
    for (int k = 0; k < 8; ++k) spawn(x, y, kTomahawk);
    // The first arming of the series: no volley can come during the rise.
    alarm[kAlarmSeries] = kSeriesPeriod;
}

void objJefeSkeletonKingCrawl::throw_bones(int n, double first, double spread, double turning) {
    for (int k = 0; k < n; ++k)
        if (auto* bone = eng::instance_create<obj_Jefe_Fuego>(x, y)) {
            bone->sprite_index = spr::sprTomahawkSkull;
            bone->image_speed = 0.3;
            // With 4 bones, a first angle of 10 and a spread of 100, they leave at 10, 110, 210
            // and 310, a gap of 60 before the first.
            bone->Direction = first + k * spread;
            bone->Velocidad_Direction = turning;
        }
}

void objJefeSkeletonKingCrawl::alarmEvent(int n) {
    switch (n) {
        case kAlarmSeries:
            // Picks one kind of volley and its length. An alarm of 1 starts it almost at once, and
            // the shots then re-arm their own alarm.
            if (eng::irandom(1) == 0) {
                Thrown_Bones = eng::irandom_range(5, 8);
                alarm[kAlarmBones] = 1;
            } else {
                Thrown_Spikes = eng::irandom_range(5, 8);
                alarm[kAlarmSpikes] = 1;
            }
            alarm[kAlarmSeries] = kSeriesPeriod;
            return;
        case kAlarmBones:
            throw_bones(4, eng::random(360), 100, 0.2);
            for (int sound :
                 {snd::sndBombDrop, snd::sndBossGrunt01, snd::sndBossGrunt02, snd::sndBossGrunt03})
                eng::audio_play_sound(sound, 0, false);
            Thrown_Bones -= 1;
            if (Thrown_Bones > 0) alarm[kAlarmBones] = 20;
            // Each shot pushes the next series back, so the pause is counted from the last shot
            // and two volleys do not overlap. Eight bones take 7 x 20 = 140 frames after the
            // first.
            alarm[kAlarmSeries] = kSeriesPeriod;
            return;
        case kAlarmSpikes:
            if (obj_Jugador* p = player()) {
                summon_effects(*this);
                if (auto* trail = eng::instance_create<objBossSpikeTrail>(x, y)) {
                    // The aim is taken once, as the trail is made.
                    trail->dir = eng::point_direction(x, y, p->x, p->y);
                    trail->spd = 3;
                }
                play_pitched(snd::sndChestAppears, 1.2);
                play_phase_squash();
            }
            // Counted even without a player, so the volley still runs out.
            Thrown_Spikes -= 1;
            if (Thrown_Spikes > 0) alarm[kAlarmSpikes] = 30;
            alarm[kAlarmSeries] = kSeriesPeriod;
            return;
        default:
            parent_Enemigo::alarmEvent(n);
    }
}

void objJefeSkeletonKingCrawl::destroy() {
    parent_Jefe::destroy();
    mark_floor_boss_beaten();
    open_boss_portal();
    // The letters are the Master Mimic's in reverse: each of the two bosses supplies one half.
    write_boss_rush_half("A", "B");
    if (eng::eq(check_character_unlocked(12, 0), 0)) unlock_character(12);
    unlock_character_progression(MARK_SKELETON, global.characterSelected);
    // Lesser enemies go before the skeleton's death effects; another boss would stay.
    destroy_non_boss_enemies(*this);
    skeleton_destroy(boss_splash_sprite(BossSplash::Red));
}

void objJefeSkeletonKingCrawl::fields(eng::Archive& a) {
    parent_Jefe::fields(a);
    // The volley counts are kept with the phase: a count restored as 0 would drop to -1 at the
    // next shot and end the volley early.
    a("phase", phase)("phase_max", phase_max)("phase_timer", phase_timer)("phase_timer_max", phase_timer_max)(
        "Thrown_Bones", Thrown_Bones)("Thrown_Spikes", Thrown_Spikes)("timer_rocks", timer_rocks);
}

}  // namespace game
