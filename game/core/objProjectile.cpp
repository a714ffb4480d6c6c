/*
 * Lets a thrown object fall while it travels over the ground. The root moves it first, then the
 * arc shifts height and y by the same amount, so the ground point y + z follows the root movement
 * alone. Landing or a wall destroys it.
 */
#include "core/objProjectile.hpp"

#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"

namespace game {

void objProjectile::create() {
    objObject::create();
    can_collide = 1;
}

void objProjectile::endStep() {
    objObject::endStep();
    if (!alive()) return;
    // With the defaults (z 10, weight 0.01) the fall adds up to 10.35 in frame 45, which is when
    // it lands.
    vz += weight;
    z -= vz;
    y += vz;
    if (z <= 0) eng::instance_destroy(this);
}

void objProjectile::HitWall() {
    if (alive()) eng::instance_destroy(this);
}

void objProjectile::draw() {
    objObject::draw();
    const double gy = y + z;
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(0.25);
    eng::draw_ellipse(x - shadow_size, gy - shadow_size / 2, x + shadow_size, gy + shadow_size / 2, false);
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
}

void objProjectile::fields(eng::Archive& a) {
    objObject::fields(a);
    a("z", z)("vz", vz)("weight", weight)("shadow_size", shadow_size)("parent", parent)("damage", damage);
}

}  // namespace game
