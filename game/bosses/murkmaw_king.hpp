// What the Murkmaw kings share (the tower king `obj_Jefe_Murkmaw`, bosses 99 and 100; its decoy
// `obj_Jefe_NotMurkmaw`, boss 28; the final forms `obj_Jefe_MurkmawFinal`, 98, and `obj_Jefe_DarkMurkmaw`,
// 101): the boss skeleton with the charger's end step, in which only phase 1 winds up and dashes.
//
// Events:
//   create     the charger's set-up, then the opening (the king's weakened sub-boss at the room centre; the
//              final forms' two full bosses at the king), then the king's own numbers: ID 99 whatever the
//              creator named (catalogue reads, the pet-40 counter and AI use 99), 1000 hit points unscaled,
//              walking 0.15 px per frame, green blood, a quarter of the usual push from touching entities,
//              Charge Slimes (enemy 1) every 45 to 90 frames once the summons begin
//   step       with no guards (also during the room transition, the spawn freeze and the pause): the phase
//              changes, facing the player, the death test
//   endStep    the charger's (dashes only while `Fase` is 1)
//   alarmEvent 4 the skeleton's summon, with no enemy cap
//   destroy    the boss death, then the king death progression (the decoy's own quiet death)
//   draw       the skeleton's, shadow frame 1
#pragma once
#include "bosses/charger.hpp"

namespace game {

class MurkmawKing : public ChargerBoss {
public:
    static constexpr double kId = 99;  // the id every king and the decoy read
    static constexpr double kHp = 1000;
    static constexpr double kWalk = 0.15;
    static constexpr double kChargeSlime = 1;  // enemy id of the summons
    static constexpr double kSummonTime = 90;

    void create() override;
    void step() override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    double Fase = 0;    // 0, 1, 2 (the final forms: up to 3); phases only advance
    double Ghosts = 0;  // the final forms' refill left (1) or spent (0)

    // What the deaths of the three king types write and create (the decoy records nothing): the victory
    // count, the progress marks and unlocks, the achievements, the trophies, the completion flag, the
    // endless win and the music stopped.
    void death_progression();

protected:
    bool dashes() const override { return eng::eq(Fase, 1); }
    int shadow_frame() const override { return 1; }
    double shadow_drop() const override { return 0; }

    // The opening of the fight, in the create event before the king's own numbers: the tower king's
    // sub-boss (the floor's boss id is left at 99).
    virtual void opening();
    // The final forms' opening, after the king's own numbers.
    virtual void late_opening() {}
    // The crownless look on floor type 11 (the tower king and the decoy).
    virtual bool crownless_in_basement() const { return true; }
    // Phase changes of one step.
    virtual void advance_phases();
    // The victory count in Normal mode, right after the death's camera shake (the three king types only).
    void death_after_shake() override;
    // Phase 1: twice the walking speed.
    void enter_dashing();
    // Phase 2 of the tower king (3 of the final forms' 4): Charge Slimes from 60 frames on.
    void start_summons();

private:
    bool progression_running_ = false;  // inside death_progression (the decoy's death never is)
};

}  // namespace game
