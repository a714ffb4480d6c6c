// The looks of the enemy kinds: which sprite numbers each kind walks and dies with, and the painting of
// them all (and of the enemies' shared effects and projectiles) into the sprite bank.
//
// Numbers: the kinds that turn have four walking sprites at 4100 + 4 x id + direction (0 up, 1 down,
// 2 left, 3 right; the Skeleton walks down as sprSkeletonDown); the others one body sprite at 4400 + id (the
// Mitosis and Minitosis: spr_Mitosis_Big and spr_Mitosis_Small). The mages' four sprites play their cast
// and the summoners' their call (enemy_caster.hpp gives the frame counts).
// The named effect sprites are in game/assets.hpp.
#pragma once
#include <string>

#include "engine/gfx/image.hpp"

namespace game::enemy_spr {

constexpr int kWalkBase = 4100;
// The burst an action slime gives off when it acts.
constexpr int sprActionBurst = 4069;
constexpr int kBodyBase = 4400;
enum Dir { Up = 0, Down = 1, Left = 2, Right = 3 };

// Whether the kind walks with four sprites (the kinds of obj_Skeleton, obj_Tomahawk, obj_Hardmahawk,
// obj_Snake, obj_MageSkeleton, obj_Summoner, obj_Conejo, obj_EnemyPlayer, obj_ChallengeSlime).
bool four_way(int id);
// The walking sprite of a turning kind in a direction, or -1 for a kind that does not turn.
int walk(int id, Dir d);
// The body sprite of a kind that does not turn, or -1 for a turning kind.
int body(int id);
// The sprite bank name of a kind's sprite ("sprEnemy12Down", "sprEnemy5").
std::string sprite_name(int id, int dir_or_minus1);

// The first frame of a kind's look (its body, or its walk facing down), as the bank holds it.
eng::Image paint_enemy_look(int id);

// Paints every enemy kind's sprites, the enemies' shared effects and the enemy projectiles into the sprite
// bank. Runs once per program; later calls do nothing.
void register_enemy_sprites();

}  // namespace game::enemy_spr
