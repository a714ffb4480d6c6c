/*
 * Gives breakable props a common creation and destruction, with helpers for drops and debris.
 * rock_like_created writes the current floor cell into the caller's variables and starts alarm 0;
 * rock_like_destroyed later takes that cell for the room memory and reads the same alarm to decide
 * whether the break goes beyond the record.
 */
#include "rooms/breakables.hpp"

#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/objFloorDetail.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/room_memory.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "items/item_pools.hpp"
#include "loot/chests.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/room_props.hpp"

namespace game {

namespace {
constexpr double CELL_BOSS = 3;
}  // namespace

void drop_heart(double x, double y) {
    // irandom includes its upper bound, so the draw is 0 to 3 and three of the four values give
    // the plain heart.
    if (eng::irandom(3) < 3)
        eng::instance_create(x, y, obj::obj_Salud);
    else
        eng::instance_create(x, y,
                             eng::choose({obj::obj_ShieldHeart, obj::obj_SkullHeart, obj::obj_TimeHeart}));
}

void drop_key_or_bomb(double x, double y) {
    eng::instance_create(x, y, eng::choose({obj::obj_Key, obj::obj_PickupBomb}));
}

void scatter_debris(const eng::Instance& prop, int sprite, int count) {
    const double x = prop.x, y = prop.y;
    for (int k = 0; k < count; ++k) {
        auto* d = eng::instance_create<objFloorDetail>(x, y);
        if (!d || !d->alive()) continue;
        d->sprite_index = sprite;
        // The sprite must be set first, since image_number counts the frames of the current one;
        // the max keeps the range from going below 0.
        d->image_index = eng::irandom(eng::max(0, d->image_number() - 1));
        d->vx += 0.75 * (-2 + eng::random(4));
        d->vy += 0.75 * (-2 + eng::random(4));
        d->image_angle = eng::random(359);
    }
}

void rock_like_created(eng::Instance& prop, int sprite, double& cell_i, double& cell_j) {
    prop.sprite_index = sprite;
    prop.image_speed = 0;
    prop.image_index = eng::irandom(prop.image_number() - 1);
    prop.solid = true;
    stand_on_floor(prop);
    cell_i = global.Posicion_i;
    cell_j = global.Posicion_j;
    prop.alarm[0] = 3;  // the grace timer: broken before it runs out, the prop drops nothing
}

void rock_like_destroyed(eng::Instance& prop, double cell_i, double cell_j, const RockLikeBreak& how) {
    if (!player()) return;
    const double x = prop.x, y = prop.y;
    room_memory_append(how.kind, cell_i, cell_j, x, y);
    if (prop.alarm[0] > 0) return;  // broken within its grace: recorded, nothing more
    if (!eng::eq(check_room("centro"), CELL_BOSS)) {
        // Drawn before the drop roll even if that roll fails, which keeps the sequence of draws
        // fixed. The doubled 0 makes half of the pickups coins and leaves a quarter each for
        // hearts and for a key or bomb.
        const double drop = eng::choose({0.0, 0.0, 1.0, 2.0});
        // With a drop_chance of 20, draws from 0 up to just below 20 drop a pickup; the chest roll
        // is made only for the rest.
        if (eng::random(100) < how.drop_chance) {
            if (eng::eq(drop, 0))
                eng::instance_create(x, y, obj::obj_Moneda);
            else if (eng::eq(drop, 1))
                drop_heart(x, y);
            else
                drop_key_or_bomb(x, y);
        } else if (chance(2)) {
            create_chest_big(x, y, get_random_item_from_pool("all"));
        }
    }
    scatter_debris(prop, how.debris, int(eng::irandom_range(8, 12)));
    // Stopping the sound first makes props that break together restart it instead of layering
    // copies.
    eng::audio_stop_sound(how.sound);
    eng::audio_play_sound(how.sound, 0, false);
}

}  // namespace game
