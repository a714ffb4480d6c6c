/*
 * Covers both ends of an effect's life. create_effect builds the sprite object that fx_smoke_cloud
 * then sets moving, while effect_lifetime and oldest_over_cap give the limits on how long and how
 * many may live. settle_into_floor ends a mark by copying it into the control_floorDetails layer
 * before destroying it.
 */
#include "core/effects.hpp"

#include "assets.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "dungeon/control_floorDetails.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"

namespace game {

fx_Sprite* create_effect(const eng::Instance& self, double x, double y, int sprite, double image_speed) {
    const double depth = -double(self.y);
    auto* e = eng::instance_create<fx_Sprite>(x, y);
    if (!e) return nullptr;
    e->sprite_index = sprite;
    e->image_speed = image_speed;
    e->depth = depth;
    return e;
}

void fx_smoke_cloud(const eng::Instance& self, double x, double y) {
    const int n = int(eng::irandom_range(4, 8));
    for (int i = 0; i < n; ++i) {
        const double s = 0.2 + eng::random(0.4);
        fx_Sprite* puff = create_effect(self, x, y, spr::sprFxSmoke, s);
        // Drawn before the null test, so a failed creation still uses up this random number.
        const double rise = 0.1 + eng::random(0.5);
        if (puff) puff->motion_set(90, rise);
    }
}

double effect_lifetime() {
    return 180 + eng::random(300);
}

eng::Instance* oldest_over_cap(eng::ObjIndex type, double cap) {
    // The count already includes the instance that asks: with a cap of 30, the 30th gets null and
    // the 31st gets the oldest.
    if (eng::instance_number(type) <= cap) return nullptr;
    return eng::instance_find(type, 0);
}

void settle_into_floor(eng::Instance& e, bool stamp_surface) {
    if (!eng::truthy(global.COMPRESS_DETAILS)) {
        eng::instance_destroy(e);
        return;
    }
    auto* layer = eng::instance_find<control_floorDetails>(0);
    if (!layer) layer = eng::instance_create<control_floorDetails>(0, 0);
    if (layer) {
        layer->record(e.sprite_index, e.x, e.y, e.image_blend, e.image_alpha, e.image_angle);
        if (stamp_surface && eng::eq(global.Quality, 2) && eng::surface_exists(int(layer->surf))) {
            eng::surface_set_target(int(layer->surf));
            eng::draw_sprite_ext(e.sprite_index, e.image_index, e.x, e.y, e.image_xscale, e.image_yscale,
                                 e.image_angle, e.image_blend, e.image_alpha);
            // Without this reset, later drawing would still go to the layer's surface.
            eng::surface_reset_target();
        }
    }
    eng::instance_destroy(e);
}

}  // namespace game
