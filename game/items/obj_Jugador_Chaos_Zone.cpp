/*
 * Draws the zone as a flat translucent disc and creates it through the checked factory; the damage
 * bonus is applied by the shots.
 */
#include "items/obj_Jugador_Chaos_Zone.hpp"

#include "core/create_if_known.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"

namespace game {

void obj_Jugador_Chaos_Zone::create() {
    // Under the figures, over the floor's decals.
    depth = 900;
}

void obj_Jugador_Chaos_Zone::draw() {
    eng::draw_set_colour(eng::make_colour_rgb(0, 255, 255));
    eng::draw_set_alpha(0.35);
    eng::draw_circle(x, y, kRadius, false);
    // Alpha and colour are shared drawing state, so both are put back for whatever draws next.
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
}

obj_Jugador_Chaos_Zone* make_chaos_zone(double x, double y) {
    return dynamic_cast<obj_Jugador_Chaos_Zone*>(create_if_known(x, y, obj::obj_Jugador_Chaos_Zone));
}

}  // namespace game
