// The floating skull: the flyer of two kinds (Floating Skull A 58, Floating Skull B 59) that hangs where it
// was created: after the frozen rule it is put back on its start point every frame, so pushes move it only
// while it is frozen. Every frame (also while the game is paused) it lets out one flame particle within its
// radius (A blue and cyan within 32 px, B red, yellow and orange within 24 px); B burns a player within
// 12 px (the player's contact rule with the skull). A's pull on the player and on bombs is done by them.
#pragma once
#include "enemies/enemy_flyer.hpp"

namespace game {

class obj_FloatingSkull : public EnemyFlyer {
public:
    TOWER_OBJECT(obj_FloatingSkull)

    static constexpr double kSkullA = 58, kSkullB = 59;

    // The flame radius of the kind: 32 px for A, 24 for B.
    double flame_radius() const;

protected:
    void fly() override;

private:
    void flame();
};

}  // namespace game
