/*
 * Rolls a slime ball's look, height, weight and flight once at creation and leaves the motion to
 * the projectile base. After the base's end step, a surviving ball may drop a blood decal in its
 * own splash colour.
 */
#include "bosses/objGiantSlimeBall.hpp"

#include "assets.hpp"
#include "bosses/boss_art.hpp"
#include "bosses/boss_sprites.hpp"
#include "core/helpers.hpp"
#include "core/objFloorDetail.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"

namespace game {

void objGiantSlimeBall::create() {
    objProjectile::create();
    sprite_index = spr::sprGiantSlimeBall;
    image_speed = 0;
    splash_colour = eng::make_colour_rgb(120, 66, 140);
    weight = eng::random_range(0.02, 0.05);
    Altura = 0;
    z = eng::irandom_range(8, 16);
    vz = eng::random_range(-1, 0);
    // irandom includes its upper bound, so the count less one is the last valid frame.
    image_index = eng::irandom(boss_art::kSlimeBallLooks - 1);
    const double speed = eng::random_range(2, 4);
    const double dir = eng::random(360);
    set_speed(*this, speed, dir);
}

void objGiantSlimeBall::endStep() {
    objProjectile::endStep();
    // The base's end step may have ended the ball, and a dead ball must leave no drop.
    if (!alive()) return;
    if (!chance(0.75)) return;
    if (auto* drop = eng::instance_create<objFloorDetail>(x, y + z)) {
        drop->sprite_index = spr::sprBlood;
        // One roll serves both axes, so the drop changes size without being stretched.
        const double scale = eng::random_range(0.4, 0.7);
        drop->image_xscale = scale;
        drop->image_yscale = scale;
        drop->image_alpha = eng::random_range(0.6, 1);
        drop->image_blend = splash_colour;
    }
}

void objGiantSlimeBall::fields(eng::Archive& a) {
    objProjectile::fields(a);
    a("splash_colour", splash_colour)("Altura", Altura);
}

}  // namespace game
