#include "items/obj_Jugador_Disparo_Laser.hpp"

#include "assets.hpp"
#include "core/control_Multi_Camara.hpp"
#include "core/create_if_known.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/bullet_hit_enemy.hpp"
#include "items/weapon_common.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void obj_Jugador_Disparo_Laser::create() {
    // 1. The snapshot first; the hum restarts and swells over 200 ms.
    if (!snapshot()) return;
    eng::audio_stop_sound(snd::snd_Laser);
    double v = eng::audio_play_sound(snd::snd_Laser, 0, false);
    eng::audio_sound_gain(v, 0, 0);
    eng::audio_sound_gain(v, 1, 200);
    Parent = -1;
    x2 = x;
    y2 = y;
}

void obj_Jugador_Disparo_Laser::alarmEvent(int n) {
    if (n == 0) {
        // 2. The range is over: 60 frames more, and the player's own beam timer with it.
        if (obj_Jugador* p = player()) {
            alarm[9] = 60;
            p->alarm[obj_Jugador::kAlarmLaser] = 60;
        }
        if (eng::Instance* owner = eng::world().resolve(Parent)) depth = owner->depth + 2;
    } else if (n == 9) {
        eng::instance_destroy(this);  // 3
    }
}

void draw_beam_layers(double x1, double y1, double x2, double y2, int colour, int core, const BeamLayers& l,
                      double alpha) {
    constexpr double kAlpha[5] = {0.1, 0.2, 0.2, 0.3, 0.3};
    eng::gpu_set_blendmode(eng::bm_add);
    for (int k = 0; k < 5; ++k) {
        eng::draw_set_colour(k < 3 ? colour : core);
        eng::draw_set_alpha(kAlpha[k] * alpha);
        eng::draw_line_width(x1, y1, x2, y2, l.width[k]);
        eng::draw_circle(x1, y1, l.disc[k], false);
    }
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
    eng::gpu_set_blendmode(eng::bm_normal);
}

void obj_Jugador_Disparo_Laser::draw() {
    // 4.1. A beam whose owner is gone ends.
    eng::Instance* owner = nullptr;
    if (eng::neq(Parent, -1)) {
        owner = eng::world().resolve(Parent);
        if (!owner) {
            eng::instance_destroy(this);
            return;
        }
    }
    // 4.2, 4.3. The origin and the angle: the owner's beam direction with its jitter, else the spawn angle.
    const double ox = owner ? double(owner->x) : x2, oy = owner ? double(owner->y) : y2;
    double L = LAngulo;
    if (auto* op = dynamic_cast<obj_Jugador*>(owner)) L = op->Laser_Direction + eng::random(1);
    const double ex = ox + kLength * eng::dcos(L), ey = oy - kLength * eng::dsin(L);
    // 4.4. The layers, the spark at the end and the shake.
    const int colour = player_has_item(137) ? eng::make_colour_hsv(eng::random(255), 255, 255)
                                            : eng::make_colour_rgb(0, 255, 255);
    const int core = eng::choose({colour, int(eng::c_white), int(eng::c_white)});
    draw_beam_layers(ox, oy, ex, ey, colour, core, kLaserLayers, 1);
    create_if_known(ex, ey, obj::fx_Laser_Particle);
    shake_camera(1, 1);
    // 4.5. Every enemy on the line whose hurt flash is idle.
    for (eng::Instance* e : enemies_on_line(*this, ox, oy, ex, ey, true)) {
        if (!alive()) return;
        if (!e->alive() || e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] > 0) continue;
        e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] = 4;
        bullet_hit_enemy(*this, *e);
    }
    // 4.6, 4.7. The first prop (and spikes with item 53); nothing else stops it.
    if (alive()) beam_props(*this, ox, oy, ex, ey);
}

void obj_Jugador_Disparo_Laser::destroy() {
    Objetivos.clear();
    parent_Bullet::destroy();
}

void obj_Jugador_Disparo_Laser::fields(eng::Archive& a) {
    parent_Bullet::fields(a);
    a("Parent", Parent)("x2", x2)("y2", y2);
}

void set_laser_parent(eng::Instance& beam, double parent) {
    if (auto* l = dynamic_cast<obj_Jugador_Disparo_Laser*>(&beam)) l->Parent = parent;
}

}  // namespace game
