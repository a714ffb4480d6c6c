/*
 * Launches, steers and cashes in a single orb. create() sends it off backwards with a negative
 * speed, step() eases that speed through zero and then steers, and both onPlayer() and roomEnd()
 * finish in credit(). The experience goes to the local player there, whoever was touched; the
 * instance passed in only flashes.
 */
#include "loot/objExperienceOrb.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/net.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/inventory.hpp"
#include "player/level_up.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_flash.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {
// In this room credit() leaves out the burst and the sound and draw() shows nothing, yet the
// experience and the flash still happen.
bool in_boss_intro() {
    return eng::room() == rm::room_Transicion_Jefe;
}
}  // namespace

void objExperienceOrb::create() {
    value = 1;
    image_speed = 0.2;
    sprite_index = spr::sprExperienceOrb;
    obj_Jugador* p = player();
    if (!p) {
        eng::instance_destroy(this);
        return;
    }
    x += eng::random_range(-8, 8);
    y += eng::random_range(-8, 8);
    // A negative speed: it springs away from the player before it turns.
    direction = eng::point_direction(x, y, p->x, p->y);
    speed = -5;
}

void objExperienceOrb::step() {
    obj_Jugador* p = player();
    if (!p) {
        eng::instance_destroy(this);
        return;
    }
    // Online the nearest player character is chased, so the target can change between steps.
    eng::Instance* target = p;
    if (network_is_online())
        if (eng::Instance* near = eng::instance_nearest(x, y, obj::parent_Jugador)) target = near;
    // A tenth of the gap to 1 is added each step: -5, -4.4, -3.86 and so on, passing zero at about
    // the 18th step. Homing starts only then, so the launch direction holds until the orb turns.
    if (speed < 1) speed += (1 - speed) / 10;
    if (speed > 0) {
        speed += (4 - speed) / 20;
        direction = eng::point_direction(x, y, target->x, target->y);
    }
}

void objExperienceOrb::onPlayer(eng::Instance& who) {
    eng::instance_destroy(this);
    if (!player()) return;
    credit(who, true);
}

void objExperienceOrb::roomEnd() {
    obj_Jugador* p = player();
    if (!p) return;
    eng::instance_destroy(this);
    credit(*p, false);
}

void objExperienceOrb::credit(eng::Instance& flasher, bool touched) {
    obj_Jugador* p = player();
    if (!p) return;
    const bool intro = in_boss_intro();
    if (touched && !intro) {
        if (fx_Sprite* burst = create_effect(*this, x, y, spr::sprPickupBurst, 0.5)) {
            burst->image_xscale = 0.5;
            burst->image_yscale = 0.5;
        }
    }
    // The bonuses multiply: a value of 1 becomes 2, then 3 on a touch, but stays at 2 when
    // credited at room end.
    if (player_has_item(ITEM_TURBO_MODE)) value *= 2;
    if (touched && player_has_pet(PET_GHOST_MURKMAW)) value *= 1.5;
    p->Experience += value;
    player_flash(flasher, 2, eng::choose({eng::c_lime, eng::c_yellow}));
    if (!intro) {
        eng::audio_sound_pitch(snd::sndExperienceOrb, 0.9 + eng::random(0.2));
        eng::audio_stop_sound(snd::sndExperienceOrb);
        eng::audio_play_sound(snd::sndExperienceOrb, 0, false);
    }
    if (p->Experience >= p->ExperienceMax) player_level_up();
}

void objExperienceOrb::draw() {
    if (!in_boss_intro()) eng::draw_self_now(*this);
}

void objExperienceOrb::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("value", value);
}

}  // namespace game
