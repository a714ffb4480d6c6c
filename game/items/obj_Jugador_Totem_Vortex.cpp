/*
 * A single alarm that rearms itself after each shot drives the totem, while step() only sorts it
 * by height on the screen.
 */
#include "items/obj_Jugador_Totem_Vortex.hpp"

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "engine/core/api.hpp"
#include "items/parent_Bullet.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void obj_Jugador_Totem_Vortex::create() {
    sprite_index = spr::sprTotemVortex;
    image_speed = 0.25;
    alarm[kAlarmFire] = 15;
}

void obj_Jugador_Totem_Vortex::step() {
    depth = -y;
}

void obj_Jugador_Totem_Vortex::alarmEvent(int n) {
    if (n != kAlarmFire) return;
    obj_Jugador* p = player();
    if (!p) return;
    // Equal speeds on both axes give the shot the same pace whatever angle is drawn.
    bullet_spawn(x, y, 2, 2, eng::random_range(0, 360), p->Tipo_Municion);
    alarm[kAlarmFire] = 15;
}

obj_Jugador_Totem_Vortex* make_totem(double x, double y) {
    return dynamic_cast<obj_Jugador_Totem_Vortex*>(create_if_known(x, y, obj::obj_Jugador_Totem_Vortex));
}

}  // namespace game
