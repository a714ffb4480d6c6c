// The charging slimes: each walks toward the player and (unless it is one of the two walkers) stands for a
// second winding up, then dashes at the player for up to a second. Every charger family member fights by
// these rules with its own catalogue numbers, look, blood colour, dash speed and shadow, and adds its own
// alarms or events (the Gigadusas and the Purple Slime have an end step of their own); so does every boss
// type whose own behaviour is not in the game yet.
//
// Events:
//   create     the skeleton's set-up, then the charger's fields (walking 0.5 px per frame, the first dash
//              180 to 360 counted frames away)
//   step       the skeleton's death test
//   endStep    the movement base, then the charger behaviour (squash, guards, dash, walk and wind-up)
//   alarmEvent 4 the summon timer; 9 and 10 the enemy base's ticks
//   destroy    the boss death, then the skeleton's death effects with the member's splash
//   draw       the skeleton's
#pragma once
#include "bosses/boss_sprites.hpp"
#include "bosses/parent_Jefe.hpp"

namespace game {

// What a member of the family changes of the template.
struct ChargerTraits {
    eng::ObjIndex type;
    int blood;           // engine colour
    double dash;         // charge_speed; 0 for the walkers (Charger 0)
    int shadow_frame;    // 1, or 2 for the larger types
    double shadow_drop;  // pixels the shadow is drawn lower
    BossSplash splash;
};
// The traits of a type, or the Gray Slime's for a type that has none.
const ChargerTraits& charger_traits(eng::ObjIndex type);

// Summons stop at 10 enemies (every parent_Enemigo, bosses included).
constexpr int kEnemyCap = 10;
bool below_enemy_cap();
// One of the three slime squash sounds of a dash, chosen at random.
void play_squash_sound();
// The fire attacks' sounds: sndFireball again from its start, and sndBossSlime01.
void play_fire_sounds();

class ChargerBoss : public parent_Jefe {
public:
    static constexpr double kWindUp = 60;  // frames of winding up before a dash
    static constexpr double kDash = 60;    // frames a dash lasts at most

    void create() override;
    void step() override;
    void endStep() override;
    void alarmEvent(int n) override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    double charge_timer = 0;  // walking and winding-up frames left before the next dash
    double charging = 0;      // frames left of the current dash
    double charge_speed = 5;
    double Charger = 1;  // 0: only walks

    // The charger behaviour of one end step, after the movement base.
    void charge_behaviour();

protected:
    // The length of the steering intent toward the player while walking (1; the Yellow Slime's grows).
    virtual double walk_intent() const { return 1; }
    // Whether the boss winds up and dashes now (`Charger` 1; the kings only in their phase 1). A dash under
    // way is counted down only while this holds; otherwise it runs out under the ground friction.
    virtual bool dashes() const { return eng::eq(Charger, 1); }
    int shadow_frame() const override { return charger_traits(object_index).shadow_frame; }
    double shadow_drop() const override { return charger_traits(object_index).shadow_drop; }
};

}  // namespace game
