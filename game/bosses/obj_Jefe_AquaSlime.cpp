/*
 * Layers distance-based healing over the charger's own step and makes a separate aura instance at
 * the boss's position when it is created.
 */
#include "bosses/obj_Jefe_AquaSlime.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "engine/core/api.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void obj_Jefe_AquaSlime::create() {
    ChargerBoss::create();
    eng::instance_create(x, y, obj::obj_Jefe_AquaSlime_Aura);
}

void obj_Jefe_AquaSlime::step() {
    ChargerBoss::step();
    // Without this test a dead slime would regain HP.
    if (!alive()) return;
    obj_Jugador* p = player();
    if (!p) return;
    if (distance_to_instance(*p) <= kRange || eng::truthy(p->Pet_Bonus_Boss_AquaSlime)) return;
    // The cap holds HP at Max_HP, though the sparkle below still appears at full health.
    HP = eng::min(HP + 1, Max_HP);
    const double sx = x + eng::random_range(-14, 14), sy = y + eng::random_range(-14, 14);
    if (fx_Sprite* fx = create_effect(*this, sx, sy, spr::sprEnemySparkle, eng::random_range(0.1, 0.3)))
        fx->depth = depth - 1;
}

}  // namespace game
