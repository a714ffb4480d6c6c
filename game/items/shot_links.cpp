// Stand-ins: the bombs, the room's blocks, doors and switch blocks, the musical puzzle and the enemies belong
// to the issues that build them; until then each link does the least the shots need (nothing, or the plain
// test a shot makes).
#include "items/shot_links.hpp"

#include <cmath>

#include "engine/core/api.hpp"
#include "items/parent_Bullet.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_links.hpp"

namespace game::shot_link {

void kick_bomb(eng::Instance&, double, double) {}
bool block_spawnable(const eng::Instance&) { return false; }
void musical_block_strike(eng::Instance&) {}
bool door_secret(const eng::Instance&) { return false; }
void door_open(eng::Instance& door) { door.image_index = 2; }
void switch_block_push(eng::Instance&) {}
void enemy_pull(eng::Instance& enemy, double dir, double speed) { enemy.motion_set(dir, speed); }

// The hit as far as the shot needs it: an enemy is hit once per shot, loses the shot's damage, dies at no
// health, and a shot that has used up its pierce ends.
void bullet_hit_enemy(parent_Bullet& shot, eng::Instance& enemy, bool) {
    if (!enemy.alive()) return;
    for (double id : shot.Objetivos)
        if (eng::truthy(shot.targetListBased) && eng::eq(id, enemy.id)) return;
    shot.Objetivos.push_back(enemy.id);
    obj_Jugador* p = player();
    if (p) {
        double c = (p->Fuerza + p->Fuerza_Temporal) * shot.mergeDamage + shot.My_Fuerza + shot.Windforce_Fuerza +
                   p->temp_Fuerza + 2 * shot.Last_Effort + shot.TooMuchGold_Damage + 50 * shot.Strike;
        c *= shot.damageMultiplier;
        player_link::enemy_hurt(enemy, std::ceil(c), 6, -1, true);
    }
    double pierce = p ? p->Penetracion_Disparo : 0;
    double hits = double(shot.Objetivos.size());
    if (eng::truthy(shot.destroyable) && eng::truthy(shot.targetListBased) && hits > pierce && hits > shot.Pierce)
        eng::instance_destroy(shot);
}

}  // namespace game::shot_link
