/*
 * Two alarms drive the logo: the first, at 60 frames, starts the slide, and the second, at 240,
 * creates the fade. The step moves the logo until it lands, then emits standing smoke, and leaves
 * the room once the fade object is gone. Landing sets a narrow scale that the end step eases back
 * to 1.
 */
#include "frontend/obj_Logo.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/road_art.hpp"

namespace game {

namespace {
const int kBlue = eng::make_colour_rgb(53, 154, 221);
}  // namespace

obj_Logo::obj_Logo() {
    sprite_index = road_spr::spr_Logo;
}

void obj_Logo::create() {
    x = -240;
    xscale = 1;
    yscale = 1;
    Moverse = 0;
    Activado = 0;
    image_speed = 0;
    alarm[0] = 60;
    alarm[1] = 240;
}

void obj_Logo::alarmEvent(int n) {
    if (n == 0) Moverse = 1;
    if (n == 1) {
        eng::instance_create(0, 0, obj::fx_Transition_OutSlow);
        Activado = 1;
    }
}

// One rising smoke puff left of the logo, drawn `depth_behind` depth units behind it. The draws come in
// the order position, then speed.
void obj_Logo::puff(double dx_min, double dx_max, double depth_behind, int colour) {
    const double px = x - eng::random_range(dx_min, dx_max);
    const double py = y + eng::random_range(-20, 20);
    const double rise = eng::random_range(0.5, 1.5);
    fx_Sprite* fx = create_effect(*this, px, py, spr::sprFxSmoke, 0.25);
    if (!fx) return;
    fx->image_xscale = 2;
    fx->image_yscale = 2;
    fx->depth = depth + depth_behind;
    fx->image_blend = colour;
    fx->vspeed = -rise;
}

void obj_Logo::step() {
    // Activado must be tested too: before the second alarm there is no fade object either, and its
    // absence alone would end the room at once.
    if (eng::eq(Activado, 1) && !eng::instance_exists(obj::fx_Transition_OutSlow)) {
        eng::room_goto_next();
        return;
    }
    if (eng::eq(Moverse, 1)) {
        for (double behind : {3.0, 2.0, 1.0}) {
            // The position is drawn first, then the alpha; the order of the draws is the game's.
            const double px = x - eng::random_range(25, 50);
            const double py = y + eng::random_range(-20, 20);
            const double alpha = 0.7 + eng::random(0.3);
            if (fx_Sprite* fx = create_effect(*this, px, py, spr::sprFxSmoke, 0.25)) {
                fx->image_xscale = 2;
                fx->image_yscale = 2;
                fx->depth = depth + behind;
                fx->image_blend = eng::c_grey;
                fx->image_alpha = alpha;
            }
        }
        // Each step covers a tenth of the way to a point 120 past the resting place; aiming at
        // xstart itself would slow down without arriving. With xstart 240 the first step is 60,
        // from -240 to -180, and x passes 240 on the 16th.
        if (x < xstart + 120) x += (xstart + 120 - x) / 10;
        if (x >= xstart) {
            Moverse = 0;
            xscale = 0.75;
            yscale = 1;
        }
        return;
    }
    // Holds back the standing smoke after landing, while the width climbs from 0.75 by 0.02 a
    // frame.
    if (xscale > 0.95) {
        puff(56, 198, 3, eng::c_grey);
        puff(60, 202, 2, eng::c_orange);
        puff(60, 202, 1, kBlue);
    }
}

void obj_Logo::endStep() {
    xscale = approach(xscale, 1, 0.02);
    yscale = approach(yscale, 1, 0.02);
}

void obj_Logo::draw() {
    if (sprite_index < 0) return;
    eng::draw_sprite_ext(sprite_index, image_index, x, y, xscale, yscale, 0, eng::c_white, 1);
}

void obj_Logo::keyPressed(int key) {
    if (key == eng::vk::key('R')) eng::game_restart();
}

// In debug mode a click anywhere skips the rest of the logo and its fade.
void obj_Logo::globalLeftPressed() {
    if (eng::eq(global.DEBUG_MODE, 1)) eng::room_goto_next();
}

void obj_Logo::fields(eng::Archive& a) {
    a("xscale", xscale)("yscale", yscale)("Moverse", Moverse)("Activado", Activado);
}

}  // namespace game
