// The hit of a player shot on an enemy or boss: the one damage formula of the player's attacks, with every
// item and pet effect that acts on a hit, the status effects, and the enemies that shield themselves, pass
// a hit on or cannot be hit. Every shot type calls it from its own contact test, as the shot.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

class parent_Bullet;
class parent_Enemigo;

// The shot hits `enemy`: ignored hits leave everything as it was; absorbed ones end a destroyable shot;
// otherwise the enemy takes the damage (and dies at no health), joins the shot's list of targets, and a
// target-list shot that has used up its pierce allowance ends. `knockback` false: the hit does not push
// (the soul of character 10).
void bullet_hit_enemy(parent_Bullet& shot, eng::Instance& enemy, bool knockback = true);

// The damage of the hit before it is rounded up (the sum of the terms, the fire and shot multipliers,
// then the three charge bonuses), as the hit on `enemy` would deal it; 0 without a player.
double bullet_hit_damage(const parent_Bullet& shot, const eng::Instance& enemy);

// The hit effect at (x, y) in the enemy's blood colour, 400 in front of it, and three blood splats about the
// enemy (a shot's hit, a friend's ram).
void hit_splatter_at(double x, double y, parent_Enemigo& e);

}  // namespace game
