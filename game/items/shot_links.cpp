// Stand-ins: the bombs, the room's blocks and switch blocks and the musical puzzle belong
// to the issues that build them; until then each link does the least the shots need (nothing, or the plain
// test a shot makes).
#include "items/shot_links.hpp"

#include <cmath>

#include "dungeon/obj_Puerta.hpp"
#include "engine/core/api.hpp"
#include "items/bullet_hit_enemy.hpp"
#include "items/parent_Bullet.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_links.hpp"

namespace game::shot_link {

void kick_bomb(eng::Instance&, double, double) {}
bool block_spawnable(const eng::Instance&) { return false; }
void musical_block_strike(eng::Instance&) {}
bool door_secret(const eng::Instance& door) { return door_is_secret(door); }
void door_open(eng::Instance& door) { game::door_open(door); }
void switch_block_push(eng::Instance&) {}
void enemy_pull(eng::Instance& enemy, double dir, double speed) { enemy.motion_set(dir, speed); }

void bullet_hit_enemy(parent_Bullet& shot, eng::Instance& enemy, bool knockback) {
    game::bullet_hit_enemy(shot, enemy, knockback);
}

}  // namespace game::shot_link
