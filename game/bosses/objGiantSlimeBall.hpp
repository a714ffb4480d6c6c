// A slime ball of the Purple Slime's burst (a child of the projectile's height arc): thrown at 2 to 4
// pixels per frame in any direction from 8 to 16 pixels up, rising a little or level at first, it falls
// under its weight and vanishes on the ground or in a wall, now and then leaving a drop of blood. The
// player's damage rule lets it hurt only while it is 5 pixels high or lower.
#pragma once
#include "core/objProjectile.hpp"
#include "objects.hpp"

namespace game {

class objGiantSlimeBall : public objProjectile {
public:
    TOWER_OBJECT(objGiantSlimeBall)

    void create() override;
    void endStep() override;
    void fields(eng::Archive& a) override;

    int splash_colour = 0;
    double Altura = 0;
};

}  // namespace game
