// The shots' links to what they touch outside themselves; each body is its owner's operation.
#include "items/shot_links.hpp"

#include <cmath>

#include "dungeon/obj_Puerta.hpp"
#include "engine/core/api.hpp"
#include "items/bullet_hit_enemy.hpp"
#include "items/parent_Bullet.hpp"
#include "loot/objBomb.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/obj_Bloqueador.hpp"
#include "rooms/obj_Bloqueador_Activado_Azul.hpp"
#include "rooms/obj_Bloqueador_Activado_Rojo.hpp"
#include "rooms/obj_MusicalBlock.hpp"

namespace game::shot_link {

// Anything that is not an objBomb is left untouched.
void kick_bomb(eng::Instance& bomb, double hs, double vs) {
    if (auto* b = dynamic_cast<objBomb*>(&bomb)) {
        b->hSpeed = hs;
        b->vSpeed = vs;
    }
}
// An instance of another type answers false, as does a block whose Spawnable is not set.
bool block_spawnable(const eng::Instance& block) {
    auto* b = dynamic_cast<const obj_Bloqueador*>(&block);
    return b && eng::truthy(b->Spawnable);
}
void musical_block_strike(eng::Instance& block) {
    if (auto* b = dynamic_cast<obj_MusicalBlock*>(&block)) game::musical_block_strike(*b);
}
bool door_secret(const eng::Instance& door) {
    return door_is_secret(door);
}
void door_open(eng::Instance& door) {
    // The game:: prefix is needed: inside this namespace the bare name would find this same
    // function and call itself without end.
    game::door_open(door);
}
void switch_block_push(eng::Instance& block) {
    // The two colours are unrelated casts, so at most the matching one takes effect and other
    // blocks are ignored.
    if (auto* r = dynamic_cast<obj_Bloqueador_Activado_Rojo*>(&block)) r->pushed = 1;
    if (auto* b = dynamic_cast<obj_Bloqueador_Activado_Azul*>(&block)) b->pushed = 1;
}
void enemy_pull(eng::Instance& enemy, double dir, double speed) {
    enemy.motion_set(dir, speed);
}

void bullet_hit_enemy(parent_Bullet& shot, eng::Instance& enemy, bool knockback) {
    // The default for knockback stands in the header's declaration, so here it is always passed on
    // explicitly.
    game::bullet_hit_enemy(shot, enemy, knockback);
}

}  // namespace game::shot_link
