/*
 * Steers walking entities and keeps them apart through the velocity that the root class turns into
 * movement. In each end step the root moves first with the velocity left from before, then steer()
 * adjusts it toward the intent for the next frame. A push from onEntity goes into the same
 * velocity, so the steering wears it down again over the following frames.
 */
#include "core/objEntity.hpp"

#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "engine/core/mathx.hpp"
#include "engine/store/archive.hpp"

namespace game {

namespace {
// One axis of the steering. The band is +-move_speed whatever the size of the intent.
double steer_axis(double v, double intent, double move_speed, double acc, double frict) {
    // With move_speed 2 and intent 1.5 the target is 3: up to 2 the speed grows by acc, from there
    // to 3 by frict.
    if (eng::eq(intent, 0)) return approach(v, 0, frict);
    const double target = move_speed * intent;
    if (intent < 0) return approach(v, target, v >= -move_speed ? acc : frict);
    return approach(v, target, v <= move_speed ? acc : frict);
}
}  // namespace

void objEntity::create() {
    objObject::create();
    v_max = 5;
    Altura = 0;
}

void objEntity::endStep() {
    objObject::endStep();
    // The root has its own pause test but returns here all the same, so the steering needs a
    // second one. The movement may also have ended the instance through HitWall.
    if (!alive() || eng::truthy(global.Pausado)) return;
    steer();
}

void objEntity::steer() {
    vx = steer_axis(vx, move_x, move_speed, ground_acc, ground_frict);
    vy = steer_axis(vy, move_y, move_speed, ground_acc, ground_frict);
}

void objEntity::onEntity(objEntity& other) {
    if (eng::truthy(global.Pausado)) return;
    // The angle runs from the other entity to this one, so the push leads away; only this
    // instance's velocity changes.
    if (Altura < 2 && other.Altura < 2)
        add_speed(*this, Friccion_Entre_Entidades, eng::point_direction(other.x, other.y, x, y));
}

void objEntity::fields(eng::Archive& a) {
    objObject::fields(a);
    a("move_x", move_x)("move_y", move_y)("move_speed", move_speed)("ground_acc", ground_acc)(
        "ground_frict", ground_frict)("Friccion_Entre_Entidades", Friccion_Entre_Entidades)(
        "blood_colour", blood_colour)("Altura", Altura);
}

}  // namespace game
