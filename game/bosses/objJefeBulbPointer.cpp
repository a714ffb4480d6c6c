/*
 * Steers a marker after the player for as long as a Bulb Slime exists, taking its visibility from
 * the first one's current sprite.
 */
#include "bosses/objJefeBulbPointer.hpp"

#include "assets.hpp"
#include "bosses/boss_sprites.hpp"
#include "engine/core/api.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void objJefeBulbPointer::create() {
    sprite_index = spr::sprJefeBulbPointer;
    image_speed = 0;
}

void objJefeBulbPointer::step() {
    depth = kDepth;
    const eng::Instance* bulb = eng::instance_find(obj::objJefeBulbslime, 0);
    if (!bulb) {
        eng::instance_destroy(this);
        return;
    }
    // With no player, the last direction and speed stay in force.
    if (obj_Jugador* p = player()) {
        direction = eng::point_direction(x, y, p->x, p->y);
        speed = kTrail;
    }
    visible = bulb->sprite_index != spr::sprJefeBulbslimeBlue;
}

}  // namespace game
