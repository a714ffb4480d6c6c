// Whether an enemy is, or behaves as, an object type.
#pragma once
#include "engine/core/types.hpp"

namespace game {

class parent_Enemigo;

// Its own type or a parent of it, or its kind's behaviour type AI (the enemy kinds not in the game yet stand
// as the walker with their AI naming them).
bool enemy_behaves_as(const parent_Enemigo& e, eng::ObjIndex type);

}  // namespace game
