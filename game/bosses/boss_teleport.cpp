/*
 * Draws random floor spots until one fits a teleport, and puffs smoke around the boss's current
 * position, which is why the smoke must be made before the boss is moved.
 */
#include "bosses/boss_teleport.hpp"

#include "assets.hpp"
#include "bosses/parent_Jefe.hpp"
#include "core/effects.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

bool teleport_spot(const parent_Jefe& b, double& spot_x, double& spot_y) {
    const obj_Jugador* p = player();
    if (!p) return false;
    for (int k = 0; k < kTeleportTries; ++k) {
        const double sx = eng::irandom_range(kTeleportLeft, kTeleportRight);
        const double sy = eng::irandom_range(kTeleportTop, kTeleportBottom);
        if (!b.place_free(sx, sy) || b.place_meeting(sx, sy, obj::parent_Solid)) continue;
        // Distance runs to the player's origin, and a spot at exactly 36 pixels is still refused.
        if (eng::point_distance(sx, sy, p->x, p->y) <= kTeleportClearance) continue;
        spot_x = sx;
        spot_y = sy;
        return true;
    }
    // Reached only when all 999 tries failed, so the caller needs a course for staying put.
    return false;
}

void teleport_smoke(const parent_Jefe& b) {
    for (int k = 0; k < 4; ++k) {
        const int sprite = eng::choose({spr::sprFxSmoke, spr::sprFxSmoke2});
        const double px = b.x + eng::random_range(-8, 8), py = b.y + eng::random_range(-8, 8);
        create_effect(b, px, py, sprite, eng::random_range(0.1, 0.4));
    }
}

}  // namespace game
