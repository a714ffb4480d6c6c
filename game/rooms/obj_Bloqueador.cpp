#include "rooms/obj_Bloqueador.hpp"

#include "assets.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"
#include "engine/core/types.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_Bloqueador::create() {
    sprite_index = spr::sprBloqueador;
    image_speed = 0.3;
    solid = true;
    stand_on_floor(*this);
    // Drawn from the generator the room's entry has just seeded, whether or not the pet then spares it.
    Spawnable = eng::random(100) < 5 ? 1 : 0;
    if (const obj_Jugador* p = player(); p && eng::truthy(p->Pet_Bonus_BlockMonster)) Spawnable = 0;
}

void obj_Bloqueador::animationEnd() {
    if (sprite_index != spr::sprBlockMonsterAppears) return;
    enemy_create(x + 12, y + 12, ENEMY_BLOCK_MONSTER);
    eng::instance_destroy(this);
}

void obj_Bloqueador::fields(eng::Archive& a) {
    parent_Solid::fields(a);
    a("Spawnable", Spawnable);
}

}  // namespace game
