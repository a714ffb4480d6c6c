#include "rooms/obj_MusicalBlock.hpp"

#include "assets.hpp"
#include "engine/store/archive.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_MusicalBlock::create() {
    sprite_index = spr::sprMusicalBlock;
    image_speed = 0;
    solid = true;
    stand_on_floor(*this);
}

void obj_MusicalBlock::fields(eng::Archive& a) {
    parent_Solid::fields(a);
    a("xscale", xscale)("yscale", yscale);
}

}  // namespace game
