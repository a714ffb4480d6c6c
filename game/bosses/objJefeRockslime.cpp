/*
 * Uses one timer limit for both attacks: the thrown rock waits the full limit and the falling
 * rocks a sixth of it.
 */
#include "bosses/objJefeRockslime.hpp"

#include "assets.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"

namespace game {

void objJefeRockslime::create() {
    PhaseBoss::create();
    // Set after the base's `create`, so this value is the one that stands.
    spawn_timer_max = 120;
}

void objJefeRockslime::act(obj_Jugador& p) {
    if (eng::eq(phase, 1)) {
        walk(p);
        if (!act_past_limit(spawn_timer_max)) return;
        if (auto* rock = enemy_shot(x, y, spr::sprJefeRockslimeRock)) rock->Fuerza = 1;
        return;
    }
    // 120 / 6 is 20, and the act comes once the count is past it, on the 21st frame.
    if (!act_past_limit(spawn_timer_max / 6)) return;
    const double rx = eng::irandom_range(182, 444), ry = eng::irandom_range(108, 224);
    if (auto* r = eng::instance_create<objFallingRock>(rx, ry)) r->spd = 3;
}

void objJefeRockslime::death_after_shake() {
    destroy_other_enemies(*this);
}

int objJefeRockslime::blood() const {
    return eng::make_colour_rgb(172, 50, 50);
}
int objJefeRockslime::splash_sprite() const {
    return boss_splash_sprite(BossSplash::Gray);
}

}  // namespace game
