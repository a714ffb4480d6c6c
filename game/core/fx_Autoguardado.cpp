/*
 * Moves itself to the view's corner on each Step, so it keeps its place on screen while the view
 * scrolls.
 */
#include "core/fx_Autoguardado.hpp"

#include "assets.hpp"
#include "engine/core/api.hpp"

namespace game {

fx_Autoguardado::fx_Autoguardado() {
    sprite_index = spr::sprAutosave;
    image_speed = 0;
}

void fx_Autoguardado::create() {
    depth = -1100;
    image_xscale = 2;
    image_yscale = 2;
}

void fx_Autoguardado::step() {
    const eng::View& v = eng::view();
    x = v.x + v.w - 50;
    y = v.y + v.h - 50;
    // 20 steps of 0.05 use up the opacity while the scale goes from 2 to 4.
    image_alpha -= 0.05;
    image_xscale += 0.1;
    image_yscale += 0.1;
    if (image_alpha <= 0) eng::instance_destroy(this);
}

}  // namespace game
