/*
 * Fires a periodic beam from a solid block, with alarm 0 as the only clock: its remaining count
 * tells draw() whether to burn, and its end picks the next direction. The beam is traced anew at
 * each drawing, and the same pass paints it, plays its sound, hurts the player and breaks props.
 * Skipping or repeating a draw therefore changes play, not just the picture.
 */
#include "rooms/obj_Bloqueador_Laser.hpp"

#include "assets.hpp"
#include "core/control_Multi_Camara.hpp"
#include "core/fx_Laser_Particle.hpp"
#include "core/helpers.hpp"
#include "engine/audio/audio.hpp"
#include "engine/collide/collide.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_hit.hpp"
#include "rooms/breakables.hpp"
#include "rooms/room_props.hpp"

namespace game {

namespace {}  // namespace

void obj_Bloqueador_Laser::create() {
    sprite_index = spr::sprBloqueadorLaser;
    image_speed = 0;
    solid = true;
    stand_on_floor(*this);
    Direccion = eng::choose({0.0, 90.0, 180.0, 270.0});
    alarm[0] = kCycle;  // the beam burns while the timer stands above 180
}

void obj_Bloqueador_Laser::alarmEvent(int n) {
    if (n != 0) return;
    // The draw does not exclude the current direction, so the turret may burn the same way twice
    // running.
    Direccion = eng::choose({0.0, 90.0, 180.0, 270.0});
    alarm[0] = kCycle;
}

void obj_Bloqueador_Laser::draw() {
    // In the quiet part of the cycle a sound still playing is faded to silence over 200 ms instead
    // of being cut.
    if (eng::audio_is_playing(snd::snd_Laser2) && alarm[0] <= kQuietFrom)
        eng::audio_sound_gain(snd::snd_Laser2, 0, 200);
    if (alarm[0] > kQuietFrom) {
        eng::gpu_set_blendmode(eng::bm_add);
        beam();
        // Also after a frame without a beam, so nothing drawn after the turret comes out additive.
        eng::gpu_set_blendmode(eng::bm_normal);
        // beam() leaves the alpha at 0.3 when it fires, which would otherwise carry over to later
        // drawing.
        eng::draw_set_alpha(1);
    }
    eng::draw_self_now(*this);
}

void obj_Bloqueador_Laser::beam() {
    const double cx = x + 12, cy = y + 12;
    // Drawn anew each time, so the beam trembles: at the full 600 px, half a degree shifts its end
    // by about 5 px.
    const double angle = Direccion + eng::random_range(-0.5, 0.5);
    const double reach = range_finder(this, cx, cy, angle, kRange, obj::parent_Solid, true, true);
    if (reach < 0) return;
    // The end point lies one pixel beyond the measured distance, and the collision lines below
    // reach equally far.
    const double ex = cx + eng::lengthdir_x(reach + 1, angle), ey = cy + eng::lengthdir_y(reach + 1, angle);
    if (!eng::audio_is_playing(snd::snd_Laser2)) {
        eng::audio_play_sound(snd::snd_Laser2, 0, false);
        eng::audio_sound_gain(snd::snd_Laser2, 1, 0);
    }
    const double widths[3] = {20, 16, 12}, alphas[3] = {0.1, 0.2, 0.2};
    // The lines share one axis and add up: the middle 12 px gather 0.1 + 0.2 + 0.2 = 0.5 of red,
    // the outer rim only 0.1.
    for (int k = 0; k < 3; ++k) {
        eng::draw_set_alpha(alphas[k]);
        eng::draw_line_width_colour(cx, cy, ex, ey, widths[k], eng::c_red, eng::c_red);
    }
    // White is listed twice, so the core is aqua in about one drawing out of three.
    const int core = eng::choose({eng::c_aqua, eng::c_white, eng::c_white});
    eng::draw_set_alpha(0.3);
    eng::draw_line_width_colour(cx, cy, ex, ey, 8, core, core);
    eng::draw_line_width_colour(cx, cy, ex, ey, 5, core, core);
    if (auto* spark = eng::instance_create<fx_Laser_Particle>(ex, ey)) spark->image_blend = eng::c_red;
    shake_camera(1, 1);
    // The player does not shield what lies behind it: the beam reaches on to the solid piece.
    if (eng::collision_line(cx, cy, ex, ey, obj::obj_Jugador, false, this))
        if (obj_Jugador* p = player()) scr_jugador_common_hurt(*p, 1, this);
    // One instance comes back per call, so several props along the beam go over successive
    // drawings.
    if (eng::Instance* prop = eng::collision_line(cx, cy, ex, ey, obj::parent_Destruible, false, this)) {
        if (prop->sprite_index == spr::sprPot) prop->event_user(kPotBreakEvent);
        // The pot's event may already have removed it, hence the second look before destroying.
        if (prop->alive()) eng::instance_destroy(prop);
    }
}

void obj_Bloqueador_Laser::fields(eng::Archive& a) {
    parent_Solid::fields(a);
    a("Direccion", Direccion);
}

}  // namespace game
