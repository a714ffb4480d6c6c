/*
 * Creates a lit bomb and sets its speed only if the new instance really is an objBomb; a null
 * result passes through.
 */
#include "loot/create_bomb.hpp"

#include "core/create_if_known.hpp"
#include "loot/objBomb.hpp"
#include "objects.hpp"

namespace game {

eng::Instance* create_bomb(double x, double y, double hspeed, double vspeed) {
    eng::Instance* b = create_if_known(x, y, obj::objBomb);
    if (auto* bomb = dynamic_cast<objBomb*>(b)) {
        bomb->hSpeed = hspeed;
        bomb->vSpeed = vspeed;
    }
    return b;
}

}  // namespace game
