/*
 * Keeps a circle on a boss by copying its position and visibility at creation and again each step,
 * until the lookup fails and the aura destroys itself.
 */
#include "bosses/obj_Jefe_AquaSlime_Aura.hpp"

#include "bosses/obj_Jefe_AquaSlime.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"

namespace game {

void obj_Jefe_AquaSlime_Aura::create() {
    follow();
}

bool obj_Jefe_AquaSlime_Aura::follow() {
    eng::Instance* slime = eng::instance_find(obj::obj_Jefe_AquaSlime, 0);
    if (!slime) return false;
    x = slime->x;
    y = slime->y;
    visible = slime->visible;
    return true;
}

void obj_Jefe_AquaSlime_Aura::step() {
    if (!follow()) eng::instance_destroy(this);
}

void obj_Jefe_AquaSlime_Aura::draw() {
    // Colour and alpha are shared drawing state: unless saved here and restored below, later
    // drawing could come out cyan and half transparent.
    const int colour = eng::draw_get_colour();
    const double alpha = eng::draw_get_alpha();
    eng::draw_set_colour(kColour);
    eng::draw_set_alpha(kAlpha);
    eng::draw_circle(x, y, obj_Jefe_AquaSlime::kRange, false);
    eng::draw_set_colour(colour);
    eng::draw_set_alpha(alpha);
}

}  // namespace game
