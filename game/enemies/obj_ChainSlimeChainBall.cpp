/*
 * Copies the position of the instance named by `parent` into the ball on each step, and removes
 * the ball once that id no longer resolves.
 */
#include "enemies/obj_ChainSlimeChainBall.hpp"

#include "assets.hpp"
#include "core/net.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

void obj_ChainSlimeChainBall::create() {
    sprite_index = spr::sprChainBall;
    image_speed = 0.5;
    parent = eng::noone;
    // Hidden until step has placed it. Create leaves `parent` at noone, so the maker must set it
    // before the first offline or host step, or that step destroys the ball.
    visible = false;
    netid = network_generate_id();
}

void obj_ChainSlimeChainBall::step() {
    if (network_is_online() && !network_is_host()) {
        visible = true;
        return;
    }
    eng::Instance* p = eng::resolve(parent);
    if (!p) {
        eng::instance_destroy(this);
        return;
    }
    x = double(p->x);
    y = double(p->y);
    if (!eng::instance_exists(obj::fxTransition2)) visible = true;
}

void obj_ChainSlimeChainBall::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("parent", parent)("Fuerza", Fuerza)("netid", netid);
}

}  // namespace game
