/*
 * Small helpers for the special weapons: state tests read from a global flag, live instances or
 * the current room, a damped turn toward an aim, and line queries against enemies and props. They
 * keep no state of their own: weapon_turn writes through its caller's angle and speed, and
 * beam_props hands what it finds to the bullet-hit routines.
 */
#include "items/weapon_common.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "items/bullet_hit.hpp"
#include "items/parent_Bullet.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"
#include "rooms_index.hpp"

namespace game {

bool weapon_paused() {
    return eng::truthy(global.Pausado);
}

bool weapon_room_transition() {
    return eng::instance_number(obj::fxTransition2) > 0;
}

bool weapon_sticks_exist() {
    return eng::instance_number(obj::controlador_Movimiento) > 0 &&
           eng::instance_number(obj::controlador_Disparo) > 0;
}

bool weapon_in_boss_intro() {
    return eng::room() == rm::room_Transicion_Jefe;
}

void weapon_turn(double& angle, double& spd, double aim) {
    const double d = eng::angle_difference(aim, angle);
    if (std::fabs(d) > 5) spd += d > 0 ? 1 : -1;
    angle += spd;
    // With the aim far off, the speed settles toward 9 and the turn toward 10 degrees a call,
    // since (9 + 1) x 0.9 = 9; within 5 degrees it only coasts down.
    spd *= 0.9;
}

std::vector<eng::Instance*> enemies_on_line(const eng::Instance& self, double x1, double y1, double x2,
                                            double y2, bool precise) {
    auto list = collision_line_list(&self, x1, y1, x2, y2, obj::parent_Enemigo, precise, true);
    return list ? *list : std::vector<eng::Instance*>{};
}

void beam_props(parent_Bullet& shot, double x1, double y1, double x2, double y2) {
    auto props = collision_line_list(&shot, x1, y1, x2, y2, obj::parent_Destruible, false, true);
    if (props && !props->empty()) bullet_hit_destructable(shot, *props->front());
    // Breaking the prop may destroy the shot, so spikes are looked for only while it lives.
    if (!shot.alive() || !player_has_item(53)) return;
    auto spikes = collision_line_list(&shot, x1, y1, x2, y2, obj::obj_Pinchos, false, true);
    if (spikes && !spikes->empty() && spikes->front()->alive()) bullet_hit_spikes(shot, *spikes->front());
}

void play_prop_hit_sound() {
    eng::audio_play_sound(eng::choose({snd::snd_Disparo_Hit_01, snd::sndBulletImpact, snd::sndShotImpact}), 0,
                          false);
}

}  // namespace game
