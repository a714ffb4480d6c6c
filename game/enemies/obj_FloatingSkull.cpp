/*
 * Pins the skull to its start point, lets out a flame around it and, for kind B, applies the burn
 * by distance. flame_radius feeds both the spread of the flames and the burn range, so changing it
 * moves the two together.
 */
#include "enemies/obj_FloatingSkull.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_damage_collisions.hpp"

namespace game {

double obj_FloatingSkull::flame_radius() const {
    return eng::eq(ID, kSkullA) ? 32 : 24;
}

void obj_FloatingSkull::fly() {
    move_x = move_y = 0;
    x = xstart;
    y = ystart;
    flame();
    const double r = flame_radius();
    if (eng::eq(ID, kSkullB))
        if (obj_Jugador* p = eng::instance_find<obj_Jugador>(0))
            if (distance_to_instance(*p) < r / 2) player_damage_collisions(*p, *this);
}

void obj_FloatingSkull::flame() {
    const double r = flame_radius();
    const double a = eng::random(360);
    // The distance is drawn evenly along the radius, not over the area, so flames gather towards
    // the centre.
    const double d = eng::random(r);
    fx_Sprite* f = create_effect(*this, x + eng::lengthdir_x(d, a), y + eng::lengthdir_y(d, a) + 10,
                                 spr::sprEnemyFlame, 0.25);
    const double rise = 0.1 + eng::random(1) / 10;
    const double scale = 0.2 + eng::random(0.6);
    const int tint = eng::eq(ID, kSkullA) ? int(eng::choose({16711680.0, 16776960.0, 16776960.0}))
                                          : int(eng::choose({255.0, 65535.0, 4235519.0}));
    // The random draws come before this test, so a missing effect does not change how many numbers
    // are used here.
    if (!f) return;
    f->vspeed = -rise;
    f->image_xscale = f->image_yscale = scale;
    f->depth = depth + 2;
    f->image_blend = tint;
}

}  // namespace game
