/*
 * Walks toward the player in both phases and lets the shared phase counter time its attacks, bones
 * in phase 1 and skeletons otherwise.
 */
#include "bosses/objJefeBoneslime.hpp"

#include "assets.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void objJefeBoneslime::act(obj_Jugador& p) {
    // Measured before walk() runs, and reused for the bone.
    const double d = eng::point_direction(x, y, p.x, p.y);
    walk(p);
    if (eng::eq(phase, 1)) {
        // The second number is where the counter restarts: from 40 it needs only 21 frames to pass
        // 60, against 61 from zero.
        if (!count_then_act(60, 40)) return;
        if (auto* bone = enemy_shot(x, y, spr::sprBigBone)) {
            bone->Direction = d;  // along the walk, in place of the shot's own aim
            bone->Fuerza = 2;
        }
        squash();
        play_phase_squash();
        eng::audio_play_sound(snd::sndBombDrop, 0, false);
        return;
    }
    if (!count_then_act(60, 0)) return;
    spawn(x, y, kSkeleton);
    squash();
    play_phase_squash();
}

int objJefeBoneslime::blood() const {
    return eng::make_colour_rgb(200, 200, 200);
}
int objJefeBoneslime::splash_sprite() const {
    return boss_splash_sprite(BossSplash::Blue);
}

}  // namespace game
