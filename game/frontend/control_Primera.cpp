/*
 * Decides once, at creation, whether this visit still needs the first-run lock, then either stays
 * to draw a dark veil and its pointer while the lock equals 1 or destroys itself.
 */
#include "frontend/control_Primera.hpp"

#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/ini.hpp"
#include "frontend/road_art.hpp"

namespace game {

control_Primera::control_Primera() {
    sprite_index = road_spr::spr_Primera;
}

void control_Primera::create() {
    bool first = !save_file_exists();
    if (!first) {
        eng::ini_open(kSaveFile);
        first = eng::ini_read_string("S", "N", "").empty();
        eng::ini_close();
    }
    // A lock already moved off 0 also sends the instance to destruction, even when no name is
    // stored.
    if (first && eng::eq(global.Comprobar_Primera_Vez, 0)) {
        global.Comprobar_Primera_Vez = 1;
        return;
    }
    eng::instance_destroy(this);
}

void control_Primera::drawEnd() {
    if (eng::neq(global.Comprobar_Primera_Vez, 1)) return;
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(0.8);
    eng::draw_rectangle(0, 0, 640, 360, false);
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
    if (sprite_index >= 0) eng::draw_sprite(sprite_index, 0, x, y);
}

}  // namespace game
