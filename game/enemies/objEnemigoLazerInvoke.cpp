/*
 * Plays one animation and, at its end, replaces itself with four laser beams a quarter turn apart.
 */
#include "enemies/objEnemigoLazerInvoke.hpp"

#include "assets.hpp"
#include "core/net.hpp"
#include "enemies/obj_Enemy_Laser.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

void objEnemigoLazerInvoke::create() {
    sprite_index = spr::sprLazerInvoke;
    image_speed = 0.3;
    netid = network_generate_id();
}

void objEnemigoLazerInvoke::animationEnd() {
    eng::instance_destroy(this);
    for (double d : {0.0, 90.0, 180.0, 270.0}) {
        auto* l = eng::instance_create<obj_Enemy_Laser>(x, y);
        if (!l || !l->alive()) continue;  // no player: the beam ended itself
        // kFixed takes the place of an owner's id, which a Bigeye Slime puts here, so the beam
        // stays where the eye lay.
        l->Parent = obj_Enemy_Laser::kFixed;
        l->Direction = d;
    }
}

void objEnemigoLazerInvoke::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("netid", netid);
}

}  // namespace game
