#include "rooms/obj_Pinchos_Suelo.hpp"

#include "assets.hpp"
#include "engine/store/archive.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_Pinchos_Suelo::create() {
    sprite_index = spr::sprPinchosSuelo;
    image_index = 4;  // flat
    image_speed = 0;
    Abierto = 0;
    Damage = 0;
    depth = kFlatHazardDepth;
    alarm[0] = 120;
}

void obj_Pinchos_Suelo::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("Abierto", Abierto)("Damage", Damage)("hit_enemies", hit_enemies)("destroy_on_animation_end",
                                                                        destroy_on_animation_end);
}

}  // namespace game
