/*
 * Turns the player's current state into shots. A new shot first fills its own modifiers in
 * snapshot(), and only then does its maker set velocity, range, scale and sprite, so the maker's
 * values land on top of the snapshot's. bullet_spawn and scr_jugador_common_disparo create and set
 * up a shot themselves, while scr_jugador_common_shoot finishes one that a shooter has already
 * made. All of them read the one local player, and some steps also spend from it: coins,
 * experience and the pending strike.
 */
#include "items/parent_Bullet.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"
#include "player/controlador_Disparo.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

using eng::eq;

namespace {

bool has(double id) {
    return player_has_item(id);
}

// An effect that item 227 also grants, on a roll of 0 or 1 from 0..5, each effect rolling on its own.
bool rainbow(bool own) {
    // Holding the item itself skips the roll; otherwise two of the six results grant the effect,
    // one chance in three.
    return own || (has(227) && eng::irandom(5) <= 1);
}
bool rainbow(int id) {
    return rainbow(has(id));
}

bool sticks_exist() {
    return eng::instance_number(obj::controlador_Movimiento) > 0 &&
           eng::instance_number(obj::controlador_Disparo) > 0;
}

std::string num(double v) {
    return eng::string(v);
}

}  // namespace

// The order of the steps matters because My_Fuerza is added to in some and assigned in others: an
// assignment drops whatever the earlier steps had summed. A snapshot is not free either, since it
// can take a coin and a point of experience from the player.
bool parent_Bullet::snapshot() {
    // 1.
    Objetivos.clear();
    targetListBased = 0;
    destroyable = 0;
    damageMultiplier = 1;
    netid = "-1";
    // 2.
    obj_Jugador* p = player();
    if (!p) {
        // The steps below read the player without checking again, so the shot ends here and false
        // tells the caller to stop.
        eng::instance_destroy(this);
        return false;
    }
    // 3. One shot in three homes with item 52.
    double h = has(52) ? 1 : 0;
    Homing = eng::choose({0.0, 0.0, h});
    // 4.
    Windforce_Fuerza = SemiFlash = Sustain = Strike = My_Fuerza = Last_Effort = Fire = GhostBullet = Pierce =
        0;
    mergeDamage = 1;
    // 5 to 7.
    if (has(287) && eq(p->Velocidad_H, 0) && eq(p->Velocidad_V, 0)) My_Fuerza += 1;
    // Only whole blocks of 3600 count: a runTime of 9000 gives 2.5, floored to 2.
    if (has(288)) My_Fuerza += std::floor(p->runTime / 3600);
    TooMuchGold_Damage = 0;
    // The test for at least one coin keeps the purse from going below zero; a shot made without a
    // coin gets no bonus.
    if (has(109) && global.Jugador_Monedas >= 1) {
        TooMuchGold_Damage = 8;
        global.Jugador_Monedas -= 1;
    }
    // 8 to 11.
    if (rainbow(137)) {
        My_Fuerza += 1;
        image_blend = eng::make_colour_hsv(eng::random(255), 255, 255);
    }
    if (rainbow(145)) {
        sprite_index = spr::sprBulletSword;
        image_speed = 1;
    }
    if (eq(p->HP, p->HP_Max) && rainbow(175)) {  // the dagger wants full health either way
        sprite_index = spr::spr_Item_176;
        // Assigned, not added: 3 points gathered by the steps above become 2 here, and the steps
        // below add to that.
        My_Fuerza = 2;
    }
    if (rainbow(eq(p->temp_Strike, 1))) {
        image_xscale = 6;
        image_yscale = 6;
        Strike = 1;
    }
    // 12 to 14.
    if (has(263) && p->Experience > 0) {
        p->Experience -= 1;
        // Multiplied so that it combines with any factor already set; from the starting 1 it gives
        // 1.5.
        damageMultiplier *= 1.5;
    }
    if (eng::truthy(p->Pet_Bonus_LittleSlime) && eng::random(100) >= 99) My_Fuerza += 10;
    // With 6 half hearts this adds 1.5; the fraction is kept.
    if (has(148)) My_Fuerza += p->HP / 4;
    // 15 to 19.
    if (rainbow(87)) image_blend = 255;
    if (rainbow(88)) sprite_index = spr::sprBulletShuriken;
    if (has(62)) Last_Effort = p->HP <= 1 ? 1 : 0;
    if (rainbow(100)) alarm[4] = 20;
    // The burst timer. bullet_spawn and scr_jugador_common_disparo set it back to -1 after
    // creation, so their shots do not burst; scr_jugador_common_shoot leaves it running.
    if (rainbow(107)) alarm[5] = 30;
    // 20. Inside a chaos zone every shot deals 1 more and nothing else.
    if (eng::instance_number(obj::obj_Jugador_Chaos_Zone) > 0 &&
        distance_to_object(obj::obj_Jugador_Chaos_Zone) < 64)
        My_Fuerza = 1;
    // 21 to 23.
    if (!sticks_exist()) return true;
    // From here on the fire controller is read, which is why the step above leaves early, still
    // answering true, when either stick is absent.
    controlador_Disparo* fire = controlador_Disparo::get();
    if (has(63) && fire && eng::neq(fire->A, 0)) alarm[8] = 1;
    if (rainbow(111)) alarm[3] = 2;
    return true;
}

void parent_Bullet::create() {
    snapshot();
}

void parent_Bullet::destroy() {
    if (network_is_online() && eq(global.NETWORK_HOST, 1)) pack_send_multi("bulletDeath", {{"netid", netid}});
}

void parent_Bullet::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("Objetivos", Objetivos)("targetListBased", targetListBased)("destroyable", destroyable);
    a("damageMultiplier", damageMultiplier)("netid", netid)("Homing", Homing)("My_Fuerza", My_Fuerza);
    a("Windforce_Fuerza", Windforce_Fuerza)("Strike", Strike)("Last_Effort", Last_Effort);
    a("TooMuchGold_Damage", TooMuchGold_Damage)("Fire", Fire)("GhostBullet", GhostBullet)("Pierce", Pierce);
    a("mergeDamage", mergeDamage)("SemiFlash", SemiFlash)("Sustain", Sustain);
    a("H_SPEED", H_SPEED)("V_SPEED", V_SPEED)("LAngulo", LAngulo)("Delay_Antes_De_Caer", Delay_Antes_De_Caer);
    a("Direccion_Relativa", Direccion_Relativa);
}

parent_Bullet* bullet_spawn(double x, double y, double hspd, double vspd, double angle,
                            std::optional<double> object, std::optional<double> sprite) {
    obj_Jugador* p = player();
    if (!p) return nullptr;
    double type = object ? *object : p->Tipo_Municion;
    auto* shot = eng::as<parent_Bullet>(create_if_known(x, y, eng::ObjIndex(type)));
    // A shot can destroy itself during its own creation, so being non-null is not enough before
    // its fields are written.
    if (!shot || !shot->alive()) return nullptr;
    shot->H_SPEED = hspd * eng::dcos(angle);
    // Room y grows downward, hence the minus: angle 90 with vspd 3 gives V_SPEED -3, which is up.
    shot->V_SPEED = -vspd * eng::dsin(angle);
    if (sprite) shot->sprite_index = int(*sprite);
    shot->image_angle = angle;
    shot->LAngulo = angle;
    shot->Delay_Antes_De_Caer = p->Caida_Disparo;
    shot->alarm[0] = p->Caida_Disparo;
    // Added to the scale instead of replacing it, so a type's own scale survives. The -1 makes the
    // default size neutral: scale 1 with Bullet_Size 1.5 grows by 0.5 to 1.5. The strike is read
    // here but not used up.
    double grow = p->Bullet_Size + 6 * p->temp_Strike - 1;
    shot->image_xscale = shot->image_xscale + grow;
    shot->image_yscale = shot->image_yscale + grow;
    shot->alarm[5] = -1;
    // The message carries the speeds as passed in, together with the angle, not the resolved
    // H_SPEED and V_SPEED.
    if (network_is_online() && network_is_host())
        pack_send_multi("bulletSpawn", {{"x", num(x)},
                                        {"y", num(y)},
                                        {"hspeed", num(hspd)},
                                        {"vspeed", num(vspd)},
                                        {"angle", num(angle)},
                                        {"type", num(type)},
                                        {"sprite", num(sprite ? *sprite : shot->sprite_index)}});
    return shot;
}

// Needs Direccion_Relativa already set, because the arm bonus depends on it. The cooldown is 60
// divided by the fire rate: the default 4.5 with no temporary bonus gives about 13.3 frames.
void scr_jugador_common_shoot(eng::Instance& shooter, parent_Bullet& shot) {
    obj_Jugador* p = player();
    if (!p) return;
    // 1 to 4.
    shooter.alarm[obj_Jugador::kAlarmCooldown] = 60 / (p->Cadencia_Disparo + p->temp_Cadencia_Disparo);
    shot.Delay_Antes_De_Caer = p->Caida_Disparo;
    shot.alarm[0] = p->Caida_Disparo;
    if (auto* sp = dynamic_cast<obj_Jugador*>(&shooter)) sp->player_has_shot = 1;
    // Replaces the scale, including the 6 a strike sets in the snapshot: Bullet_Size 1 with
    // temp_Strike 1 gives 7.
    double size = p->Bullet_Size + 6 * p->temp_Strike;
    shot.image_xscale = size;
    shot.image_yscale = size;
    // Cleared only after the size has used it, so that one strike covers one fired shot.
    p->temp_Strike = 0;
    // 5. The spent casing at the highest quality.
    if (eq(global.Quality, 2)) create_if_known(shot.x, shot.y, obj::fxBulletPellet);
    // 6. Asymmetric arms: the right hand grows, the left shrinks.
    if (has(298)) {
        if (eq(shot.Direccion_Relativa, 1)) {
            shot.image_xscale = shot.image_xscale + 0.3;
            shot.My_Fuerza += 1;
        } else if (eq(shot.Direccion_Relativa, 3)) {
            // The floor of 0.1 keeps a small shot from reaching zero or a negative, mirrored
            // scale.
            shot.image_xscale = eng::max(0.1, shot.image_xscale - 0.3);
            if (shot.My_Fuerza > 0) shot.My_Fuerza -= 1;
        }
        shot.image_yscale = double(shot.image_xscale);
    }
    // 7.
    shot.My_Fuerza += p->rage / 2;
    // 8. The firing sounds.
    constexpr int kFiring[] = {snd::snd_Disparo_Disparar_01, snd::snd_Disparo_Disparar_02,
                               snd::snd_Disparo_Disparar_03};
    // Stops what is still sounding from the last shot, so rapid fire does not pile up copies of
    // these sounds.
    for (int s : kFiring) eng::audio_stop_sound(s);
    eng::audio_play_sound(eng::choose({snd::sndPlayerShot1, snd::sndPlayerShot2}), 0, false);
    for (int s : kFiring) eng::audio_sound_gain(s, 0.5, 0);
    eng::audio_play_sound(snd::snd_Disparo_Disparar_01, 0, false);
    // 9. Geocentric: the shot leaves from a scattered point.
    if (has(111)) {
        shot.x = shot.x + eng::random_range(-20, 20);
        shot.y = shot.y + eng::random_range(-20, 20);
    }
    // 10. Russian roulette.
    if (has(310) && chance(1)) {
        // Only the player as shooter loses its health; with another shooter just the explosion is
        // made.
        if (auto* sp = dynamic_cast<obj_Jugador*>(&shooter)) {
            sp->HP = 0;
            sp->HP_Extra_S = 0;
        }
        create_if_known(0, 0, obj::objBombExplosion);
    }
}

// Unlike bullet_spawn, this sets the scale outright, uses one speed for both axes, leaves LAngulo
// alone and sends no network message.
parent_Bullet* scr_jugador_common_disparo(eng::Instance& from, double angle, double speed, double sprite) {
    obj_Jugador* p = player();
    if (!p) return nullptr;
    auto* shot = eng::as<parent_Bullet>(create_if_known(from.x, from.y, eng::ObjIndex(p->Tipo_Municion)));
    if (!shot || !shot->alive()) return nullptr;
    shot->V_SPEED = -speed * eng::dsin(angle);
    shot->H_SPEED = speed * eng::dcos(angle);
    shot->image_angle = angle;
    shot->Delay_Antes_De_Caer = p->Caida_Disparo;
    shot->alarm[0] = p->Caida_Disparo;
    double size = p->Bullet_Size + 6 * p->temp_Strike;
    shot->image_xscale = size;
    shot->image_yscale = size;
    shot->alarm[5] = -1;
    shot->sprite_index = int(sprite);
    return shot;
}

}  // namespace game
