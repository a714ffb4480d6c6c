/*
 * Starts each new decal's timer and cuts short the oldest one once there are too many; the timer's
 * end hands the decal to settle_into_floor.
 */
#include "core/fx_Sprite_Persistent.hpp"

#include "core/effects.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "rooms_index.hpp"

namespace game {

void fx_Sprite_Persistent::create() {
    alarm[0] = effect_lifetime();
    if (eng::truthy(global.COMPRESS_DETAILS) && eng::room() != rm::room_Arcade) alarm[0] = 1;
    // At the default Quality of 2 the cap is 10 + 30 * 2 = 70.
    if (eng::Instance* oldest = oldest_over_cap(kIndex, 10 + 30 * global.Quality)) oldest->alarm[0] = 1;
}

void fx_Sprite_Persistent::alarmEvent(int n) {
    if (n == 0) settle_into_floor(*this, true);
}

}  // namespace game
