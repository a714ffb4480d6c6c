/*
 * Supplies the phase boss with its guards, its turn and its death details. `act` picks the sprite
 * from the phase each frame, so a phase change needs no code of its own.
 */
#include "bosses/objJefeLodeslime.hpp"

#include "assets.hpp"
#include "core/steam.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/gfx/colour.hpp"
#include "player/inventory.hpp"

namespace game {

std::span<const PhaseBoss::Guard> objJefeLodeslime::guards() const {
    static constexpr Guard kOrder[] = {Guard::Transition, Guard::Pause, Guard::Freeze, Guard::Death};
    return kOrder;
}

void objJefeLodeslime::act(obj_Jugador& p) {
    if (eng::eq(phase, 1)) {
        sprite_index = spr::sprJefeLodeslime;
        walk(p);
        return;
    }
    sprite_index = spr::sprJefeLodeslimeAttack;
    // Phase 1 returns before this count, so the timer advances only while the boss stands.
    if (!count_then_act(60, 0)) return;
    // Only the spawn is skipped for that pet; the squash below still runs.
    if (!player_has_pet(kMinilodePet))
        if (parent_Enemigo* m = spawn(x, y, kMinilode)) m->no_drops = 1;
    squash();
    play_phase_squash();
}

void objJefeLodeslime::death_after_shake() {
    steam_unlock("L_LODESLIME");
}

int objJefeLodeslime::blood() const {
    return eng::make_colour_rgb(160, 81, 12);
}
int objJefeLodeslime::splash_sprite() const {
    return boss_splash_sprite(BossSplash::Gray);
}

}  // namespace game
