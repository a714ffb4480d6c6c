#include "loot/objExperienceOrb.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/player_item_fields.hpp"
#include "loot/loot_links.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {
bool in_boss_intro() {
    return eng::room() == rm::room_Transicion_Jefe;
}
}  // namespace

void objExperienceOrb::create() {
    value = 1;
    image_speed = 0.2;
    sprite_index = spr::sprExperienceOrb;
    loot_link::LootPlayer p = loot_link::player();
    if (!p.body) {
        eng::instance_destroy(this);
        return;
    }
    x += eng::random_range(-8, 8);
    y += eng::random_range(-8, 8);
    // A negative speed: it springs away from the player before it turns.
    direction = eng::point_direction(x, y, p.body->x, p.body->y);
    speed = -5;
}

void objExperienceOrb::step() {
    loot_link::LootPlayer p = loot_link::player();
    if (!p.body) {
        eng::instance_destroy(this);
        return;
    }
    eng::Instance* target = p.body;
    if (loot_link::network_is_online())
        if (eng::Instance* near = eng::instance_nearest(x, y, obj::parent_Jugador)) target = near;
    if (speed < 1) speed += (1 - speed) / 10;
    if (speed > 0) {
        speed += (4 - speed) / 20;
        direction = eng::point_direction(x, y, target->x, target->y);
    }
}

void objExperienceOrb::onPlayer(eng::Instance& who) {
    eng::instance_destroy(this);
    if (!loot_link::player().body) return;
    credit(who, true);
}

void objExperienceOrb::roomEnd() {
    loot_link::LootPlayer p = loot_link::player();
    if (!p.body) return;
    eng::instance_destroy(this);
    credit(*p.body, false);
}

void objExperienceOrb::credit(eng::Instance& flasher, bool touched) {
    loot_link::LootPlayer p = loot_link::player();
    if (!p.body || !p.items) return;
    const bool intro = in_boss_intro();
    if (touched && !intro) {
        if (fx_Sprite* burst = create_effect(*this, x, y, spr::sprPickupBurst, 0.5)) {
            burst->image_xscale = 0.5;
            burst->image_yscale = 0.5;
        }
    }
    if (loot_link::player_has_item(ITEM_TURBO_MODE)) value *= 2;
    if (touched && loot_link::player_has_pet(PET_GHOST_MURKMAW)) value *= 1.5;
    p.items->Experience += value;
    loot_link::player_flash(flasher, 2, eng::choose({65280, 65535}));
    if (!intro) {
        eng::audio_sound_pitch(snd::sndExperienceOrb, 0.9 + eng::random(0.2));
        eng::audio_stop_sound(snd::sndExperienceOrb);
        eng::audio_play_sound(snd::sndExperienceOrb, 0, false);
    }
    if (p.items->Experience >= p.items->ExperienceMax) loot_link::player_level_up();
}

void objExperienceOrb::draw() {
    if (!in_boss_intro()) eng::draw_self_now(*this);
}

void objExperienceOrb::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("value", value);
}

}  // namespace game
