#include "rooms/objBombFlower.hpp"

#include "assets.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"

namespace game {

void objBombFlower::create() {
    sprite_index = spr::sprBombFlower;
    image_speed = 0;
    bomb = 1;
    depth = -y;
}

// The bulb grows from nothing under the plant; for a few frames after a drop both flash white.
void objBombFlower::draw() {
    eng::draw_sprite_ext(sprite_index, 1, x, y, bomb, bomb, 0, 0xFFFFFF, 1);
    eng::draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, 0xFFFFFF, 1);
    if (alarm[1] > 0) {
        eng::draw_sprite_flat(sprite_index, 1, x, y, bomb, bomb, 0, 0xFFFFFF, 1);
        eng::draw_sprite_flat(sprite_index, 0, x, y, 1, 1, 0, 0xFFFFFF, 1);
    }
}

void objBombFlower::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("bomb", bomb);
}

}  // namespace game
