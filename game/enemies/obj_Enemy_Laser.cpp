/*
 * Paints a beam and tests its hit in the same event: draw places the origin according to `Parent`,
 * works out the far end, paints five layers and then checks the line against the players. Create
 * starts the sound and a 60 frame alarm, and destroy stops that sound and sends the removal
 * message. Create resets Direction and Parent, so the maker must set both afterwards.
 */
#include "enemies/obj_Enemy_Laser.hpp"

#include "assets.hpp"
#include "core/net.hpp"
#include "enemies/object_destroy_message.hpp"
#include "engine/audio/audio.hpp"
#include "engine/collide/collide.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {
struct Layer {
    double alpha, width, radius;
};
constexpr Layer kLayers[5] = {{0.1, 20, 18}, {0.2, 16, 17}, {0.2, 12, 16}, {0.3, 8, 13}, {0.3, 5, 10}};
}  // namespace

void obj_Enemy_Laser::create() {
    netid = network_generate_id();
    if (!game::player()) {
        eng::instance_destroy(this);
        return;
    }
    eng::audio_stop_sound(snd::snd_Laser);
    voice = eng::audio_play_sound(snd::snd_Laser, 0, false);
    if (voice >= 0) {
        // The gain starts at 0 and climbs to 1 over 200 milliseconds, so the sound swells in.
        eng::audio_sound_gain(voice, 0, 0);
        eng::audio_sound_gain(voice, 1, 200);
    }
    alarm[9] = 60;
    Direction = 0;
    Parent = eng::noone;
    anchor_x = x;
    anchor_y = y;
}

void obj_Enemy_Laser::alarmEvent(int n) {
    if (n == 9) eng::instance_destroy(this);
}

void obj_Enemy_Laser::draw() {
    eng::Instance* p = game::player();
    if (!p) {
        eng::instance_destroy(this);
        return;
    }
    // Tested before resolving, because kFixed is a marker value and not an instance to follow.
    if (eng::eq(Parent, kFixed)) {
        x = anchor_x;
        y = anchor_y;
    } else {
        eng::Instance* owner = eng::resolve(Parent);
        if (!owner) {
            eng::instance_destroy(this);
            return;
        }
        x = double(owner->x);
        y = double(owner->y);
        depth = owner->depth + 2;
    }
    double ex = x + eng::lengthdir_x(kLength, Direction), ey = y + eng::lengthdir_y(kLength, Direction);
    // Drawn anew at each draw and used for the two innermost layers, so the core flickers, white
    // about two times in three.
    const int last = eng::choose({eng::c_aqua, eng::c_white, eng::c_white});
    eng::gpu_set_blendmode(eng::bm_add);
    for (int k = 0; k < 5; ++k) {
        eng::draw_set_colour(k < 3 ? eng::c_aqua : last);
        eng::draw_set_alpha(kLayers[k].alpha);
        eng::draw_line_width(x, y, ex, ey, kLayers[k].width);
        eng::draw_circle(x, y, kLayers[k].radius, false);
    }
    // Blend mode, alpha and colour are shared drawing state; left changed, they would affect
    // whatever is drawn next.
    eng::gpu_set_blendmode(eng::bm_normal);
    eng::draw_set_alpha(1);
    eng::draw_set_colour(0xFFFFFF);
    // Only the centre line is tested, so the glow, up to 20 pixels wide, can overlap a player
    // without a hit.
    if (eng::collision_line(x, y, ex, ey, obj::parent_Jugador, false, nullptr)) p->event_user(4);
}

void obj_Enemy_Laser::destroy() {
    if (voice >= 0) eng::audio_stop_sound(voice);
    send_object_destroy(netid, kIndex);
}

void obj_Enemy_Laser::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("Direction", Direction)("Parent", Parent)("anchor_x", anchor_x)("anchor_y", anchor_y)("voice", voice)(
        "netid", netid);
}

}  // namespace game
