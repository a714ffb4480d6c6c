#include "bosses/objJefeGangslimeShoot.hpp"

#include "engine/core/api.hpp"
#include "engine/core/world.hpp"
#include "objects.hpp"

namespace game {

eng::Instance* create_gangslime_shoot(double x, double y) {
    if (!eng::world().registry().get(obj::objJefeGangslimeShoot)) return nullptr;
    return eng::instance_create(x, y, obj::objJefeGangslimeShoot);
}

}  // namespace game
