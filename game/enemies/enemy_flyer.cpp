/*
 * Carries a floating enemy from creation through its end-of-step frame, its drawing and its death.
 * The frame passes a chain of gates, and the velocity vx, vy that the frozen rule may zero is the
 * same one the remains inherit at death. Subtypes change the flight through fly and the speed
 * range through draw_top_speed without touching the frame's order.
 */
#include "enemies/enemy_flyer.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/objGuts.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "objects.hpp"

namespace game {

void EnemyFlyer::create() {
    EnemyType::create();
    image_speed = 0.4;
    move_speed = draw_top_speed();
    can_collide = 0;
}

double EnemyFlyer::draw_top_speed() {
    return eng::random_range(0.25, 0.75);
}

void EnemyFlyer::SetupFromCatalogue() {
    EnemyType::SetupFromCatalogue();
    // A negative Sprite leaves the sprite_index that the parent's setup left.
    if (Sprite >= 0) sprite_index = int(Sprite);
}

void EnemyFlyer::endStep() {
    objEntity::endStep();
    // The parent's step can end the flyer, so nothing below may run on a dead one.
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
    fly();
    // A subtype's fly may destroy the flyer, hence the second test before the reveal.
    if (!alive()) return;
    reveal();
}

void EnemyFlyer::steer_at_target() {
    move_x = move_y = 0;
    if (eng::Instance* t = target()) {
        double d = eng::point_distance(x, y, t->x, t->y);
        // At distance 0 the division is skipped and the vector stays zero. A target 3 px right and
        // 4 px down gives d = 5 and the vector (0.6, 0.8).
        if (d > 0) {
            move_x = (t->x - x) / d;
            move_y = (t->y - y) / d;
        }
    }
}

void EnemyFlyer::draw_shadow() const {
    if (!visible) return;
    // Colour and alpha are shared drawing state, so both are saved here and put back for whatever
    // draws next.
    const int colour = eng::draw_get_colour();
    const double alpha = eng::draw_get_alpha();
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(0.25);
    eng::draw_ellipse(x - 4, y + 8, x + 4, y + 12, false);
    eng::draw_set_colour(colour);
    eng::draw_set_alpha(alpha);
}

void EnemyFlyer::draw() {
    draw_shadow();
    EnemyType::draw();
}

void EnemyFlyer::death_additions() {
    releases();
    remains();
}

void EnemyFlyer::remains() {
    if (global.Quality <= 0) return;
    if (fx_Sprite* s = create_effect(*this, x, y, spr::sprEnemyDie, 0.5)) {
        s->hspeed = 0.25 * vx;
        s->vspeed = 0.25 * vy;
    }
    int n = int(eng::irandom_range(2, 4));
    for (int k = 0; k < n; ++k) {
        auto* g = eng::instance_create<objGuts>(x, y);
        if (!g) continue;
        // Added to the velocity the bit already has, so the bits still scatter: a flyer moving at
        // vx 2 adds 1.5.
        g->vx += 0.75 * vx;
        g->vy += 0.75 * vy;
        g->blood_colour = blood_colour;
    }
}

}  // namespace game
