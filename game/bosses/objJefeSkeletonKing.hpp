// The Skeleton King (boss 102) and its crawling form (boss 103), the fixed bosses of floor type 15, both on
// the boss skeleton, drawn without a shadow, with red blood.
//
// objJefeSkeletonKing, a phase-timer boss whose three phases wrap from 3 back to 1:
//   step          the guards (room transition, pause, spawn freeze), the death test, the phase timer; with a
//                 player: 1 stands, 2 walks at 0.5 (x, then y, each where its mask is free) with the run
//                 sprite of its direction, 3 charges
//   animationEnd  at every end of the charge animation, with no guards: two Floating Skulls, or a hazard
//                 (floor spikes near it or falling rocks around the player), then the squash
//   destroy       the boss death, the floor's boss beaten, every other enemy destroyed, the crawler made in
//                 its place
//
// objJefeSkeletonKingCrawl, whose `phase` is the core's SkeletonCrawlFields:
//   create        every non-boss enemy destroyed; the slow full-screen fade to black
//   step          the guards, the death test, the phase timer (not while rising; wraps from 3 to 2); with a
//                 player: 1 rises, 2 crawls at 0.75 through everything, 3 rains rocks every 30 frames
//   animationEnd  in phase 1 the rise ends: the fade goes, a white flash, phase 2, eight bones, eight
//                 Tomahawks, the attack timer armed
//   alarmEvent    6 a spike trail, 7 the next series, 8 a bone volley (they run also while paused)
//   destroy       the boss death; the portal (not in the boss rush), "BRU" "A" with the boss-rush notice,
//                 character 12, progress mark 4, every non-boss enemy destroyed, the death effects
#pragma once
#include "bosses/phase_boss.hpp"
#include "core/services_fields.hpp"
#include "objects.hpp"

namespace game {

class objJefeSkeletonKing : public PhaseBoss {
public:
    TOWER_OBJECT(objJefeSkeletonKing)
    static constexpr double kCrawlerId = 103;
    static constexpr double kFloatingSkull = 58;

    void create() override;
    void animationEnd() override;
    void destroy() override;

    // The charge attack's two halves (each with the summon effects).
    void summon_skulls();
    void hazard();

protected:
    std::span<const Guard> guards() const override;
    PhaseWrap wrap() const override { return {3, 1}; }
    void act(obj_Jugador& p) override;
    int blood() const override;
    int splash_sprite() const override;
    void death_after_shake() override;
    bool draws_shadow() const override { return false; }
};

class objJefeSkeletonKingCrawl : public parent_Jefe, public SkeletonCrawlFields {
public:
    TOWER_OBJECT(objJefeSkeletonKingCrawl)
    static constexpr double kPhaseLength = 300;
    static constexpr double kCrawl = 0.75;
    static constexpr double kTomahawk = 19;
    static constexpr int kAlarmSpikes = 6, kAlarmSeries = 7, kAlarmBones = 8;
    static constexpr double kSeriesPeriod = 360;
    static constexpr double kFadeSlowdown = 25;

    void create() override;
    void step() override;
    void endStep() override;
    void alarmEvent(int n) override;
    void animationEnd() override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    double phase_max = 3;
    double phase_timer = 0, phase_timer_max = kPhaseLength;
    double Thrown_Bones = 0, Thrown_Spikes = 0;
    double timer_rocks = 30;

    // The end of the rise (phase 1 to 2).
    void end_rise();
    // One volley of turning bones in `n` directions from `first`, `spread` degrees apart.
    void throw_bones(int n, double first, double spread, double turning);

protected:
    bool draws_shadow() const override { return false; }
};

}  // namespace game
