#include "bosses/obj_Jefe_WhiteSlime.hpp"

#include "bosses/spawn_boss.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"

namespace game {

void obj_Jefe_WhiteSlime::create() {
    ChargerBoss::create();
    Friccion_Entre_Entidades = kPush;
    // The new one counts itself; the next one's create runs at once and applies the same rule.
    if (eng::instance_number(obj::obj_Jefe_WhiteSlime) < kGroup) {
        const double ox = eng::random_range(-5, 5), oy = eng::random_range(-5, 5);
        eng::instance_create(x + ox, y + oy, obj::obj_Jefe_WhiteSlime);
    }
}

void obj_Jefe_WhiteSlime::destroy() {
    ChargerBoss::destroy();
    if (chance(kReturnChance)) spawn_boss(x, y, kId);
}

}  // namespace game
