// What the player's shots touch outside themselves: bombs, the room's blocks, doors and switch blocks, the
// musical puzzle, and enemies. Every such access goes through this one file, so that each link is made in
// one place and the owner of the real thing replaces the body here.
#pragma once
#include "engine/core/instance.hpp"

namespace game {
class parent_Bullet;
}

namespace game::shot_link {

// A lit bomb (objBomb) given a slide of (hs, vs) px per frame.
void kick_bomb(eng::Instance& bomb, double hs, double vs);
// obj_Bloqueador: whether it may turn into a block monster (Spawnable).
bool block_spawnable(const eng::Instance& block);
// obj_MusicalBlock: the strike of a shot (squash, tone, sparks, the tone entered into the melody).
void musical_block_strike(eng::Instance& block);
// obj_Puerta: whether it hides a secret room; its opening by a shot (frame 2 and a pop to scale 1.3).
bool door_secret(const eng::Instance& door);
void door_open(eng::Instance& door);
// A red or blue switch block pushed down (pushed = 1).
void switch_block_push(eng::Instance& block);
// An enemy given an engine velocity of `speed` toward direction `dir` (degrees).
void enemy_pull(eng::Instance& enemy, double dir, double speed);

// bullet_hit_enemy(enemy [, knockback]): the one damage formula of player attacks, run as the shot.
void bullet_hit_enemy(parent_Bullet& shot, eng::Instance& enemy, bool knockback = true);

}  // namespace game::shot_link
