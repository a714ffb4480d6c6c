// The flyer: the variant of the enemy type that floats over walls, blocks and pits, shared by the bat, the
// floating skull, the bouncer, the mitosis and the shadow spawn. Its movement tests nothing (`can_collide`
// 0), it has one body sprite (no walking sprites, no speed from the catalogue: it steers by a top speed
// `move_speed` of its own, drawn once), it is drawn over a small shadow ellipse, and its death leaves a
// splash and two to four bits of gore instead of the walker's debris.
//
// Frame (end step): the movement base, the squash recovery, nothing more during a room transition, the
// target rule, the frozen rule (held still), the type's flight (`fly`, steering at the target by default),
// the reveal. The pause holds only the movement base; the flight goes on.
#pragma once
#include "enemies/enemy_type.hpp"

namespace game {

class EnemyFlyer : public EnemyType {
public:
    void create() override;
    void endStep() override;
    void draw() override;
    void SetupFromCatalogue() override;

protected:
    // The top speed drawn at creation, px per frame.
    virtual double draw_top_speed();
    // The type's moves in the frame, after the frozen rule and before the reveal.
    virtual void fly() { steer_at_target(); }
    // move_x, move_y: the unit vector toward the target (zero without one).
    void steer_at_target();
    // The shadow ellipse under the body.
    void draw_shadow() const;
    // The releases (by id), then the flyer's remains.
    void death_additions() override;
    // The splash and the gore, when effects are on.
    void remains();
};

}  // namespace game
