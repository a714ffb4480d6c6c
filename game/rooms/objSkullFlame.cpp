#include "rooms/objSkullFlame.hpp"

#include "assets.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "rooms/room_props.hpp"

namespace game {

namespace {
constexpr int kSkullSprites[4] = {spr::sprSkullFlameDown, spr::sprSkullFlameRight, spr::sprSkullFlameLeft,
                                  spr::sprSkullFlameUp};
}

void objSkullFlame::create() {
    dir = eng::irandom(3);
    sprite_index = kSkullSprites[int(dir)];
    image_speed = 0.3;  // charging from the start
    solid = true;
    stand_on_floor(*this);
}

void objSkullFlame::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("dir", dir);
}

}  // namespace game
