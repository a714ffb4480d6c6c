/*
 * Moves a touching instance to the pad with the partner frame and keeps it from being sent
 * straight back. The collision handlers lead to onThing(), which checks this pad's lockout list,
 * walks the pads in the world's list, and writes the instance's id to both lists of the pair.
 * Alarm 0 later empties each pad's list as a whole, not id by id.
 */
#include "rooms/objWarpBlock.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

void objWarpBlock::create() {
    sprite_index = spr::sprWarpBlock;
    image_speed = 0;
    targets.clear();
    // Drawn as if it lay 90 px further up, so whatever stands on it or near it is drawn over it.
    depth = 90 - y;
}

void objWarpBlock::alarmEvent(int n) {
    if (n == 0) targets.clear();
}

// Even frames look one up and odd frames one down, so 2 gives 3 and 3 gives 2. Rounding first
// keeps a fractional frame from upsetting the parity test.
double objWarpBlock::partner_frame() const {
    const double f = std::round(image_index);
    return std::fmod(f, 2) < 0.5 ? f + 1 : f - 1;
}

bool objWarpBlock::locked_out(double id) const {
    for (double t : targets)
        if (eng::eq(t, id)) return true;
    return false;
}

void objWarpBlock::puffs() {
    for (int k = 0; k < 4; ++k) {
        fx_Sprite* p = create_effect(*this, x, y, spr::sprFxSmoke, eng::random_range(0.3, 0.6));
        // Drawn before the null test, so the generator advances equally whether or not an effect
        // was made.
        const double rise = eng::random_range(0.1, 0.6);
        if (p) p->motion_set(90, rise);
    }
}

void objWarpBlock::onEnemy(eng::Instance& enemy) {
    // An instance that is not a parent_Enemigo has no height to test and goes on to be warped.
    if (const auto* e = dynamic_cast<const parent_Enemigo*>(&enemy); e && e->Altura > 2) return;
    onThing(enemy);
}

void objWarpBlock::onThing(eng::Instance& what) {
    if (locked_out(what.id)) return;
    const double partner = partner_frame();
    const double who = what.id;
    for (eng::Instance* i : eng::world().list(kIndex)) {
        auto* pad = static_cast<objWarpBlock*>(i);
        if (eng::eq(pad->image_index, partner)) {
            what.x = pad->x;
            what.y = pad->y;
            // The partner needs the id too, or the arrival would touch it and be sent back at
            // once.
            pad->targets.push_back(who);
            targets.push_back(who);
            pad->puffs();
            puffs();
        }
        const double voice = eng::audio_play_sound(snd::snd_Eye_Die, 0, false);
        if (voice >= 0) eng::audio_sound_pitch(voice, 1.2);
        // Restarting the timer also prolongs earlier lockouts: an id listed at frame 0 stays until
        // frame 340 if another warp happens at frame 100.
        pad->alarm[0] = kLockout;
    }
}

void objWarpBlock::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("targets", targets);
}

}  // namespace game
