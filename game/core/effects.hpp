// The shared effect scripts and what the effect objects have in common: their lifetime timer, the caps on
// how many may live at once, and the stamping of settled marks into the room's floor-decal layer.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

class fx_Sprite;

// A one-shot sprite effect at (x, y) playing `sprite` at `image_speed` sub-images per frame. Its depth is
// minus the y of `self`, the instance running the script, not the effect's own y.
fx_Sprite* create_effect(const eng::Instance& self, double x, double y, int sprite, double image_speed);
// A puff of 4 to 8 smoke clouds rising from (x, y), run as `self`.
void fx_smoke_cloud(const eng::Instance& self, double x, double y);

// The usual lifetime of an effect: 180 frames plus a uniform real below 300 (one draw).
double effect_lifetime();
// The cap test of a type, made in the new instance's creation event: the oldest instance of the type when
// more than `cap` of them live, else null.
eng::Instance* oldest_over_cap(eng::ObjIndex type, double cap);
// Records the settled effect (its sprite, position, blend colour, alpha and angle) in the room's decal
// layer, making the layer when the room has none, and destroys it. `stamp_surface`: also draw it with
// its own frame and scale into the layer's surface at quality 2, when that surface exists. Only while
// global.COMPRESS_DETAILS is 1; otherwise the effect is just destroyed.
void settle_into_floor(eng::Instance& effect, bool stamp_surface);

}  // namespace game
