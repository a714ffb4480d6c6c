/*
 * Runs a thrower as a small state machine held in `charging`, `hasSkull` and `charge_timer`.
 * endStep() picks one of three states: standing after a throw, steering or winding up with the
 * skull in hand, or waiting empty-handed. The throw creates the skull and clears `hasSkull`, and
 * onSkull() sets it again, which lets steering and the countdown resume. face() runs last because
 * it reads the direction chosen in that frame.
 */
#include "enemies/obj_Tomahawk.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/globals.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/obj_TomahawkSkull.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"

namespace game {

void obj_Tomahawk::create() {
    SlimeBody::create();
    move_speed = 0.3;
    ground_acc = 0.1;
    ground_frict = 0.025;
    image_speed = 0.2;
    hasSkull = 1;
    // Three to six seconds at 60 frames each: 180 to 360 frames until the first throw.
    charge_timer = 60 * eng::random_range(3, 6);
    charging = 0;
}

void obj_Tomahawk::SetupFromCatalogue() {
    load_slime_body();
    Sprite_Up = get_enemy(ID, ENEMY_SPRITE_UP);
    Sprite_Down = get_enemy(ID, ENEMY_SPRITE_DOWN);
    Sprite_Left = get_enemy(ID, ENEMY_SPRITE_LEFT);
    Sprite_Right = get_enemy(ID, ENEMY_SPRITE_RIGHT);
    if (Sprite < 0) Sprite = Sprite_Down;
    if (Sprite >= 0) sprite_index = int(Sprite);
    Charger = get_enemy(ID, ENEMY_CHARGER);
}

void obj_Tomahawk::endStep() {
    if (!end_step_opening()) return;
    squash_recovery();
    eng::Instance* t = target();
    if (charging > 0) {
        image_speed = 0;
        charging -= 1;
        // Ends the stand early once the body is at rest, so the 60 is an upper limit.
        if (eng::eq(vx, 0) && eng::eq(vy, 0)) charging = 0;
    } else if (t && eng::eq(hasSkull, 1)) {
        const double d = eng::point_distance(x, y, t->x, t->y);
        // A unit vector toward the target: 30 right and 40 down give d = 50 and (0.6, 0.8). On top
        // of the target d is 0, and the test avoids dividing by it.
        move_x = d > 0 ? (t->x - x) / d : 0;
        move_y = d > 0 ? (t->y - y) / d : 0;
        ground_acc = 0.1;
        // Kinds without the catalogue's charger flag never wind up or throw; they only steer.
        if (eng::truthy(Charger) && charge_timer < 60) {
            image_speed = 0.5;
            move_x = 0;
            move_y = 0;
            if (charge_timer < 0) {
                charge_timer = 60 * eng::random_range(4, 6);
                charging = 60;
                // Sends later frames to the last branch, where the timer does not run, so the next
                // 240 to 360 frames count only once the skull is back.
                hasSkull = 0;
                if (auto* s = eng::instance_create<obj_TomahawkSkull>(x, y)) {
                    s->Direction = eng::point_direction(x, y, t->x, t->y);
                    s->Velocidad = 4;
                    // The skull finds its way home by this id, and onSkull() knows its owner by
                    // it.
                    s->parent = double(id);
                }
            }
        } else {
            image_speed = 0.2;
        }
        charge_timer -= 1;
    } else {
        // The skull is away (or there is no target): it stands.
        move_x = 0;
        move_y = 0;
    }
    face();
}

void obj_Tomahawk::face() {
    if (!eng::eq(hasSkull, 1)) {
        sprite_index = no_skull_sprite();
        return;
    }
    double s;
    // The longer axis decides and a tie goes to the vertical one. With both at 0, as in the
    // wind-up, this ends at the up sprite.
    if (std::abs(move_x) > std::abs(move_y))
        s = move_x > 0 ? Sprite_Right : Sprite_Left;
    else
        s = move_y > 0 ? Sprite_Down : Sprite_Up;
    if (s >= 0) sprite_index = int(s);
}

void obj_Tomahawk::onSkull(obj_TomahawkSkull& skull) {
    // A fresh skull overlaps its thrower at speed 4; asking for a negative speed keeps it from
    // being caught at once.
    if (!(skull.Velocidad < 0) || !eng::eq(skull.parent, double(id))) return;
    eng::instance_destroy(&skull);
    hasSkull = 1;
}

int obj_Tomahawk::no_skull_sprite() const {
    return spr::sprTomahawkNoSkull;
}

int obj_Hardmahawk::no_skull_sprite() const {
    return spr::sprHardmahawkNoSkull;
}

void obj_Tomahawk::fields(eng::Archive& a) {
    SlimeBody::fields(a);
    a("Charger", Charger)("charge_timer", charge_timer)("charging", charging);
}

}  // namespace game
