#include "enemies/obj_Bat.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/objGuts.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {
constexpr double kBatJockey = 2, kMedusa = 5, kFlyEye = 71, kLittleSlime = 18;
}  // namespace

void obj_Bat::create() {
    EnemyType::create();
    image_speed = 0.4;
    move_speed = eng::random_range(0.25, 0.75);
    can_collide = 0;
}

void obj_Bat::SetupFromCatalogue() {
    EnemyType::SetupFromCatalogue();
    if (Sprite >= 0) sprite_index = int(Sprite);
    if (!eng::eq(ID, kMedusa)) return;
    const obj_Jugador* p = player();
    if (!p) return;
    int instead = eng::truthy(p->Pet_Bonus_Boss_Gigadusa)        ? int(obj::obj_Moneda)
                  : eng::truthy(p->Pet_Bonus_Boss_GreenGigadusa) ? int(obj::obj_Salud)
                                                                 : -1;
    if (instead < 0) return;
    eng::instance_create(x, y, eng::ObjIndex(instead));
    eng::instance_destroy(this);
}

void obj_Bat::endStep() {
    objEntity::endStep();
    if (!alive()) return;
    squash_recovery();
    // Only a room transition holds it; a pause holds its motion alone (the movement base stands still).
    if (eng::instance_exists(obj::fxTransition2)) return;
    target_rule();
    if (frozen()) {
        vx = 0;
        vy = 0;
        return;
    }
    move_x = move_y = 0;
    if (eng::Instance* t = target()) {
        double d = eng::point_distance(x, y, t->x, t->y);
        if (d > 0) {
            move_x = (t->x - x) / d;
            move_y = (t->y - y) / d;
        }
    }
    reveal();
}

void obj_Bat::draw() {
    if (visible) {
        const int colour = eng::draw_get_colour();
        const double alpha = eng::draw_get_alpha();
        eng::draw_set_colour(eng::c_black);
        eng::draw_set_alpha(0.25);
        eng::draw_ellipse(x - 4, y + 8, x + 4, y + 12, false);
        eng::draw_set_colour(colour);
        eng::draw_set_alpha(alpha);
    }
    EnemyType::draw();
}

void obj_Bat::death_additions() {
    const bool offline_or_host = !network_is_online() || network_is_host();
    if (eng::eq(ID, kBatJockey) && offline_or_host && place_free(x, y) &&
        !place_meeting(x, y, obj::parent_Solid))
        if (parent_Enemigo* e = enemy_create(x, y, kLittleSlime)) e->no_drops = 1;
    if (eng::eq(ID, kFlyEye)) eng::instance_create(x, y, obj::objEnemigoLazerInvoke);
    if (global.Quality <= 0) return;
    if (fx_Sprite* s = create_effect(*this, x, y, spr::sprEnemyDie, 0.5)) {
        s->hspeed = 0.25 * vx;
        s->vspeed = 0.25 * vy;
    }
    int n = int(eng::irandom_range(2, 4));
    for (int k = 0; k < n; ++k) {
        auto* g = eng::instance_create<objGuts>(x, y);
        if (!g) continue;
        g->vx += 0.75 * vx;
        g->vy += 0.75 * vy;
        g->blood_colour = blood_colour;
    }
}

}  // namespace game
