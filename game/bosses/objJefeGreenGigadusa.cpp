/*
 * Adds to the shared death: once the base has run, slimes and bones are made where the body stood,
 * without the enemy-cap test the Medusas have.
 */
#include "bosses/objJefeGreenGigadusa.hpp"

#include "assets.hpp"
#include "core/objFloorDetail.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"
#include "rooms_index.hpp"

namespace game {

void objJefeGreenGigadusa::destroy() {
    GigadusaBoss::destroy();
    if (eng::world().room() == rm::room_Jefe_BasementParty) return;
    for (int k = 0; k < kSkullSlimes; ++k) {
        enemy_create(x, y, kSkullSlime);
        if (auto* bone = eng::instance_create<objFloorDetail>(x, y))
            bone->sprite_index = spr::sprSkeletonLeftover;
    }
}

}  // namespace game
