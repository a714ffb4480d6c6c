/*
 * Makes a torch flicker by splitting the work between a timer and the drawing. Alarm 0 picks a new
 * `target` and rearms itself, while draw() eases `factor` toward it and scales the glow by the
 * result.
 */
#include "rooms/obj_Antorcha.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_Antorcha::create() {
    sprite_index = spr::sprAntorcha;
    image_speed = 0.2;
    solid = true;
    stand_on_floor(*this);
    target = 1;
    factor = 1;
    alarm[0] = 6;
}

void obj_Antorcha::alarmEvent(int n) {
    if (n != 0) return;
    // A draw of 3 gives 0.8 + 0.3 = 1.1.
    target = 0.8 + eng::random(4) / 10;
    alarm[0] = 5 + eng::irandom(5);
}

void obj_Antorcha::draw() {
    eng::draw_self_now(*this);
    // At quality 0 the glow is not drawn and its size waits where it was.
    if (eng::eq(global.Quality, 0)) return;
    // `factor` moves only here, so the easing advances once per drawing.
    factor = tween_to(factor, target, 5);
    eng::draw_sprite_ext(spr::spr_Antorcha_Luz, 1, x + 12, y + 12, factor, factor, 0, eng::c_white, 0.1);
}

void obj_Antorcha::fields(eng::Archive& a) {
    parent_Solid::fields(a);
    a("target", target)("factor", factor);
}

}  // namespace game
