/*
 * Moves a drifting body by its own velocity fields instead of the engine's speed, which is
 * borrowed only for the length of a wall bounce. Each step adds the drift to the position, grows
 * the body if its type grows, and ends in the death test. A death either hands the type, the id
 * and a smaller Expansion to two new bodies, or leads on to the closing effects.
 */
#include "bosses/bounce_boss.hpp"

#include <cmath>

#include "assets.hpp"
#include "bosses/boss_catalogue.hpp"
#include "bosses/boss_sprites.hpp"
#include "core/colours.hpp"
#include "engine/core/api.hpp"
#include "engine/core/mathx.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

constexpr int kBlood = eng::make_colour_rgb(223, 113, 38);

// The sign is drawn anew on each call, so two calls for the two axes give one of four diagonals.
double plus_or_minus(double v) {
    return eng::choose({v, -v});
}

}  // namespace

void BounceBoss::create() {
    parent_Jefe::create();
    skeleton_create(kBlood);
    Altura = 0;
    Expansion = 5;
    Velocidad_H = plus_or_minus(kDrift);
    Velocidad_V = plus_or_minus(kDrift);
    // The split speeds play no part in this body's own movement; only destroy() reads them.
    Velocidad_H_Max = plus_or_minus(kDrift);
    Velocidad_V_Max = plus_or_minus(kDrift);
    const double size = grows() ? kSnowStart : size_of(Expansion);
    image_xscale = size;
    image_yscale = size;
}

void BounceBoss::step() {
    // These guards skip the death test as well as the drift.
    if (eng::instance_exists(obj::fxTransition2) || !player() || alarm[ENEMY_ALARM_SPAWN_FREEZE] > 0) return;
    x = x + Velocidad_H;
    y = y + Velocidad_V;
    depth = -y;
    if (grows()) {
        // There is no upper limit: from 0.1 the scale reaches 1.0 after 360 steps and goes on.
        image_xscale = image_xscale + kSnowGrowth;
        image_yscale = image_yscale + kSnowGrowth;
    }
    skeleton_death_test();
}

void BounceBoss::onWall(eng::Instance&) {
    // The drift is handed to the engine's motion, bounced precisely off the solids, and read back.
    hspeed = Velocidad_H;
    vspeed = Velocidad_V;
    move_bounce_solid(true);
    Velocidad_H = hspeed;
    Velocidad_V = vspeed;
    // The bounced values must be read back before this. A speed left standing would have the
    // engine move the body on top of the drift that step() adds.
    speed = 0;
}

void BounceBoss::destroy() {
    // Taken before the base death runs, so the new bodies get the id this one had while alive.
    const double dying_id = ID;
    parent_Jefe::destroy();
    if (splits() && Expansion > 0) {
        // Lowered once, before the loop, so both halves share a size: 5 (scale 1.0) gives two of 4
        // (scale 0.9), and bodies of 0 (scale 0.5) no longer split.
        Expansion -= 1;
        for (int k = 0; k < 2; ++k) {
            auto* b = dynamic_cast<BounceBoss*>(eng::instance_create(x, y, object_index));
            if (!b) continue;
            const double theta = eng::random(360);
            // One angle serves both axes, so a split body drifts at 0.9 in total, against about
            // 1.27 for the first body with 0.9 on each axis.
            b->Velocidad_H = Velocidad_H_Max * eng::dcos(theta);
            b->Velocidad_V = -Velocidad_V_Max * eng::dsin(theta);
            b->Expansion = Expansion;
            b->image_xscale = size_of(Expansion);
            b->image_yscale = size_of(Expansion);
            b->alarm[ENEMY_ALARM_SPAWN_FREEZE] = 1;
            b->noExp = 1;
            b->ID = dying_id;
            // Each half starts at the full catalogue health, not at a share of it.
            b->Max_HP = get_boss(dying_id, BOSS_HP).num();
            b->HP = b->Max_HP;
        }
        return;
    }
    // Only a body that did not split gets this far.
    if (eng::instance_number(obj::parent_Enemigo) > 0) return;
    skeleton_destroy(spr::sprBossSplashOrange);
}

void BounceBoss::draw() {
    const double sx = image_xscale, sy = image_yscale;
    if (has_shadow()) eng::draw_sprite_ext(spr::spr_Sombras, 0, x, y + 8, sx, sy, 0, eng::c_black, 0.3);
    // The flat copies sit one pixel off in every direction and go first, so the body covers all
    // but their rim.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                eng::draw_sprite_flat(sprite_index, image_index, x + dx, y + dy, sx, sy, image_angle,
                                      kOutline, image_alpha);
    eng::draw_sprite_ext(sprite_index, image_index, x, y, sx, sy, image_angle, image_blend, image_alpha);
    if (alarm[ENEMY_ALARM_HURT_FLASH] > 0)
        eng::draw_sprite_flat(sprite_index, image_index, x, y, sx, sy, image_angle, kHurtColour, image_alpha);
}

void BounceBoss::fields(eng::Archive& a) {
    parent_Jefe::fields(a);
    a("Expansion", Expansion)("Velocidad_H", Velocidad_H)("Velocidad_V", Velocidad_V)(
        "Velocidad_H_Max", Velocidad_H_Max)("Velocidad_V_Max", Velocidad_V_Max);
}

}  // namespace game
