// The walker: the enemy type of 21 kinds (Skeleton, Skull Slime, Spider, Little Slime, Block and Pot
// Monster, Rat Slime, the Minilodes, the Gang Members, Black Skeleton, Coin Spider, Skull Crawler, Ghost
// Slime). It walks toward its target and turns its four walking sprites to the way it goes.
//
// While the other enemy types are not in the game, their kinds are carried by this type with their own
// catalogue numbers and looks (see enemy_object).
//
// By id: 32 (a Gang Member) does not walk, hops away from a player closer than 64 pixels and fires a red
// pulse every 181 frames; 33 never moves by itself; 70 (Ghost Slime) fades in only near the player;
// deaths of 0, 35, 30 and 50 release smaller kinds, and 13's heals the player under pet 78.
#pragma once
#include "enemies/enemy_type.hpp"

namespace game {

class obj_Skeleton : public EnemyType {
public:
    TOWER_OBJECT(obj_Skeleton)

    void create() override;
    void draw() override;

protected:
    void behave() override;
    void releases() override;

private:
    void gang_hop();
    void gang_shoot();
    void ghost_fade();
};

}  // namespace game
