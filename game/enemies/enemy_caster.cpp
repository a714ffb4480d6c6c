/*
 * Gives an enemy that stands still a countdown to its next teleport and a cast. Setup loads both
 * maxima from the catalogue by ID and starts the counters full. With a target present,
 * count_timers runs the teleport countdown and then calls start_cast; without one it does nothing.
 */
#include "enemies/enemy_caster.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"

namespace game {

void EnemyCaster::SetupFromCatalogue() {
    // Comes first so that nothing it sets can replace the zero speed below.
    EnemyType::SetupFromCatalogue();
    Velocidad = 0;  // neither steps nor steers
    Teleport_Max = get_enemy(ID, ENEMY_TELEPORT);
    Teleport = Teleport_Max;
    Shoot_Max = get_enemy(ID, ENEMY_SHOOT);
    Shoot = Shoot_Max;
}

void EnemyCaster::smoke_puffs(double px, double py) {
    for (int s = 0; s < 4; ++s) {
        const int sprite = int(eng::choose({double(spr::sprFxSmoke), double(spr::sprFxSmoke2)}));
        const double dx = eng::random_range(-8, 8);
        const double dy = eng::random_range(-8, 8);
        const double speed = eng::random_range(0.1, 0.4);
        create_effect(*this, px + dx, py + dy, sprite, speed);
    }
}

bool EnemyCaster::teleport() {
    eng::Instance* t = target();
    if (!t) return false;
    // Tries random spots until one is free, clear of solids and more than 16 px from the target.
    // If all 999 fail, the enemy stays where it is and the result is false.
    for (int k = 0; k < 999; ++k) {
        const double nx = eng::irandom_range(168, 432);
        const double ny = eng::irandom_range(96, 216);
        if (!place_free(nx, ny) || place_meeting(nx, ny, obj::parent_Solid)) continue;
        if (eng::point_distance(nx, ny, t->x, t->y) <= 16) continue;
        // Called before x and y change, so the smoke marks the place being left.
        smoke_puffs(x, y);
        x = nx;
        y = ny;
        return true;
    }
    return false;
}

void EnemyCaster::count_timers() {
    if (!target()) return;
    Teleport -= 1;
    if (Teleport <= 0) {
        teleport();
        // Set again whether or not the teleport found a spot. A Teleport_Max of 120 gives a wait
        // between 60 and 120.
        Teleport = Teleport_Max / 2 + eng::random(Teleport_Max) / 2;
    }
    start_cast();
}

void EnemyCaster::face_player() {
    eng::Instance* p = eng::instance_find(obj::obj_Jugador, 0);
    if (!p) return;
    const double a = eng::point_direction(x, y, p->x, p->y);
    // Stays -1 at exactly 45, 135, 225 or 315 degrees, which match no branch, so the current
    // sprite is kept.
    double s = -1;
    if (a > 45 && a < 135)
        s = Sprite_Up;
    else if (a > 135 && a < 225)
        s = Sprite_Left;
    else if (a > 225 && a < 315)
        s = Sprite_Down;
    else if (a > 315 || a < 45)
        s = Sprite_Right;
    if (s >= 0) sprite_index = int(s);
}

void EnemyCaster::fields(eng::Archive& a) {
    EnemyType::fields(a);
    a("Teleport_Max", Teleport_Max)("Shoot", Shoot)("Shoot_Max", Shoot_Max);
}

}  // namespace game
