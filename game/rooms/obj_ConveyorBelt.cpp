/*
 * Shifts whatever touches the belt by a fixed amount per contact, with the direction read from the
 * drawing angle. Players pass through a flying check first, then share onThing() with everything
 * else.
 */
#include "rooms/obj_ConveyorBelt.hpp"

#include "assets.hpp"
#include "engine/core/api.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_ConveyorBelt::create() {
    sprite_index = spr::sprConveyorBelt;
    image_speed = 0.25;
    image_angle = 0;
    depth = kBeltDepth;
}

void obj_ConveyorBelt::onPlayer(eng::Instance& who) {
    if (const obj_Jugador* p = player(); p && eng::eq(p->Flying, 1)) return;
    onThing(who);
}

void obj_ConveyorBelt::onThing(eng::Instance& what) {
    if (eng::instance_exists(obj::fxTransition2)) return;
    const double a = image_angle;
    double dx = 0, dy = 0;
    // Only the four right angles carry; another angle moves nothing. Since y grows downward, 90
    // subtracts from y: 100 becomes 99.5.
    if (eng::eq(a, 0))
        dx = kSpeed;
    else if (eng::eq(a, 90))
        dy = -kSpeed;
    else if (eng::eq(a, 180))
        dx = -kSpeed;
    else if (eng::eq(a, 270))
        dy = kSpeed;
    else
        return;
    const double nx = what.x + dx, ny = what.y + dy;
    // Asked of the carried instance, so its own shape decides whether the spot is free.
    if (what.place_free(nx, ny)) {
        what.x = nx;
        what.y = ny;
    }
}

}  // namespace game
