#include "bosses/objJefeGangslimeShoot.hpp"

#include "core/create_if_known.hpp"
#include "objects.hpp"

namespace game {

eng::Instance* create_gangslime_shoot(double x, double y) {
    return create_if_known(x, y, obj::objJefeGangslimeShoot);
}

}  // namespace game
