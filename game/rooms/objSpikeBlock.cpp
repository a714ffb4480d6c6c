#include "rooms/objSpikeBlock.hpp"

#include "assets.hpp"
#include "engine/store/archive.hpp"
#include "rooms/room_props.hpp"

namespace game {

void objSpikeBlock::create() {
    sprite_index = spr::sprSpikeBlock;
    image_speed = 0;
    // Home is the cell's centre.
    x += 12;
    y += 12;
    xstart = x;
    ystart = y;
    move = 0;
    dir = 0;
    sight = 10;
    spd = 2;
    stand_on_floor(*this);
}

void objSpikeBlock::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("move", move)("dir", dir)("sight", sight)("spd", spd);
}

}  // namespace game
