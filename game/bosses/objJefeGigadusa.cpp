/*
 * Runs the charger's turn at the end of each step: walk at the player, wind up on the charge
 * sprite, dash, then walk again. The sprite itself is the state, since the frame reached releases
 * the dash and the end of its animation sets the next wait.
 */
#include "bosses/objJefeGigadusa.hpp"

#include "bosses/boss_sprites.hpp"
#include "core/helpers.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

int GigadusaBoss::walk_sprite() const {
    return boss_body_sprite(object_index);
}

int GigadusaBoss::charge_sprite() const {
    return object_index == obj::objJefeGreenGigadusa ? spr::sprJefeGreenGigadusaCharge
                                                     : spr::sprJefeGigadusaCharge;
}

void GigadusaBoss::endStep() {
    objEntity::endStep();
    if (!alive()) return;
    gigadusa_behaviour();
}

void GigadusaBoss::gigadusa_behaviour() {
    xscale = approach(xscale, 1, 0.07);
    yscale = approach(yscale, 1, 0.07);
    // The squash above eases back even while the guards hold the boss.
    if (skeleton_guarded()) return;
    if (charging > 0) {
        // The animation runs on through the dash.
        charging -= 1;
        // A dash that has lost all its speed is cut short.
        if (vx == 0 && vy == 0) charging = 0;
        return;
    }
    obj_Jugador* p = player();
    if (!p) return;
    const double dir = eng::point_direction(x, y, p->x, p->y);
    ground_acc = 0.1;
    move_x = eng::dcos(dir);
    move_y = -eng::dsin(dir);
    image_speed = kAnimation;
    if (charge_timer < kWindUp) {
        // Only the first wind-up frame restarts the animation. Resetting `image_index` every frame
        // would keep it from reaching `kDashFrame`.
        if (sprite_index != charge_sprite()) {
            sprite_index = charge_sprite();
            image_index = 0;
        }
        if (image_index < kDashFrame) {
            move_x = 0;
            move_y = 0;
        } else {
            // The dash leaves on the charge sprite's frame 6, whatever the timer says.
            charge_timer = 240;
            set_speed(*this, charge_speed, eng::point_direction(x, y, p->x, p->y));
            charging = kDash;
            image_speed = kAnimation;
            for (int k = 0; k < kMedusas; ++k)
                if (below_enemy_cap()) enemy_create(x, y, kMedusa);
            play_squash_sound();
        }
    }
    charge_timer -= 1;
}

void GigadusaBoss::animationEnd() {
    if (sprite_index != charge_sprite()) return;
    sprite_index = walk_sprite();
    move_x = 0;
    move_y = 0;
    // Replaces the 240 set at the dash, which only kept a second wind-up from starting before the
    // animation ended.
    charge_timer = 60 * eng::choose({1.0, 1.0, 6.0});
}

}  // namespace game
