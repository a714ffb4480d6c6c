/*
 * Adds to the common slime body a chain ball, created on the same spot and linked by this slime's
 * id.
 */
#include "enemies/obj_ChainSlime.hpp"

#include "enemies/obj_ChainSlimeChainBall.hpp"
#include "engine/core/api.hpp"

namespace game {

void obj_ChainSlime::create() {
    SlimeBody::create();
    image_speed = 0.2;
    if (auto* ball = eng::instance_create<obj_ChainSlimeChainBall>(x, y)) ball->parent = double(id);
}

}  // namespace game
