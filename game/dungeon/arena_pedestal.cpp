/*
 * Shared pedestal behaviour for the arena controllers: look, contact test and progress bar. The
 * code here only reads counter to draw it; the derived controller raises and clears it in its own
 * step, using player_contact.
 */
#include "dungeon/arena_pedestal.hpp"

#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {
// Flat on the floor: under everything that stands or walks on it.
constexpr double kPedestalDepth = 190;
}  // namespace

void ArenaPedestal::pedestal_create(int sprite) {
    sprite_index = sprite;
    image_speed = 0.25;
    depth = kPedestalDepth;
}

bool ArenaPedestal::player_contact() const {
    // With no player there is no contact, so a derived controller then clears its count.
    const obj_Jugador* p = player();
    return p && distance_to_instance(*p) < 1;
}

void ArenaPedestal::draw() {
    eng::draw_self_now(*this);
    if (counter <= 0) return;
    const double l = bbox_left(), r = bbox_right(), b = bbox_bottom();
    // At counter 30, t is 0.5: the fill covers half the width in colour (127, 127, 0).
    const double t = counter / kHold;
    const int colour = eng::draw_get_colour();
    eng::draw_set_colour(eng::c_white);
    eng::draw_rectangle(l - 2, b + 1, r + 2, b + 8, false);
    eng::draw_set_colour(eng::c_black);
    eng::draw_rectangle(l - 1, b + 2, r + 1, b + 7, false);
    eng::draw_set_colour(eng::make_colour_rgb(int(255 - 255 * t), int(255 * t), 0));
    eng::draw_rectangle(l, b + 3, l + (r - l) * t, b + 6, false);
    // The draw colour is shared state, so the caller's colour is put back.
    eng::draw_set_colour(colour);
}

void ArenaPedestal::pedestal_fields(eng::Archive& a) {
    a("counter", counter);
}

}  // namespace game
