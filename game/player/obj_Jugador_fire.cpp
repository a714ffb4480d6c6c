// The four fire operations. An act passes the order on to the followers and clones, then tries the chain
// of special weapons (the first that applies replaces the shot) and otherwise makes one standard shot. The
// callers decide when to fire; the chain tests the cooldown only for a few special weapons.
#include <cmath>
#include <string>

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "core/notices.hpp"
#include "enemies/objBossSpikeTrail.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "frontend/frontend_fields.hpp"
#include "items/fxMiniLazer.hpp"
#include "items/get_skill.hpp"
#include "items/item_catalogue.hpp"
#include "items/objBulletOrb.hpp"
#include "items/objFleshSoul.hpp"
#include "items/objPlayerClone.hpp"
#include "items/obj_Jugador_Disparo_Estatico.hpp"
#include "items/obj_Jugador_Disparo_Laser.hpp"
#include "items/obj_LittleMe.hpp"
#include "items/parent_Bullet.hpp"
#include "loot/create_bomb.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

using eng::eq;

namespace {

// 1 = standard shots allowed (the floor controller's player_chan_shoot; 1 without one).
double floor_player_chan_shoot() {
    FloorRuleFields* f = floor_controller();
    return f ? f->player_chan_shoot : 1;
}

struct DirRow {
    double angle;
    const char* word;
    double burst_code;
    double steer_h, steer_v;  // the orb's velocity change, in units of its acceleration
    double bomb_h, bomb_v;
    double relative;
};

DirRow row(FireDir d) {
    switch (d) {
        case FireDir::Up:
            return {90, "up", 3, 0, -1, 0, -6, 0};
        case FireDir::Down:
            return {270, "down", 4, 0, 1, 0, 6, 2};
        case FireDir::Left:
            return {180, "left", 2, -1, 0, -6, 0, 3};
        case FireDir::Right:
            return {0, "right", 1, 1, 0, 6, 0, 1};
    }
    return {0, "right", 1, 1, 0, 6, 0, 1};
}

std::string num(double v) {
    return eng::string(v);
}

}  // namespace

FireDir obj_Jugador::opposite(FireDir d) {
    switch (d) {
        case FireDir::Up:
            return FireDir::Down;
        case FireDir::Down:
            return FireDir::Up;
        case FireDir::Left:
            return FireDir::Right;
        case FireDir::Right:
            return FireDir::Left;
    }
    return d;
}

void obj_Jugador::fire_all(std::initializer_list<FireDir> dirs) {
    for (FireDir d : dirs) {
        if (!alive()) return;
        fire(d);
    }
}

void obj_Jugador::fire(FireDir d) {
    // 1.
    if (eng::truthy(global.Pausado)) return;
    const DirRow r = row(d);
    const double P = 60 / (Cadencia_Disparo + temp_Cadencia_Disparo);
    const double m = Disparo_Move;
    // 2. The followers fire at their own rate once told.
    if (!timer_running(kAlarmCooldown))
        eng::with<obj_LittleMe>([&](obj_LittleMe& f) {
            f.alarm[0] = 1;
            f.shootDirection = r.word;
        });
    // 3. The clones: a newer order replaces a pending one.
    if (clone_count() > 0) order_clones(r.word, 60 / Cadencia_Disparo);
    // 4. The static orb.
    if (eq(Bonus_Static_Shoot, 1)) {
        eng::with(obj::obj_Jugador_Disparo_Estatico,
                  [&](eng::Instance& o) { static_orb_steer(o, r.steer_h, r.steer_v); });
        return;
    }
    // 5. The flesh soul.
    if (eq(global.characterSelected, 10) && eng::instance_number(obj::objFleshSoul) > 0) {
        eng::with(obj::objFleshSoul, [&](eng::Instance& o) { flesh_soul_steer(o, r.steer_h, r.steer_v); });
        return;
    }
    // 6. Spike Trail (the pet's chance ignores the cooldown but still sets it).
    if ((cached(348) && !timer_running(kAlarmCooldown)) || (player_has_pet(79) && chance(10))) {
        create_effect(*this, x, y, spr::sprFxShield, 0.35);
        if (eng::Instance* b = create_effect(*this, x, y, spr::sprFxHit, 0.4)) b->depth = -666;
        for (int k = 0; k < 6; ++k)
            if (eng::Instance* s = create_effect(*this, x, y, spr::sprFxSmoke, eng::random_range(0.4, 0.6))) {
                s->hspeed = eng::random_range(-2, 2);
                s->vspeed = eng::random_range(-2, 2);
            }
        if (auto* trail = eng::as<objBossSpikeTrail>(create_if_known(x, y, obj::objBossSpikeTrail))) {
            trail->dir = r.angle;
            trail->spd = 3;
            trail->hit_enemies = 1;
        }
        double v = eng::audio_play_sound(snd::sndChestAppears, 0, false);
        eng::audio_sound_pitch(v, 1.2);
        alarm[kAlarmCooldown] = 2 * P;
        return;
    }
    // 7. Flying Skull.
    if (cached(349) && !timer_running(kAlarmCooldown)) {
        create_if_known(x, y, obj::obj_Jugador_Disparo_Skull);
        eng::audio_sound_pitch(eng::audio_play_sound(snd::sndBombDrop, 0, false), 1.2);
        eng::audio_sound_pitch(eng::audio_play_sound(snd::snd_Disparo_Hit_01, 0, false), 2);
        alarm[kAlarmCooldown] = P;
        return;
    }
    // 8. Electrify (the chain goes on).
    if ((cached(334) && chance(10)) || (player_has_pet(92) && chance(10))) {
        eng::with(obj::parent_Enemigo, [&](eng::Instance& e) {
            if (distance_to_instance(e) >= 90) return;
            const double frames = e.alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] > 0 ? e.alarm[2] : 6;
            if (auto* en = dynamic_cast<parent_Enemigo*>(&e))
                en->hurt(1, parent_Enemigo::HurtFlash::Restart, frames);
            else
                e.alarm[2] = frames;
            // The y offset is drawn before the x one: the game's draw order.
            const double dy = eng::random_range(-4, 4);
            const double dx = eng::random_range(-4, 4);
            floating_text_for(e.x + dx, e.y + dy, "1", eng::make_colour_rgb(40, 40, 255), true, 60);
            create_mini_lazer(x, y, e.x, e.y);
        });
    }
    // 9. Reinforcements: the first clone stands right, the second left, never a third.
    if (cached(340) && chance(5)) {
        int clones = clone_count();
        if (clones == 1)
            make_clone(x, y, false);
        else if (clones == 0)
            make_clone(x, y, true);
    }
    // 10. Dragon Head: a burst of eleven.
    if (cached(332) && chance(8) && bullet_hell_bullets_total <= 0) {
        bullet_hell_bullets = 11;
        bullet_hell = 1;
        bullet_hell_direction = r.burst_code;
        return;
    }
    // 11. Bullet Hell: every act charges a quarter shot.
    if (cached(331) && bullet_hell_bullets_total <= 0) {
        bullet_hell = 1;
        bullet_hell_direction = r.burst_code;
        if (bullet_hell_bullets < 10) {
            bullet_hell_bullets += 0.25;
        } else {
            if (eq(bullet_hell_bullets, 10)) {
                flashColor = eng::make_colour_rgb(255, 160, 64);
                alarm[kAlarmFlash] = 4;
                eng::audio_play_sound(snd::sndCharge, 0, false);
            }
            bullet_hell_bullets = 11;
        }
        double c = bullet_hell_bullets;
        if (c < 10 && eq(c, std::round(c))) {
            // The speed is drawn first: the game's draw order.
            const double image_speed = eng::random_range(0.5, 1);
            const double dx = eng::random_range(-5, 5);
            if (eng::Instance* s = create_effect(*this, x + dx, y, spr::sprFxHit, image_speed)) {
                s->image_blend = 255;
                s->vspeed = -eng::random_range(0.1, 0.6);
            }
            eng::audio_sound_pitch(eng::audio_play_sound(snd::sndCharge, 0, false), 1 + c);
        }
        return;
    }
    // 12. Bomb Thrower: the thrown bomb costs no bomb.
    if (cached(144) && !timer_running(kAlarmCooldown)) {
        create_bomb(x, y, r.bomb_h, r.bomb_v);
        alarm[kAlarmCooldown] = 30;
        return;
    }
    // 13. The god weapons fire by themselves.
    if (cached(500) || cached(501)) return;
    // 14. Bullet Nova.
    if (cached(325) || (player_has_pet(87) && chance(5))) {
        alarm[kAlarmCooldown] = 4 * P;
        double nx = x, ny = y;
        switch (d) {
            case FireDir::Up:
                nx = x - 3 * m, ny = y - 10;
                break;
            case FireDir::Down:
                nx = x + 3 * m, ny = y + 10;
                break;
            case FireDir::Left:
                nx = x - 10, ny = y + 2 + 3 * m;
                break;
            case FireDir::Right:
                nx = x + 10, ny = y + 2 + 3 * m;
                break;
        }
        create_bullet_orb(nx, ny, r.angle);
        return;
    }
    // 15. Laser Beam: while a beam lasts an act ends here.
    if (cached(122)) {
        if (!timer_running(kAlarmLaser)) {
            Laser_Direction = r.angle;
            alarm[kAlarmLaser] = 60;
            if (parent_Bullet* beam = bullet_spawn(x, y, 0, 0, r.angle)) set_laser_parent(*beam, id);
        }
        return;
    }
    // 16 (angled shooting) is part of the standard shot below.
    // 17. Use on attack.
    if (eq(use_item_on_attack, 1) && eng::neq(global.Jugador_Item_Usable, -1) && eq(Cargas, Cargas_Max)) {
        double item = global.Jugador_Item_Usable;
        Show_Item_ID = item;
        const double cast = get_skill(item, SKILL_CAST_TIME);
        if (!alive()) return;
        alarm[kAlarmPose] = cast;
        double held = global.Jugador_Item_Usable;
        Cargas = (held >= 0 && eng::truthy(get_item(held, ITEM_REUSABLE).num())) ? Cargas_Max : 0;
    }
    // 18.
    if (eq(floor_player_chan_shoot(), 0) || eq(can_attack, 0)) return;
    standard_shot(d);
}

void obj_Jugador::standard_shot(FireDir d) {
    const DirRow r = row(d);
    const double m = Disparo_Move, v = Velocidad_Disparo;
    // 16. Angled shooting adds the player's own velocity.
    const double aH = cached(12) ? Velocidad_H : 0, aV = cached(12) ? Velocidad_V : 0;
    // 19. The shot, scattered across the fire direction while automatic fire lasts.
    double s = 0;
    if (Bonus_100Punch > 0) s = eng::random_range(-Bonus_100Punch / 2, Bonus_100Punch / 2);
    double sx = x, sy = y, hs = 0, vs = 0, angle = 0;
    switch (d) {
        case FireDir::Up:
            sx = x - 3 * m + s, sy = y - 10, hs = aH, vs = -v + aV, angle = 90;
            break;
        case FireDir::Down:
            sx = x + 3 * m + s, sy = y + 10, hs = aH, vs = v + aV, angle = 90;
            break;
        case FireDir::Left:
            sx = x - 10, sy = y + 2 + 3 * m + s, hs = -v + aH, vs = aV;
            break;
        case FireDir::Right:
            sx = x + 10, sy = y + 2 + 3 * m + s, hs = v + aH, vs = aV;
            break;
    }
    auto* shot = eng::as<parent_Bullet>(create_if_known(sx, sy, eng::ObjIndex(Tipo_Municion)));
    if (!shot || !shot->alive()) return;
    shot->H_SPEED = hs;
    shot->V_SPEED = vs;
    if (d == FireDir::Up || d == FireDir::Down) shot->image_angle = angle;
    shot->Direccion_Relativa = r.relative;
    // 20.
    if (cached(321)) rage += 1;
    // 21. The muzzle flash moves with the player.
    double fx = x, fy = y;
    switch (d) {
        case FireDir::Up:
            fx = x - 3 * m, fy = y - 5;
            break;
        case FireDir::Down:
            fx = x + 3 * m, fy = y + 10;
            break;
        case FireDir::Left:
            fx = x - 14, fy = y - 1 + 3 * m;
            break;
        case FireDir::Right:
            fx = x + 14, fy = y - 1 + 3 * m;
            break;
    }
    if (eng::Instance* flash = create_effect(*this, fx, fy, spr::sprMuzzleFlash, 0.4)) {
        flash->image_blend = eng::make_colour_rgb(255, 255, 128);
        flash->hspeed = Velocidad_H;
        flash->vspeed = Velocidad_V;
        flash->depth = (d == FireDir::Up || d == FireDir::Down) ? -double(y) : depth - 1;
    }
    // 22.
    scr_jugador_common_shoot(*this, *shot);
    if (!alive() || !shot->alive()) return;
    // 23. Blue-r Fire.
    if (cached(330)) {
        shot->sprite_index = spr::sprBlueFire;
        shot->Pierce = 99;
        shot->H_SPEED *= 0.75;
        shot->V_SPEED *= 0.75;
        shot->image_angle = r.angle;
    }
    // 24. The peer makes the same shot.
    if (network_is_online()) {
        shot->netid = network_generate_id();
        pack_send_multi("playerShoot", {{"x", num(shot->x)},
                                        {"y", num(shot->y)},
                                        {"hspeed", num(shot->H_SPEED)},
                                        {"vspeed", num(shot->V_SPEED)},
                                        {"angle", num(shot->image_angle)},
                                        {"direction", num(shot->Direccion_Relativa)},
                                        {"ammotype", num(Tipo_Municion)},
                                        {"netid", shot->netid}});
    }
}

}  // namespace game
