/*
 * Runs a plant whose one growth value, `bomb`, decides both how large the bulb is drawn and
 * whether a touch releases a bomb. Steps raise the value, the two collision handlers test it
 * through ripe(), and drop() sets it back to 0 and starts the alarm that draw() reads for the
 * flash.
 */
#include "rooms/objBombFlower.hpp"

#include "assets.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"

namespace game {

void objBombFlower::create() {
    sprite_index = spr::sprBombFlower;
    image_speed = 0;
    bomb = 1;
    depth = -y;
}

// After a drop, 167 additions of 0.006 bring the bulb to about 1.002, and the next step sets it to
// 1, the value ripe() compares with.
void objBombFlower::step() {
    if (bomb < 1)
        bomb += kGrowth;
    else
        bomb = 1;
}

bool objBombFlower::ripe() const {
    return eng::eq(bomb, 1);
}

void objBombFlower::drop() {
    eng::instance_create(x, y - 6, obj::objBomb);
    bomb = 0;
    alarm[1] = kFlash;
}

void objBombFlower::onShot(eng::Instance& shot) {
    if (!ripe()) return;
    drop();
    eng::instance_destroy(shot);
}

void objBombFlower::onBlast(eng::Instance&) {
    if (ripe()) drop();
}

// The bulb grows from nothing under the plant; for a few frames after a drop both flash white.
void objBombFlower::draw() {
    eng::draw_sprite_ext(sprite_index, 1, x, y, bomb, bomb, 0, eng::c_white, 1);
    eng::draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, eng::c_white, 1);
    if (alarm[1] > 0) {
        eng::draw_sprite_flat(sprite_index, 1, x, y, bomb, bomb, 0, eng::c_white, 1);
        eng::draw_sprite_flat(sprite_index, 0, x, y, 1, 1, 0, eng::c_white, 1);
    }
}

void objBombFlower::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("bomb", bomb);
}

}  // namespace game
