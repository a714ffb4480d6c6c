/*
 * Drives a block through three states: idle, charging and returning. A timer in step() decides
 * when an idle block may call look_out(), which sets the heading and starts a charge; the charge
 * and the return then move the block by writing its position directly. The home point stored at
 * creation is what the return aims for and is compared with.
 */
#include "rooms/objSpikeBlock.hpp"

#include "assets.hpp"
#include "core/control_Multi_Camara.hpp"
#include "core/globals.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/room_props.hpp"

namespace game {

void objSpikeBlock::create() {
    sprite_index = spr::sprSpikeBlock;
    image_speed = 0;
    // Home is the cell's centre.
    x += 12;
    y += 12;
    // Stored after the shift, because the return trip ends only at this exact point.
    xstart = x;
    ystart = y;
    move = 0;
    dir = 0;
    sight = 10;
    spd = 2;
    stand_on_floor(*this);
}

// Needs a player, which step() has checked. Rightward takes two tests because bearings wrap at
// 360: with `sight` 10, both 5 and 355 give 0. A bearing of 45 fits no axis and leaves the block
// idle.
void objSpikeBlock::look_out() {
    const eng::Instance* p = player();
    const double b = eng::point_direction(x, y, p->x, p->y);
    if (b < sight || b > 360 - sight)
        dir = 0;
    else if (b > 180 - sight && b < 180 + sight)
        dir = 180;
    else if (b > 270 - sight && b < 270 + sight)
        dir = 270;
    else if (b > 90 - sight && b < 90 + sight)
        dir = 90;
    else
        return;
    move = kCharging;
}

void objSpikeBlock::step() {
    if (eng::truthy(global.Pausado) || !player() || eng::instance_exists(obj::fxTransition2)) return;
    if (alarm[0] <= 0) {
        alarm[0] = kLookOut;
        if (eng::eq(move, kIdle)) look_out();
    }
    if (eng::eq(move, kCharging)) {
        x = x + eng::lengthdir_x(spd, dir);
        y = y + eng::lengthdir_y(spd, dir);
        // Tested after the move and one step ahead, so the block turns back before it would
        // overlap the solid piece.
        if (!place_free(x + eng::lengthdir_x(spd, dir), y + eng::lengthdir_y(spd, dir))) {
            move = kReturning;
            dir = eng::point_direction(x, y, xstart, ystart);
            shake_camera(2, 2);
            eng::audio_play_sound(snd::sprSpikeBlockHit, 0, false);
        }
    } else if (eng::eq(move, kReturning)) {
        // Quarter steps retrace the charge evenly: 40 px out at 2 px takes 20 frames, and back at
        // 0.5 px takes 80, landing on home.
        x = x + eng::lengthdir_x(spd / 4, dir);
        y = y + eng::lengthdir_y(spd / 4, dir);
        if (eng::eq(x, xstart) && eng::eq(y, ystart)) move = kIdle;
    }
}

void objSpikeBlock::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("move", move)("dir", dir)("sight", sight)("spd", spd);
}

}  // namespace game
