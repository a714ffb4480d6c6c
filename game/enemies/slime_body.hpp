// The slime-body variant of the enemy type template: one body sprite (no turning), loaded from the
// catalogue with the kind's death splash, gore and remnant, and the slime death remains in place of the
// walker's splash and debris. The action slime, the chasing slime, the chain slime, the tomahawk throwers
// and the jumping enemies are built on it.
//
// Changes to the template:
//   SetupFromCatalogue  the summon entry and timer, the death sound, the body sprite (shown), splash,
//                       remnant, blood colour, gore, push strength, hit points, damage and walking speed
//   destroy             the type's own releases first, then (at quality above 0) the splash at 0.6, 6 to
//                       8 bits of gore at 0.75 of the body's velocity in the blood colour, and one floor
//                       remnant at its full velocity
#pragma once
#include "enemies/enemy_type.hpp"

namespace game {

class SlimeBody : public EnemyType {
public:
    void SetupFromCatalogue() override;

protected:
    // The slime-body loading without the walking speed (the throwers steer, they do not step).
    void load_slime_body();
    // The template's target rule without the menu rooms' exception: the player (or its partner when nearer
    // online, or a decoy) wherever the slime is.
    void player_target_rule();
    void death_additions() override;
    // The slime death remains (at quality above 0).
    void slime_remains();
};

// True offline and on the co-op host: where enemies are made and removed.
bool enemies_offline_or_host();

}  // namespace game
