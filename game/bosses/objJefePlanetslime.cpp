/*
 * Walks every frame and, each time the shared timer runs out, makes one thing chosen by the phase.
 * The walk comes before the timer test, so waiting does not stop the boss.
 */
#include "bosses/objJefePlanetslime.hpp"

#include "assets.hpp"
#include "bosses/objJefePlanetSlimeMoon.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "player/inventory.hpp"

namespace game {

void objJefePlanetslime::act(obj_Jugador& p) {
    walk(p);
    if (!count_then_act(60, 0)) return;
    if (eng::eq(phase, 1)) {
        eng::instance_create<objJefePlanetSlimeMoon>(x, y);
        squash();
        play_phase_squash();
        eng::audio_play_sound(snd::sndBombDrop, 0, false);
        return;
    }
    // The null test covers a spawn that made nothing; the squash follows either way.
    if (!player_has_pet(kPlanetoidPet))
        if (parent_Enemigo* e = spawn(x, y, kPlanetoid)) e->no_drops = 1;
    squash();
    play_phase_squash();
}

int objJefePlanetslime::blood() const {
    return eng::make_colour_rgb(113, 177, 225);
}
int objJefePlanetslime::splash_sprite() const {
    return boss_splash_sprite(BossSplash::Blue);
}

}  // namespace game
