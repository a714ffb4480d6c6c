/*
 * Adds up the health of every boss instance that is a parent_Enemigo, while the first instance
 * found alone decides presence and hiding.
 */
#include "bosses/boss_health.hpp"

#include "core/services_fields.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"

namespace game {

BossHealth boss_health() {
    BossHealth b;
    eng::Instance* first = eng::instance_find(obj::parent_Jefe, 0);
    if (!first) return b;
    b.present = true;
    if (first->is(obj::objJefeSkeletonKingCrawl))
        if (auto* crawl = dynamic_cast<SkeletonCrawlFields*>(first); crawl && crawl->phase <= 1)
            b.hidden = true;
    // The sums are filled even when hidden is set, so the caller must check that flag itself.
    eng::with(obj::parent_Jefe, [&](eng::Instance& i) {
        if (auto* e = dynamic_cast<parent_Enemigo*>(&i)) {
            b.hp += e->HP;
            b.hp_max += e->Max_HP;
        }
    });
    return b;
}

}  // namespace game
