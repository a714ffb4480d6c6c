#include "rooms/objSkullFlame.hpp"

#include "assets.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/room_props.hpp"

namespace game {

namespace {
constexpr int kSkullSprites[4] = {spr::sprSkullFlameDown, spr::sprSkullFlameRight, spr::sprSkullFlameLeft,
                                  spr::sprSkullFlameUp};
// The mouth by facing, from the skull's corner, and the fireball's heading.
struct Mouth {
    double dx, dy, heading;
};
constexpr Mouth kMouths[4] = {{12, 24, 270}, {24, 12, 0}, {0, 12, 180}, {12, 0, 90}};
}  // namespace

void objSkullFlame::create() {
    dir = eng::irandom(3);
    sprite_index = kSkullSprites[int(dir)];
    image_speed = kChargeSpeed;  // charging from the start
    solid = true;
    stand_on_floor(*this);
}

void objSkullFlame::step() {
    // The animation advances after the step, so taking one step back each frame holds the skull still.
    if (eng::instance_exists(obj::fxTransition2)) image_index -= image_speed;
}

void objSkullFlame::animationEnd() {
    if (player() && !player_has_item(ITEM_SHUT_UP)) {
        const int d = dir < 0 ? 0 : dir > 3 ? 3 : int(dir);
        auto* f = eng::instance_create<obj_MageSkeleton_Fireball>(x + kMouths[d].dx, y + kMouths[d].dy);
        if (f && f->alive()) {
            f->Direction = kMouths[d].heading;
            f->image_angle = kMouths[d].heading;
        }
    }
    image_index = 0;
    image_speed = 0;
    alarm[0] = 150 + eng::random(150);
}

void objSkullFlame::alarmEvent(int n) {
    if (n == 0) image_speed = kChargeSpeed;
}

void objSkullFlame::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("dir", dir);
}

}  // namespace game
