// The damage rule by kind of what touched the player: a fixed damage per hazard kind with its own
// exemptions, dodges and side effects (the hazard table), and for enemies and bosses the contact rule that
// ends in the knock-back hurt routine with the enemy's strength. Every trap's damage to the player is
// stated here.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "engine/core/types.hpp"

namespace game {

class obj_Jugador;

// player_damage_collisions(other, me): the rule picked by `other`'s object index. `me` is the player
// whose position a pushed enemy moves away from (null: the player itself). A kind with no row that is no
// direct child of the enemy or boss base does nothing.
void player_damage_collisions(obj_Jugador& p, eng::Instance& other, eng::Instance* me = nullptr);
// The hazard rule of one row of the table, for a hit that carries the kind of a hazard without being one
// (a door's spike trap hurts as spikes do). `source` is what the player is knocked away from, and the
// instance whose fields the row's checks read.
void player_hazard_hit(obj_Jugador& p, eng::ObjIndex kind, eng::Instance& source);
// Whether the hazard table has a row for that object index.
bool hazard_kind(eng::ObjIndex kind);
// The damage of a row (0 for a kind without one).
double hazard_damage(eng::ObjIndex kind);

// enemy_common_repel(enemy): a repelling kind (the snake, the shadow spawn, the Yellow Slime, by AI) pushes
// the running player gently away instead of hurting it, unless the game is paused. Answers whether it
// pushed. `vh`, `vv` are the runner's velocity (Velocidad_H, Velocidad_V).
bool enemy_common_repel(eng::Instance& runner, double& vh, double& vv, eng::Instance& enemy);
bool enemy_common_repel(obj_Jugador& p, eng::Instance& enemy);

// The player's collision events: the report a guest sends for the six kinds that carry a network id, and
// the contact with a guest's copy of a host enemy.
bool hazard_reported(eng::ObjIndex kind);
void report_hazard(eng::Instance& hazard);
void touch_enemy_copy(obj_Jugador& p, eng::Instance& copy);

}  // namespace game
