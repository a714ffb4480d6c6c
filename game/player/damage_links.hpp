// What the player's damage rules, special hearts and level-up reach outside the player: the fields of
// enemies and hazards, the things a hit creates (coins, orbs, decoys, clones, friends, rockets, blasts),
// the floor warp, the unlocks and the co-op layer's lookups. Every such access goes through this one file;
// where the owner of a thing is not in the build yet the body does the least the rules need, and the owner
// replaces it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/instance.hpp"
#include "engine/core/types.hpp"

namespace game {
class parent_Enemigo;
}

namespace game::damage_link {

// ---- enemies and bosses ----
// The instance as an enemy or boss (parent_Enemigo), or null.
parent_Enemigo* enemy(eng::Instance& i);
// Whether the instance is, or behaves as, an object type: its own type or a parent of it, or its kind's
// behaviour type AI (the enemy kinds not built yet stand as the walker with their AI naming them).
bool enemy_kind_is(eng::Instance& e, eng::ObjIndex type);
// The behaviour type AI of an enemy, or of a guest's copy of a host enemy; -1 for anything else.
double enemy_ai(const eng::Instance& e);
// The crawling Skeleton King still rising (its phase 1): it cannot hurt by contact then.
bool crawl_rising(eng::Instance& e);
// spawn(x, y, id): a new enemy of that catalogue id, grown in.
void spawn_enemy(double x, double y, double id);

// ---- hazards: the fields the damage rule reads ----
// objBombExplosion, objFallingRock: hurt_player (0 spares the player).
double hazard_hurt_player(eng::Instance& h);
// objFallingRock: the drawn height y2 of the rock.
double falling_rock_y2(eng::Instance& h);
// objGiantSlimeBall: its height z above the floor.
double slime_ball_z(eng::Instance& h);
// obj_Pinchos_Suelo: Damage (0 while sunk) and hit_enemies (1 while set on enemies).
double floor_spike_damage(eng::Instance& h);
double floor_spike_hits_enemies(eng::Instance& h);
// The network id a hazard or enemy carries ("" for a kind that carries none).
std::string netid(eng::Instance& i);
// The first instance of that type (children included) whose network id is `id`, or null
// (network_find_instance_by_id).
eng::Instance* find_by_netid(eng::ObjIndex type, const std::string& id);

// ---- what a hit creates ----
// An instance of a type, when that type is in the game; null otherwise.
eng::Instance* create_if_known(double x, double y, eng::ObjIndex type);
// obj_Moneda at (x, y); answers it or null.
eng::Instance* coin(double x, double y);
// objExperienceOrb at (x, y) worth `value`.
void experience_orb(double x, double y, double value);
// A bomb blast objBombExplosion at (x, y) that hurts the player.
void blast(double x, double y);
// The clones objPlayerClone: how many exist, a new one beside the player (right 1 or 0).
int clone_count();
void make_clone(double x, double y, bool right);
// spawn_rocket(n).
void spawn_rocket(double n);

// ---- the run ----
// dungeon_goto_level(type, level).
void goto_level(double type, double level);

// What the links whose owners are not in the build yet were asked for, for tests to look at.
struct StandIns {
    int coins = 0;                   // obj_Moneda asked for
    std::vector<double> orb_values;  // the worth of every experience orb asked for
    int blasts = 0;                  // objBombExplosion asked for
};
StandIns& stand_ins();

}  // namespace game::damage_link
