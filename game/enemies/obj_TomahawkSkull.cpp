/*
 * Moves a thrown skull out and back with a single signed speed: positive flies along the fixed
 * `Direction`, negative homes on the thrower. The thrower sets speed, direction and `parent` after
 * creation and removes the skull on the catch.
 */
#include "enemies/obj_TomahawkSkull.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "enemies/object_destroy_message.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

void obj_TomahawkSkull::create() {
    sprite_index = spr::sprTomahawkSkull;
    image_speed = 0.2;
    netid = network_generate_id();
}

void obj_TomahawkSkull::step() {
    if (eng::truthy(global.Pausado)) return;
    eng::Instance* thrower = eng::resolve(parent);
    if (!thrower) {
        eng::instance_destroy(this);
        return;
    }
    if (network_is_online() && !network_is_host()) return;
    // From 4 it takes about 40 frames and 78 pixels to reach 0, then it speeds up homeward to -2.
    // The eq test stops rounding from pushing it past -2.
    if (Velocidad > -2 && !eng::eq(Velocidad, -2)) Velocidad -= 0.1;
    if (Velocidad >= 0) {
        x = x + eng::dcos(Direction) * Velocidad;
        y = y - eng::dsin(Direction) * Velocidad;
    } else {
        // Aimed anew each frame, so it follows a thrower that moves.
        Direction = eng::point_direction(x, y, thrower->x, thrower->y);
        x = x + eng::dcos(Direction) * std::abs(Velocidad);
        y = y - eng::dsin(Direction) * std::abs(Velocidad);
    }
}

void obj_TomahawkSkull::destroy() {
    send_object_destroy(netid, kIndex);
}

void obj_TomahawkSkull::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("parent", parent)("Velocidad", Velocidad)("Direction", Direction)("Fuerza", Fuerza)("netid", netid);
}

}  // namespace game
