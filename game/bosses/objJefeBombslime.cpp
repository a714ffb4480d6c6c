/*
 * Alternates between walking with timed bomb throws and a single swap of places with the player.
 * The phase base supplies the phase and calls act(), which sets the phase back to 1 itself once
 * the swap is done. The throw counter moves only in phase 1.
 */
#include "bosses/objJefeBombslime.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"
#include "loot/objBomb.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void objJefeBombslime::create() {
    PhaseBoss::create();
    bomb_timer = 0;
}

std::span<const PhaseBoss::Guard> objJefeBombslime::guards() const {
    // Static storage keeps the returned span valid after the call.
    static constexpr Guard kOrder[] = {Guard::Freeze, Guard::Death, Guard::Transition};
    return kOrder;
}

void objJefeBombslime::act(obj_Jugador& p) {
    if (eng::eq(phase, 1)) {
        walk(p);
        // The counter must pass 150: from 0 it takes 151 frames of counting to reach 151, and the
        // throw comes on the 152nd.
        if (bomb_timer > kThrowAfter) {
            bomb_timer = 0;
            const double d = eng::point_direction(x, y, p.x, p.y);
            if (auto* b = eng::instance_create<objBomb>(x, y)) {
                b->hSpeed = kThrowSpeed * eng::dcos(d);
                // Angles run counterclockwise while y grows downward, hence the minus: at 90
                // degrees the bomb gets a vSpeed of -6 and goes up.
                b->vSpeed = -kThrowSpeed * eng::dsin(d);
            }
            play_phase_squash();
        } else {
            bomb_timer += 1;
        }
        return;
    }
    // Phase 2: the exchange, tried every frame until its own spot is free of solids.
    if (!place_free(x, y)) return;
    // The bombs must be laid before the swap, so that they lie on the spot where the player is
    // about to land.
    for (int k = 0; k < 3; ++k) eng::instance_create<objBomb>(x, y);
    const double bx = x, by = y;
    x = p.x;
    y = p.y;
    p.x = bx;
    p.y = by;
    // By now x and y are the boss's new position, so the smoke rises where the player stood.
    for (int k = 0; k < 4; ++k) {
        const int sprite = eng::choose({spr::sprFxSmoke, spr::sprFxSmoke2});
        const double px = x + eng::random_range(-8, 8), py = y + eng::random_range(-8, 8);
        create_effect(*this, px, py, sprite, eng::random_range(0.1, 0.4));
    }
    play_phase_squash();
    eng::audio_play_sound(snd::sndUseItem, 0, false);
    phase = 1;
}

void objJefeBombslime::fields(eng::Archive& a) {
    PhaseBoss::fields(a);
    a("bomb_timer", bomb_timer);
}

int objJefeBombslime::blood() const {
    return eng::make_colour_rgb(40, 40, 40);
}
int objJefeBombslime::splash_sprite() const {
    return boss_splash_sprite(BossSplash::Gray);
}

}  // namespace game
