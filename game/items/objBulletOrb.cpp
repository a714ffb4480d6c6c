#include "items/objBulletOrb.hpp"

#include "core/create_if_known.hpp"
#include "objects.hpp"

namespace game {

eng::Instance* create_bullet_orb(double x, double y, double dir) {
    eng::Instance* orb = create_if_known(x, y, obj::objBulletOrb);
    if (orb) orb->direction = dir;
    return orb;
}

}  // namespace game
