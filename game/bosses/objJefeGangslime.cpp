/*
 * Spawns a fixed group of members around itself on its first action and then stays idle until its
 * death, which clears the other enemies.
 */
#include "bosses/objJefeGangslime.hpp"

#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"

namespace game {

std::span<const PhaseBoss::Guard> objJefeGangslime::guards() const {
    static constexpr Guard kOrder[] = {Guard::Freeze, Guard::Death};
    return kOrder;
}

void objJefeGangslime::act(obj_Jugador&) {
    if (!eng::eq(phase, 1)) return;
    for (double id : kMembers) spawn(x, y, id);
    // Leaving phase 1 is what limits the spawning to one time.
    phase = 2;
}

void objJefeGangslime::death_after_shake() {
    destroy_other_enemies(*this);
}

int objJefeGangslime::blood() const {
    return eng::make_colour_rgb(172, 50, 50);
}
int objJefeGangslime::splash_sprite() const {
    return boss_splash_sprite(BossSplash::Gray);
}

}  // namespace game
