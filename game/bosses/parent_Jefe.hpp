// The parent of every boss (a child of the enemy base): it marks the boss, keeps it hidden and frozen at
// its start, reveals it once no sliding room transition runs, and adds the boss death to the enemy death.
// It also carries the skeleton every boss type repeats around its own behaviour: the set-up from the boss
// catalogue, the guards, the death test, the squash recovery, the drawing, the summon timer and the common
// death effects.
//
// Events, as the rest of the game relies on them:
//   create      the enemy base's, then IsBoss 1, miniboss 2, noExp 0, hidden, the spawn freeze (alarm 3, 60)
//   beginStep   the reveal; it replaces the enemy base's, so a boss has no pause hold of its timers, is not
//               removed there at no health (its own step tests that) nor for leaving the view
//   destroy     the enemy death, then the boss death (boss-kill effects, the boss key in the mini-boss room,
//               the experience orbs, the heal of item 102, the pet counter)
//   draw        the skeleton's: shadow (unless the type has none), body at the squash and mini-boss size,
//   hurt fog; no health strip
#pragma once
#include "bosses/boss_sprites.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "objects.hpp"

namespace game {

class parent_Jefe : public parent_Enemigo {
public:
    TOWER_OBJECT(parent_Jefe)
    static constexpr double kSpawnFreeze = 60;
    static constexpr double kFullSize = 2;  // `miniboss` of a full boss (drawn at miniboss x 0.5)
    static constexpr double kMinibossSize = 1.5;

    void create() override;
    void beginStep() override;
    void destroy() override;
    void draw() override;
    void fields(eng::Archive& a) override;
    bool health_strip_shown() const override { return false; }

    double miniboss = kFullSize;

    // A boss made as the boss-key room's mini-boss (any size but the full boss's).
    bool is_miniboss() const { return !eng::eq(miniboss, kFullSize); }
    // The type's own behaviour holds while a sliding room transition runs or the spawn freeze runs.
    bool skeleton_guarded() const;

protected:
    // The boss death, after the enemy death.
    void boss_death();
    // The skeleton's create: ID from the floor's boss id, death sound, contact damage and hit points from
    // the boss catalogue, the blood colour, squash 1, the type's body sprite at 0.2.
    void skeleton_create(int blood);
    // The skeleton's death test (in the type's step).
    void skeleton_death_test();
    // The movement base's end step, then the squash eased back toward 1.
    void skeleton_end_step();
    // Alarm 4: the summon of `Summoner` (types that summon); the enemy base's ticks otherwise.
    void skeleton_alarm(int n);
    // The common death effects after the boss death (the floor's boss beaten in its arena, shake, splash,
    // blood, gore, the sound). `blood_fragments`: the blood splats are thrown as floor fragments instead of
    // lying as lasting splats; `floor_sound`: the new-floor sound plays at the end.
    void skeleton_destroy(int splash_sprite, bool blood_fragments = false, bool floor_sound = true);
    // What a type adds to those effects right after the camera shake (an achievement, the room cleared).
    virtual void death_after_shake() {}

    // The drawing's shadow: frame 1 (2 for the larger types), drawn `shadow_drop()` pixels lower.
    virtual int shadow_frame() const { return 1; }
    virtual double shadow_drop() const { return 0; }
    // Whether the drawing has a shadow at all (the Skeleton King's two forms have none).
    virtual bool draws_shadow() const { return true; }
    // The floor's boss id set to -1 (beaten) when the room is one of the four boss rooms.
    void mark_floor_boss_beaten();

public:
    // The summon of the types that summon (-1: none), and its period.
    double Summoner = -1, Summon_Time = -1;
};

// Every live boss, in creation order.
std::vector<parent_Jefe*> bosses();

}  // namespace game
