/*
 * Puts a chasing slime in one of three modes each frame: dashing while `charging` runs, winding up
 * while `charge_timer` is below 60, and walking otherwise. The wind-up ends by aiming once and
 * filling `charging`, which hands the next frames to the dash. Summons run apart from this on
 * their own alarm, and death goes through releases, which splits the mothers and leaves the
 * mummy's remains.
 */
#include "enemies/obj_Slime.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/objEnemigoMummyLeftover.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"

namespace game {

namespace {
constexpr double kMotherSlime = 21, kHardmotherSlime = 37, kMummySlime = 68;
}  // namespace

void obj_Slime::create() {
    SlimeBody::create();
    image_speed = 0.2;
    // Gives 180 to 360 frames before the first dash, so slimes made together do not charge
    // together.
    charge_timer = 60 * eng::random_range(3, 6);
    charging = 0;
    charge_speed = kChargeSpeed;
}

void obj_Slime::SetupFromCatalogue() {
    SlimeBody::SetupFromCatalogue();
    Charger = get_enemy(ID, ENEMY_CHARGER);
    // Overrides the catalogue after the lookup. With `Charger` at 0 both charge branches in
    // endStep are closed and the slime only walks.
    if (player_has_pet(64)) Charger = 0;
}

void obj_Slime::endStep() {
    objEntity::endStep();
    if (!alive()) return;
    squash_recovery();
    if (eng::truthy(global.Pausado) || eng::instance_exists(obj::fxTransition2)) return;
    target_rule();
    if (frozen()) {
        vx = 0;
        vy = 0;
        return;
    }
    reveal();
    menu_room_target();
    // This branch returns before walk and before the timer is counted, so nothing steers the dash
    // and `charge_timer` keeps its new value until the dash is over.
    if (charging > 0 && eng::truthy(Charger)) {
        image_speed = 0;
        charging -= 1;
        // Walls on both axes stop the dash at once.
        if (eng::eq(vx, 0) && eng::eq(vy, 0)) charging = 0;
        return;
    }
    eng::Instance* t = target();
    if (!t) return;
    // image_speed doubles as the wind-up mark: 0.5 means the slime is standing to charge. After a
    // dash it is 0, so walking starts again.
    if (image_speed < 0.5)
        walk();
    else
        speed = 0;
    // A timer at 59 stands through 0 and launches at -1. Between those points the speed is cleared
    // on each frame.
    if (eng::truthy(Charger) && charge_timer < 60) {
        image_speed = 0.5;
        move_x = 0;
        move_y = 0;
        speed = 0;
        if (charge_timer < 0) {
            charge_timer = 60 * eng::random_range(4, 6);
            // The direction is taken from the target's place at this moment, so a target that
            // moves aside is missed.
            set_speed(*this, charge_speed, eng::point_direction(x, y, t->x, t->y));
            charging = kDashFrames;
        }
    } else {
        image_speed = 0.2;
    }
    charge_timer -= 1;
}

void obj_Slime::alarmEvent(int n) {
    if (n != ENEMY_ALARM_SUMMON) {
        SlimeBody::alarmEvent(n);
        return;
    }
    if (frozen()) {
        // Tries again in two frames, so freezing delays a summon and does not cancel it.
        alarm[ENEMY_ALARM_SUMMON] = 2;
        return;
    }
    // The template's summon, with summons that drop nothing.
    if (!eng::eq(Summoner, -1) && eng::instance_number(obj::parent_Enemigo) < 10) {
        if (parent_Enemigo* e = enemy_create(x, y, Summoner)) e->no_drops = 1;
        // A Summon_Time of 200 gives a wait of 100 to 200 frames.
        alarm[ENEMY_ALARM_SUMMON] = Summon_Time / 2 + eng::random(Summon_Time / 2);
        xscale = 1.4;
        yscale = 1.4;
    }
}

void obj_Slime::releases() {
    splits();
    if (eng::eq(ID, kMummySlime)) eng::instance_create<objEnemigoMummyLeftover>(x, y);
}

void obj_Slime::splits() {
    const bool mother = eng::eq(ID, kMotherSlime), hardmother = eng::eq(ID, kHardmotherSlime);
    if (!mother && !hardmother) return;
    if (!enemies_offline_or_host()) return;
    // The Mother Slime pet, equipped at any level, lets one split in four through.
    if (eng::eq(global.Jugador_Pet, 18) && !chance(25)) return;
    for (int k = 0; k < 3; ++k) {
        const double kind = mother ? eng::choose({18.0, 20.0}) : eng::choose({1.0, 3.0, 12.0});
        const double px = x + eng::random_range(-4, 4);
        const double py = y + eng::random_range(-4, 4);
        // A blocked spot uses up its try and is not drawn again, so a mother dying against a wall
        // may leave fewer than three.
        if (!place_free(px, py) || place_meeting(px, py, obj::parent_Solid)) continue;
        parent_Enemigo* e = mother ? enemy_create(px, py, kind) : spawn(px, py, kind);
        if (e) e->no_drops = 1;
    }
}

void obj_Slime::fields(eng::Archive& a) {
    SlimeBody::fields(a);
    a("Charger", Charger)("charge_timer", charge_timer)("charging", charging)("charge_speed", charge_speed);
}

}  // namespace game
