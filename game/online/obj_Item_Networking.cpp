/*
 * Moves one copied object toward x2 and y2 and gives it effects according to its kind. rocket()
 * makes that choice in step and destroy alike, so the smoke, the easing rate and the burst depend
 * on the sprite the copy wears at that moment.
 */
#include "online/obj_Item_Networking.hpp"

#include "assets.hpp"
#include "core/control_Multi_Camara.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/helpers.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "items/obj_Jugador_Disparo_Fuego.hpp"
#include "player/inventory.hpp"

namespace game {

void obj_Item_Networking::create() {
    x2 = x;
    y2 = y;
    image_speed = 0.3;
    depth = -y;
}

bool obj_Item_Networking::rocket() const {
    return sprite_index == spr::sprDisparoRocket;
}

void obj_Item_Networking::step() {
    // The rate divides the gap: 1 covers all of it in one step, 3 a third.
    const double rate = rocket() ? 1 : 3;
    x = tween_to(x, x2, rate);
    y = tween_to(y, y2, rate);
    depth = -y;
    // The random draw is made for rockets alone, as the test before it stops the expression for
    // companions.
    if (rocket() && eng::irandom(3) == 0)
        if (fx_Sprite* s = create_effect(*this, x, y, spr::sprFxSmoke, 0.2))
            s->image_speed = eng::random_range(0.2, 0.4);
}

void obj_Item_Networking::destroy() {
    if (!rocket()) return;
    eng::audio_sound_pitch(eng::audio_play_sound(snd::snd_Bomb, 0, false), eng::random_range(1.7, 2.1));
    create_effect(*this, x, y, spr::sprBombExplosion, 0.5);
    shake_camera(2, 2);
    if (player_has_item(249)) create_fire_shot(x, y);
}

void obj_Item_Networking::fields(eng::Archive& a) {
    a("netid", netid)("x2", x2)("y2", y2);
}

}  // namespace game
