/*
 * Fires bolts on the phase counter: single red ones aimed at a pointer object, then blue pairs on
 * a turning axis. The pointer is made with the boss and moves on its own, so the red aim lags
 * behind the player. The sprite set here in each phase is also what the pointer reads to show or
 * hide itself.
 */
#include "bosses/objJefeBulbslime.hpp"

#include "assets.hpp"
#include "bosses/objJefeBulbPointer.hpp"
#include "bosses/objJefeBulbslimeLazer.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

void bolt(double x, double y, int frame, double dir) {
    if (auto* b = eng::instance_create<objJefeBulbslimeLazer>(x, y)) {
        b->image_index = frame;
        b->direction = dir;
    }
}

}  // namespace

void objJefeBulbslime::create() {
    PhaseBoss::create();
    // Set after the base's create so that this value stands.
    spawn_timer_max = 120;
    lazer_angle = 0;
    eng::instance_create<objJefeBulbPointer>(x, y);
}

void objJefeBulbslime::act(obj_Jugador& p) {
    if (eng::eq(phase, 1)) {
        sprite_index = spr::sprJefeBulbslimeRed;
        if (!count_then_act(spawn_timer_max, 0)) return;
        // The first pointer, whichever Bulb Slime made it (the player, should none be left).
        const eng::Instance* aim = eng::instance_find(obj::objJefeBulbPointer, 0);
        const double ax = aim ? aim->x : p.x, ay = aim ? aim->y : p.y;
        bolt(x, y, objJefeBulbslimeLazer::kRed, eng::point_direction(x, y, ax, ay));
        squash();
        return;
    }
    sprite_index = spr::sprJefeBulbslimeBlue;
    // Restarting at 90 leaves 31 frames until the counter passes 120 again.
    if (!count_then_act(spawn_timer_max, 90)) return;
    // The angle turns before firing: from 0 the first pair leaves at 45 and 225 degrees, the next
    // at 90 and 270.
    lazer_angle += 45;
    bolt(x, y, objJefeBulbslimeLazer::kBlue, lazer_angle);
    bolt(x, y, objJefeBulbslimeLazer::kBlue, lazer_angle + 180);
    squash();
}

void objJefeBulbslime::fields(eng::Archive& a) {
    PhaseBoss::fields(a);
    a("lazer_angle", lazer_angle);
}

int objJefeBulbslime::blood() const {
    return eng::make_colour_rgb(251, 242, 54);
}
int objJefeBulbslime::splash_sprite() const {
    return spr::sprBossSplashBulb;
}

}  // namespace game
