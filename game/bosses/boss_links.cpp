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
    auto* spike = eng::as<obj_Pinchos_Suelo>(eng::instance_create(x, y, obj::obj_Pinchos_Suelo));
    if (!spike) return nullptr;
    spike->alarm[0] = rise_after;
    spike->destroy_on_animation_end = 1;
    return spike;
}

}  // namespace game::boss_link
