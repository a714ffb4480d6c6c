/*
 * Cycles floor spikes between sunk and raised. Alarm 0 flips Abierto and Damage together and
 * rearms itself, while step follows Abierto and plays the frames between 4 (flat) and 0 (fully
 * raised). Damage therefore changes at the switch, before the animation has caught up.
 */
#include "rooms/obj_Pinchos_Suelo.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_Pinchos_Suelo::create() {
    sprite_index = spr::sprPinchosSuelo;
    image_index = 4;  // flat
    image_speed = 0;
    Abierto = 0;
    Damage = 0;
    depth = kFlatHazardDepth;
    alarm[0] = kSunkFrames;
}

void obj_Pinchos_Suelo::alarmEvent(int n) {
    if (n != 0) return;
    if (eng::eq(Abierto, 1)) {
        Damage = 0;
        Abierto = 0;
        alarm[0] = kSunkFrames;
    } else {
        Damage = 1;
        Abierto = 1;
        alarm[0] = kRaisedFrames;
    }
    // A room full of spikes clicks once.
    if (!eng::audio_is_playing(snd::snd_Interruptor)) eng::audio_play_sound(snd::snd_Interruptor, 0, false);
}

void obj_Pinchos_Suelo::step() {
    const bool raised = eng::eq(Abierto, 1);
    depth = raised ? -double(y) : kFlatHazardDepth;
    // Movement starts only from an exact end frame, so the snaps to 0 and 4 below are what let the
    // next cycle begin. At 0.3 a frame, rising from 4 reaches 0.1 after 13 frames, which is within
    // the 0.2 margin and snaps to 0.
    if (raised && eng::eq(image_index, 4)) image_speed = -kFrameSpeed;
    if (!raised && eng::eq(image_index, 0)) image_speed = kFrameSpeed;
    if (raised && image_index <= 0.2) {
        image_index = 0;
        image_speed = 0;
        if (eng::truthy(destroy_on_animation_end)) {
            create_effect(*this, x, y, spr::sprFxSmoke, eng::random_range(0.2, 0.7));
            eng::instance_destroy(this);
            return;
        }
    }
    if (!raised && image_index >= 3.8) {
        image_index = 4;
        image_speed = 0;
    }
    // Comes last so that it overrides whatever the alarm and the animation have set.
    if (player() && player_has_item(ITEM_GET_DOWN)) {
        Damage = 0;
        Abierto = 0;
        image_index = 4;
        image_speed = 0;
    }
}

void obj_Pinchos_Suelo::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("Abierto", Abierto)("Damage", Damage)("hit_enemies", hit_enemies)("destroy_on_animation_end",
                                                                        destroy_on_animation_end);
}

obj_Pinchos_Suelo* lay_floor_spike(double x, double y, double rise_after, bool hit_enemies) {
    auto* s = eng::instance_create<obj_Pinchos_Suelo>(x, y);
    if (!s) return nullptr;
    s->destroy_on_animation_end = 1;
    // Replaces the 120-frame wait that create has already put on this alarm.
    s->alarm[0] = rise_after;
    s->hit_enemies = hit_enemies ? 1 : 0;
    return s;
}

}  // namespace game
