/*
 * Counts each request in one shared StandIns object, then creates the thing only if its object
 * type is registered.
 */
#include "bosses/boss_links.hpp"

#include "engine/core/api.hpp"
#include "objects.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"

namespace game::boss_link {

StandIns& stand_ins() {
    static StandIns s;
    return s;
}

void experience_orb(double x, double y) {
    ++stand_ins().experience_orbs;
    if (eng::world().registry().get(obj::objExperienceOrb)) eng::instance_create(x, y, obj::objExperienceOrb);
}

eng::Instance* rising_floor_spike(double x, double y, double rise_after) {
    ++stand_ins().floor_spikes;
    // The request is already counted here, so callers may get null although the count rose.
    if (!eng::world().registry().get(obj::obj_Pinchos_Suelo)) return nullptr;
    return lay_floor_spike(x, y, rise_after, false);
}

}  // namespace game::boss_link
