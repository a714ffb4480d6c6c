#include "rooms/objWarpBlock.hpp"

#include "assets.hpp"
#include "engine/store/archive.hpp"

namespace game {

void objWarpBlock::create() {
    sprite_index = spr::sprWarpBlock;
    image_speed = 0;
    targets.clear();
    // Drawn as if it lay 90 px further up, so whatever stands on it or near it is drawn over it.
    depth = 90 - y;
}

void objWarpBlock::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("targets", targets);
}

}  // namespace game
