/*
 * Keeps half-transparent copies of the player that repeat the player's shots after a delay.
 * order_clones() gives every clone a fire word and starts its fire alarm; until that runs out
 * step() shows the shooting sprite, and then alarmEvent() fires. The rest of the look is copied
 * from the player each step, and a clone without a player destroys itself.
 */
#include "items/objPlayerClone.hpp"

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"
#include "items/parent_Bullet.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

// The player's shooting-while-walking sprite for a fire word, or -1.
double shooting_sprite(const obj_Jugador& p, const std::string& word) {
    if (word == "right") return p.spr_Disparando_Caminando_Derecha;
    if (word == "left") return p.spr_Disparando_Caminando_Izquierda;
    if (word == "up") return p.spr_Disparando_Caminando_Arriba;
    if (word == "down") return p.spr_Disparando_Caminando_Abajo;
    // An empty or unknown word ends here, and step() then shows the player's current sprite.
    return -1;
}

}  // namespace

// Degrees run counter-clockwise from the right, so up is 90. As 0 is a real direction, callers
// must test for >= 0, not for non-zero.
double fire_word_angle(const std::string& word) {
    if (word == "right") return 0;
    if (word == "left") return 180;
    if (word == "up") return 90;
    if (word == "down") return 270;
    return -1;
}

void objPlayerClone::create() {
    right = 0;
    stone = 0;
    shootDirection.clear();
    alarm[kAlarmLife] = 600;
    // This first alarm finds an empty word and fires nothing, unless an order has arrived before
    // it runs out.
    alarm[kAlarmFire] = 60;
    image_alpha = 0.5;
    image_blend = eng::make_colour_rgb(128, 128, 128);
    if (obj_Jugador* p = player()) {
        sprite_index = p->sprite_index;
        image_xscale = p->image_xscale;
        image_yscale = p->image_yscale;
    }
}

void objPlayerClone::step() {
    // 1, 2.
    depth = -y;
    obj_Jugador* p = player();
    if (!p) {
        eng::instance_destroy(this);
        return;
    }
    // A stone clone stays where it was made; the others are placed 24 px to the player's right or
    // left at every step.
    if (!eng::truthy(stone)) {
        x = p->x + (eng::truthy(right) ? 24 : -24);
        y = p->y;
    }
    // 3. The player's look, firing while the timer runs.
    image_speed = p->image_speed;
    image_xscale = p->image_xscale;
    image_yscale = p->image_yscale;
    const double shooting = alarm[kAlarmFire] > 0 ? shooting_sprite(*p, shootDirection) : -1;
    sprite_index = shooting >= 0 ? int(shooting) : p->sprite_index;
}

void objPlayerClone::alarmEvent(int n) {
    if (n == kAlarmLife) {
        eng::instance_destroy(this);
    } else if (n == kAlarmFire) {
        obj_Jugador* p = player();
        const double angle = fire_word_angle(shootDirection);
        // The ammunition is read when the shot leaves, so a change made during the delay counts.
        if (p && angle >= 0) bullet_spawn(x, y, 2, 2, angle, p->Tipo_Municion);
    }
}

void objPlayerClone::destroy() {
    // Six smoke puffs fly off.
    for (int k = 0; k < 6; ++k)
        if (eng::Instance* s = create_effect(*this, x, y, spr::sprFxSmoke2, eng::random_range(0.4, 0.6))) {
            // Each puff draws its own speeds, from -2 to 2 on both axes, so they scatter in
            // different directions.
            s->hspeed = eng::random_range(-2, 2);
            s->vspeed = eng::random_range(-2, 2);
        }
}

void objPlayerClone::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("right", right)("stone", stone)("shootDirection", shootDirection);
}

int clone_count() {
    return eng::instance_number(obj::objPlayerClone);
}

objPlayerClone* make_clone(double x, double y, bool right, bool stone) {
    auto* c = dynamic_cast<objPlayerClone*>(create_if_known(x, y, obj::objPlayerClone));
    if (!c) return nullptr;
    // Both flags are written after creation because create() sets them to 0. The cast above also
    // turns a failed creation into null.
    c->right = right ? 1 : 0;
    c->stone = stone ? 1 : 0;
    return c;
}

// Each clone holds a single order: a new one replaces the word and restarts the delay. With a
// delay of 20, an order given 10 frames after another means one shot, 20 frames after the second.
void order_clones(const std::string& word, double delay) {
    eng::with<objPlayerClone>([&](objPlayerClone& c) {
        c.alarm[objPlayerClone::kAlarmFire] = delay;
        c.shootDirection = word;
    });
}

}  // namespace game
