#include "bosses/snake_boss.hpp"

#include "assets.hpp"
#include "bosses/boss_sprites.hpp"
#include "bosses/objJefeBigsnake.hpp"
#include "bosses/objJefeBigsnakePart.hpp"
#include "bosses/objJefeEaterslime.hpp"
#include "core/colours.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"
#include "engine/core/mathx.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

// ---- the heads' skeleton

void SnakeBoss::create() {
    parent_Jefe::create();
    skeleton_create(kBlood);
    image_speed = 0;
    depth = kHeadDepth;
    // The body: six segments at the head, each following the one made before it; the sixth is the tail.
    double leader = id;
    for (int k = 0; k < kSegments; ++k) {
        auto* s = eng::instance_create<objJefeBigsnakePart>(x, y);
        if (!s) break;
        s->Parent = leader;
        s->Depth = kFirstSegmentDepth + k;
        s->depth = s->Depth;
        if (k == kSegments - 1) s->image_index = 1;
        if (shields_segments()) {
            s->hitParent = id;
            s->sprite_index = spr::sprJefeEaterslimeBody;
        }
        leader = s->id;
    }
}

void SnakeBoss::step() {
    if (!player() || skeleton_guarded()) return;
    if (HP <= 0) {
        eng::instance_destroy(this);
        return;
    }
    depth = kHeadDepth;
    move();
}

void SnakeBoss::endStep() {
    xscale = approach(xscale, 1, 0.07);
    yscale = approach(yscale, 1, 0.07);
}

void SnakeBoss::destroy() {
    parent_Jefe::destroy();
    skeleton_destroy(boss_splash_sprite(splash()));
}

void SnakeBoss::draw() {
    const double size = miniboss * 0.5;
    const double sx = xscale * image_xscale * size, sy = yscale * image_yscale * size;
    eng::draw_sprite_ext(sprite_index, image_index, x, y, sx, sy, image_angle, image_blend, image_alpha);
    if (alarm[ENEMY_ALARM_HURT_FLASH] > 0)
        eng::draw_sprite_flat(sprite_index, image_index, x, y, sx, sy, image_angle, kHurtColour, image_alpha);
}

// ---- the Big Snake

void objJefeBigsnake::create() {
    SnakeBoss::create();
    Angle = 0;
    AngleSPD = kTurn;
    SPD = kSpeed;
}

void objJefeBigsnake::steer(double a) {
    // As numbers, not along the shorter arc; within a turn of the target it swings to and fro.
    if (Angle < a)
        Angle += AngleSPD;
    else if (Angle > a)
        Angle -= AngleSPD;
    if (Angle >= 360) Angle = 0;
}

void objJefeBigsnake::move() {
    obj_Jugador* p = player();
    steer(eng::point_direction(x, y, p->x, p->y));
    image_angle = Angle;
    x = x + SPD * eng::dcos(Angle);
    y = y - SPD * eng::dsin(Angle);
}

void objJefeBigsnake::outsideView0() {
    if (obj_Jugador* p = player()) Angle = eng::point_direction(x, y, p->x, p->y);
}

void objJefeBigsnake::fields(eng::Archive& a) {
    SnakeBoss::fields(a);
    a("Angle", Angle)("AngleSPD", AngleSPD)("SPD", SPD);
}

// ---- the Eater Slime

void objJefeEaterslime::create() {
    hSpeed = vSpeed = kSpeed;
    SnakeBoss::create();
}

void objJefeEaterslime::move() {
    image_angle = eng::point_direction(0, 0, hSpeed, vSpeed);
    x = x + hSpeed;
    y = y + vSpeed;
}

void objJefeEaterslime::onWall(eng::Instance&) {
    // The velocity is handed to the engine's motion, bounced simply off the solids, and read back.
    hspeed = hSpeed;
    vspeed = vSpeed;
    move_bounce_solid(false);
    hSpeed = hspeed;
    vSpeed = vspeed;
    speed = 0;
}

void objJefeEaterslime::fields(eng::Archive& a) {
    SnakeBoss::fields(a);
    a("hSpeed", hSpeed)("vSpeed", vSpeed);
}

}  // namespace game
