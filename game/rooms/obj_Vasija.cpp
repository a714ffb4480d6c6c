#include "rooms/obj_Vasija.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/core/types.hpp"
#include "engine/store/archive.hpp"
#include "rooms/rooms_links.hpp"

namespace game {

void obj_Vasija::create() {
    sprite_index = spr::sprPot;
    solid = true;
    // From the cell's corner, where the layout puts it and the room memory finds it, to the cell's centre.
    x += 12;
    y += 12;
    Posicion_i = global.Posicion_i;
    Posicion_j = global.Posicion_j;
    alarm[0] = 20;  // the grace timer
    potMonster = eng::random(100) < 5 ? 1 : 0;
    if (rooms_link::player() && eng::truthy(rooms_link::player_pet_bonus_pot_monster())) potMonster = 0;
    image_speed = 0.3;
    depth = -y;
}

void obj_Vasija::fields(eng::Archive& a) {
    parent_Destruible::fields(a);
    a("Posicion_i", Posicion_i)("Posicion_j", Posicion_j)("potMonster", potMonster);
}

}  // namespace game
