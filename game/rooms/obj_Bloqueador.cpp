#include "rooms/obj_Bloqueador.hpp"

#include "assets.hpp"
#include "engine/core/api.hpp"
#include "engine/core/types.hpp"
#include "engine/store/archive.hpp"
#include "rooms/room_props.hpp"
#include "rooms/rooms_links.hpp"

namespace game {

void obj_Bloqueador::create() {
    sprite_index = spr::sprBloqueador;
    image_speed = 0.3;
    solid = true;
    stand_on_floor(*this);
    // Drawn from the generator the room's entry has just seeded, whether or not the pet then spares it.
    Spawnable = eng::random(100) < 5 ? 1 : 0;
    if (rooms_link::player() && eng::truthy(rooms_link::player_pet_bonus_block_monster())) Spawnable = 0;
}

void obj_Bloqueador::animationEnd() {
    if (sprite_index != spr::sprBlockMonsterAppears) return;
    rooms_link::enemy_create(x + 12, y + 12, ENEMY_BLOCK_MONSTER);
    eng::instance_destroy(this);
}

void obj_Bloqueador::fields(eng::Archive& a) {
    parent_Solid::fields(a);
    a("Spawnable", Spawnable);
}

}  // namespace game
