/*
 * Makes a chain of segments follow a snake's head, each one knowing its leader only by instance
 * id. The step looks that id up anew, so a segment whose leader has died destroys itself, and the
 * loss passes down the chain. A separate id, hitParent, decides whether shots are absorbed.
 */
#include "bosses/objJefeBigsnakePart.hpp"

#include "bosses/boss_sprites.hpp"
#include "core/colours.hpp"
#include "core/effects.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"

namespace game {

namespace {

// Turns a stored id into a live instance. Ids below the first instance id, such as the -1 that
// means none, give null, and so does an instance that is found but no longer alive.
eng::Instance* living(double id) {
    if (id < eng::kFirstInstanceId) return nullptr;
    eng::Instance* i = eng::world().find(id);
    return i && i->alive() ? i : nullptr;
}

}  // namespace

bool snake_part_shielded(const eng::Instance& part) {
    const auto* s = dynamic_cast<const objJefeBigsnakePart*>(&part);
    return s && living(s->hitParent) != nullptr;
}

void objJefeBigsnakePart::create() {
    parent_Enemigo::create();
    HP = Max_HP = 1;
    ID = -1;
    Fuerza = 2;
    Altura = 0;
    sprite_index = spr::sprJefeBigsnakeBody;
    image_index = 0;
    image_speed = 0;
    Color_Sangre = kBlood;
    blood_colour = kBlood;
    hitParent = -1;
}

void objJefeBigsnakePart::step() {
    // Copied on each step, so a Depth set after creation or restored from an archive takes effect.
    depth = Depth;
    eng::Instance* leader = living(Parent);
    if (!leader) {
        eng::instance_destroy(this);
        return;
    }
    HP = 1;
    visible = leader->visible;
    // Within 16 pixels the segment keeps both its place and its angle. Beyond that it closes in
    // first, and the angle is then measured from the new position.
    if (eng::point_distance(x, y, leader->x, leader->y) > kTrailGap) {
        x = tween_to(x, leader->x, 4);
        y = tween_to(y, leader->y, 4);
        image_angle = eng::point_direction(x, y, leader->x, leader->y);
    }
}

void objJefeBigsnakePart::destroy() {
    create_effect(*this, x, y, spr::sprSnakePartPuff, 0.5);
}

void objJefeBigsnakePart::draw() {
    eng::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                         image_blend, image_alpha);
    if (alarm[ENEMY_ALARM_HURT_FLASH] > 0)
        eng::draw_sprite_flat(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                              kHurtColour, image_alpha);
}

void objJefeBigsnakePart::fields(eng::Archive& a) {
    parent_Enemigo::fields(a);
    a("Parent", Parent)("hitParent", hitParent)("Depth", Depth);
}

}  // namespace game
