// The player's per-frame step: upkeep, movement and keyboard fire. The order is part of the behaviour:
// several tests end the step early, and what follows an early end does not happen in that frame.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/notices.hpp"
#include "core/save_file.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/services/system_info.hpp"
#include "frontend/frontend_fields.hpp"
#include "frontend/progression.hpp"
#include "items/item_scripts.hpp"
#include "loot/create_bomb.hpp"
#include "player/control_UI.hpp"
#include "player/gamepad.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "player/passable_obstacles.hpp"
#include "rooms_index.hpp"

namespace game {

using eng::eq;

namespace {

// An enemy hit for `amount` with its hurt flash (re)started for `frames` in `colour` (-1: the hurt colour);
// anything else of the enemy family only has its flash timer set.
void hurt_with_flash(eng::Instance& e, double amount, double frames, int colour, bool kill_now) {
    if (auto* en = dynamic_cast<parent_Enemigo*>(&e))
        en->hurt(amount, parent_Enemigo::HurtFlash::Restart, frames, colour, kill_now);
    else
        e.alarm[2] = frames;
}

}  // namespace

namespace {

bool paused() {
    return eng::truthy(global.Pausado);
}
bool in_boss_intro() {
    return eng::room() == rm::room_Transicion_Jefe;
}
bool exists(eng::ObjIndex t) {
    return eng::instance_number(t) > 0;
}
// Key bindings are kept as doubles, so the code is cast before the keyboard is asked.
bool key(double code) {
    return eng::keyboard_check(int(code));
}

}  // namespace

// Friction only multiplies the speed and would leave a tiny remainder, so a sum under 0.1 is cut
// to rest: 0.05 and 0.04 stop, 0.06 and 0.05 go on. At rest the sprite follows the facing; a
// facing outside 1 to 4 leaves it alone.
void obj_Jugador::settle() {
    if (std::fabs(Velocidad_H) + std::fabs(Velocidad_V) >= 0.1) return;
    Velocidad_H = 0;
    Velocidad_V = 0;
    if (eq(image_Direction, 1))
        sprite_index = int(spr_Parado_Derecha);
    else if (eq(image_Direction, 2))
        sprite_index = int(spr_Parado_Izquierda);
    else if (eq(image_Direction, 3))
        sprite_index = int(spr_Parado_Arriba);
    else if (eq(image_Direction, 4))
        sprite_index = int(spr_Parado_Abajo);
}

// The axis nearer its cap sets the pace: at full cap the speed is 0.2, at half or less it stays at
// the floor of 0.1. A cap of 0 counts as ratio 0 and so avoids a division by zero.
void obj_Jugador::animation_speed() {
    auto ratio = [](double v, double cap) { return cap > 0 ? std::fabs(v) / cap : 0.0; };
    image_speed = eng::max(
        0.1, 0.2 * eng::max(ratio(Velocidad_H, Velocidad_H_Max), ratio(Velocidad_V, Velocidad_V_Max)));
    // The test for a negative index keeps a missing sprite from matching a shooting field that is
    // negative too.
    int s = sprite_index;
    if (s >= 0 && (s == int(spr_Disparando_Arriba) || s == int(spr_Disparando_Abajo) ||
                   s == int(spr_Disparando_Izquierda) || s == int(spr_Disparando_Derecha)))
        image_speed = 0.3;
}

// Calls that may destroy the player are followed by an alive test and an immediate return. Keep
// that pattern when adding a call here, or the later parts run on a destroyed instance.
void obj_Jugador::step() {
    // Placed before the pause test, so the card is kept up while paused too.
    keep_controls_card();
    // 1. The advertisement hook: the shipped build has no advertisements (NO_ANUNCIOS 1), and this build no
    // advertising service, so only the clock's reset is kept.
    if (eq(global.Ads_Active, 1) && eq(global.NO_ANUNCIOS, 0) && Tiempo_Anuncio >= Tiempo_Objetivo &&
        (eng::room() == rm::room_Normal || eng::room() == rm::room_Inicial) && !exists(obj::parent_Enemigo)) {
        Tiempo_Anuncio = 0;
        // A new target between 14400 and 21600 frames, which is 4 to 6 minutes at 60 frames a
        // second.
        Tiempo_Objetivo = eng::irandom_range(14400, 21600);
    }
    // 2.
    if (paused()) return;
    // Comes before animation_speed, which then works from the settled speed and sprite.
    settle();  // 3
    // 4. The item-flag cache is asked again every 91 unpaused frames.
    player_item_count += 1;
    if (player_item_count > player_item_count_max) {
        refresh_item_cache();
        player_item_count = 0;
    }
    animation_speed();  // 5
    // 6. Blink while invulnerable.
    if (timer_running(kAlarmInvulnerable) && !timer_running(kAlarmBlink)) alarm[kAlarmBlink] = 4;
    // A smaller depth draws in front, so whoever stands lower on the screen covers those behind: y
    // 100 gives -108, y 200 gives -208.
    depth = -(y + 8);         // 7
    // Runs before the paralysis and transition tests, so rage, charges and companions are still
    // kept up while the player cannot act.
    upkeep_items_and_pets();  // 8 to 17
    door_placement();         // 18
    // Asked again in case something called since the first test has paused the game.
    if (paused()) return;     // 19
    // 20. Paralysis (half as long with pet 60).
    if (paralisis > 0) {
        // Pet 60 ticks twice a frame, so 90 frames become 45. The guard makes the second tick
        // harmless when the first has reached 0, so the count never falls below it. Reaching 0
        // grants 90 frames of invulnerability.
        auto tick = [&] {
            if (paralisis <= 0) return;
            paralisis -= 1;
            if (eq(paralisis, 0)) alarm[kAlarmInvulnerable] = 90;
        };
        tick();
        if (player_has_pet(60)) tick();
        // Movement, fire, the run clock, autosave and the death test all wait until the paralysis
        // is over.
        return;
    }
    // 21.
    if (in_boss_intro() || exists(obj::fx_Transition_In) || exists(obj::fxTransition2)) return;
    // 22.
    if (Fuerza < 1) Fuerza = 1;
    Cadencia_Disparo = eng::clamp(Cadencia_Disparo, 1, 30);
    // Counts only frames that get this far, so pauses, paralysis and transitions do not add to the
    // challenge clocks.
    runTime += 1;  // 23
    // 24. Challenge 16: half a heart every 30 seconds of play, straight from the red hearts.
    if (challenge_check(16) && eq(std::fmod(runTime, 1800), 0)) {
        // The remainder is 0 at 1800, 3600 and so on. HP is lowered directly here, and a fall to 0
        // is picked up by death_test.
        HP -= 1;
        alarm[kAlarmInvulnerable] = 30;
        static constexpr int kHurt[] = {snd::sndPlayerHurt1, snd::sndPlayerHurt2, snd::sndPlayerHurt3};
        eng::audio_play_sound(kHurt[int(eng::irandom(2))], 0, false);
    }
    // 25. Challenge 1: ten minutes of counted play.
    if (challenge_check(1) && runTime > 36000) {
        eng::instance_destroy(this);
        // The instance is destroyed, so nothing below may run on it.
        return;
    }
    tap_to_bomb();  // 26
    autosave();     // 27
    // 28. Pet 40: the damage grows every minute of play.
    if (eng::truthy(Pet_Bonus_Murkmaw)) {
        Pet_Bonus_Murkmaw_Counter += 1;
        if (Pet_Bonus_Murkmaw_Counter > 3600) {
            Fuerza += 1;
            Pet_Bonus_Murkmaw_Counter = 0;
        }
    }
    // 29. Item 195: standing still heals.
    if (cached(195)) {
        // The count needs an unbroken rest: one frame at a summed speed of 0.5 or more starts it
        // again from 0. The 601st resting frame gives 1 HP, never above HP_Max.
        if (std::fabs(Velocidad_H) + std::fabs(Velocidad_V) < 0.5)
            Bonus_TensionRelax_t += 1;
        else
            Bonus_TensionRelax_t = 0;
        if (Bonus_TensionRelax_t > 600) {
            Bonus_TensionRelax_t = 0;
            HP = eng::min(HP + 1, HP_Max);
            hud_flash_hearts();
            eng::audio_play_sound(snd::snd_Heal, 0, false);
        }
    }
    // 30. Burst release: one shot per counted frame. The count falls after the act, so that every act of
    // the burst, the last one too, still finds the burst pending and fires a shot rather than a charge.
    if (bullet_hell_bullets_total > 0) {
        // The sign flips before each shot, so neighbouring shots of a burst carry opposite values.
        // A total of 3 fires on three frames, with the count at 3, 2 and 1 during the shots.
        Disparo_Move = -Disparo_Move;
        bullet_hell_bullets = 0;
        fire_by_code(bullet_hell_direction);
        if (!alive()) return;
        bullet_hell_bullets_total -= 1;
    }
    // 31. Automatic fire toward the facing.
    if (Bonus_100Punch > 0) {
        // Lowered before the shot, and one shot is fired per frame: a value of 5 gives five shots
        // over five frames.
        Bonus_100Punch -= 1;
        fire_by_code(image_Direction);
        if (!alive()) return;
    }
    // 32. Pet 31: one charge every 600 frames.
    if (eng::truthy(Pet_Bonus_Boss_WhiteSlime) && !timer_running(kAlarmPetCharge))
        alarm[kAlarmPetCharge] = 600;
    // 33. The fire trail.
    if (Bonus_Firewalker > 1) {
        // A flame is left whenever the count lands on a multiple of 10. From 31 that is at 30, 20
        // and 10, and the count then rests at 1.
        Bonus_Firewalker -= 1;
        if (eq(std::fmod(Bonus_Firewalker, 10), 0)) create_if_known(x, y, obj::obj_Jugador_Disparo_Fuego);
    }
    // False means that the player is gone or that keyboard_fire has ended the step, and then the
    // death test waits for a later frame.
    if (!move_and_fire()) return;  // 34, 35
    if (paused()) return;          // 36
    death_test();                  // 37
}

void obj_Jugador::upkeep_items_and_pets() {
    // 8. Challenge 11: a rocket always flies.
    if (challenge_check(11) && !in_boss_intro() && !exists(obj::obj_Jugador_Rocket)) spawn_rocket(1);
    // 9. Rage cools down.
    if (rage > 0)
        rage -= 0.05;
    else
        rage = 0;
    // This cap also limits draw_scale to 1, so the player is drawn at no more than that much extra
    // size. From 10, rage takes 200 frames to cool.
    if (rage > 10) rage = 10;
    // 10. Burst charge: a charge not renewed runs out, and its shots are released.
    if (!exists(obj::fxTransition2) && !exists(obj::fxTransition3)) {
        if (bullet_hell > 0) {
            // A charge of 10 lasts 20 frames unless it is renewed. During the two transitions
            // tested above it neither drains nor releases.
            bullet_hell -= 0.5;
        } else {
            // The larger number wins, so a release never cuts short a burst still being fired. The
            // total is then worked off by step, one shot a frame.
            if (bullet_hell_bullets > bullet_hell_bullets_total)
                bullet_hell_bullets_total = bullet_hell_bullets;
            bullet_hell = -1;
            bullet_hell_bullets = 0;
        }
    }
    // 11. Recharge.
    FloorRuleFields* floor = floor_controller();
    // The floor controller may be null, so it is tested before its field is read. Either source is
    // enough, and both together do not charge faster.
    bool recharge = (floor && eq(floor->player_recharge, 1)) || eq(can_recharge, 1);
    if (recharge && !eq(global.Jugador_Item_Usable, 54) && !eq(global.Jugador_Item_Usable, 300))
        charge_item(0.05);
    // 12. The prayer's end.
    if (eq(Pray, 1) && !eng::audio_is_playing(snd::sndPray)) {
        eng::with(obj::parent_Enemigo, [](eng::Instance& e) {
            if (auto* en = dynamic_cast<parent_Enemigo*>(&e); en && eng::truthy(en->IsBoss)) return;
            // The position is copied before the enemy is destroyed, because the explosion is made
            // at that spot afterwards. Bosses are left alone.
            double ex = e.x, ey = e.y;
            eng::instance_destroy(e);
            create_if_known(ex, ey, obj::objBombExplosion);
        });
        Pray = 0;
    }
    rainbow_frenzy();  // 13
    // One degree a frame, so the ring of item friends turns once in 360 frames. The value need not
    // wrap, as it is only used as an angle.
    Friends_R += 1;    // 14
    // 15.
    Bonus_Static_Shoot = eq(global.Jugador_Item_Usable, 114) ? 1 : 0;
    if (eq(global.Jugador_Item_Usable, 124)) Laser_Direction = eng::random(360);
    // Must follow the setting of Bonus_Static_Shoot above, which it reads to decide on the static
    // shot.
    keep_companions();  // 16
    deodorant();        // 17
}

// The counter has three states: above 0 the frenzy runs, at 0 the clean-up is due, and at -1 it is
// off. From 3 the effect runs on three frames, and the fourth stops the sound, resets the colours
// and stores -1 so that this happens once.
void obj_Jugador::rainbow_frenzy() {
    if (eq(Bonus_Odd_Mushroom, 0)) {
        eng::audio_stop_sound(snd::snd_Odd_Mushroom);
        eng::with(obj::parent_Enemigo, [](eng::Instance& e) { e.image_blend = kWhite; });
        image_blend = kWhite;
        Bonus_Odd_Mushroom = -1;
    } else if (Bonus_Odd_Mushroom > 0) {
        Bonus_Odd_Mushroom -= 1;
        auto hue = [] { return eng::make_colour_hsv(eng::random(255), 255, 255); };
        eng::with(obj::parent_Enemigo, [&](eng::Instance& e) { e.image_blend = hue(); });
        image_blend = hue();
        eng::with(obj::parent_Enemigo, [&](eng::Instance& e) {
            // Touching enemies are hit on every frame of the frenzy, 0.5 at a time.
            if (distance_to_instance(e) < 1) hurt_with_flash(e, 0.5, 2, -1, true);
        });
    }
}

void obj_Jugador::keep_companions() {
    if (in_boss_intro()) return;
    // Makes a wanted companion only when none of its kind exists, so one that is lost comes back
    // on a later frame. The jitter of up to 4 pixels each way keeps the small friends from
    // starting on the same spot.
    auto keep = [&](bool want, eng::ObjIndex t, bool jitter) {
        if (!want || exists(t)) return;
        double ox = 0, oy = 0;
        if (jitter) {
            ox = eng::random_range(-4, 4);
            oy = eng::random_range(-4, 4);
        }
        create_if_known(x + ox, y + oy, t);
    };
    keep(eq(Bonus_Static_Shoot, 1), obj::obj_Jugador_Disparo_Estatico, false);
    keep(cached(500), obj::obj_Jugador_Disparo_Finger, false);
    keep(cached(501), obj::obj_Jugador_Disparo_Scythe, false);
    keep(eq(Bonus_Friend_Cthulhu, 1), obj::obj_Jugador_Friend_Mini_Cthulhu, true);
    keep(eq(Bonus_Friend_Blue_Cthulhu, 1), obj::obj_Jugador_Friend_Blue_Cthulhu, true);
    keep(eq(Bonus_Friend_Green_Cthulhu, 1), obj::obj_Jugador_Friend_Green_Cthulhu, true);
    keep(eq(Bonus_Friend_Yellow_Cthulhu, 1), obj::obj_Jugador_Friend_Yellow_Cthulhu, true);
    keep(eq(Bonus_Friend_Gold_Cthulhu, 1), obj::obj_Jugador_Friend_Gold_Cthulhu, true);
}

void obj_Jugador::deodorant() {
    if (!cached(240)) return;
    deodorant_counter += 1;
    // The counter must pass 15, so the aura strikes on every 16th frame.
    if (deodorant_counter <= 15) return;
    deodorant_counter = 0;
    eng::with(obj::parent_Enemigo, [&](eng::Instance& e) {
        // Enemies within 32 pixels take 1 damage and flash green for 10 frames, with the kill_now
        // argument false, unlike the frenzy's hits.
        if (distance_to_instance(e) >= 32) return;
        hurt_with_flash(e, 1, 10, eng::make_colour_rgb(0, 255, 0), false);
        double tx = e.x + eng::random_range(-4, 4), ty = e.y + eng::random_range(-4, 4);
        floating_text_for(tx, ty, "1", eng::make_colour_rgb(20, 255, 20), true, 60);
    });
}

// A one-time countdown: a value of 3 places the player on the third call, then falls to -1 and
// rests. A value of 0 set from outside would drop to -1 without placing, so a request must start
// at 1 or more.
void obj_Jugador::door_placement() {
    if (recolocate > -1) recolocate -= 1;
    if (!eq(recolocate, 0)) return;
    // The first door in the list that is not a wall decides the spot, and the break ignores the
    // rest. A side that matches none of the four names leaves the player in place.
    for (eng::Instance* d : eng::world().list(obj::obj_Puerta)) {
        if (eq(d->image_index, 3)) continue;  // a wall: no neighbour on that side
        std::string side = door_side(*d);
        if (side == "arriba") {
            x = 312;
            y = 118;
        } else if (side == "abajo") {
            x = 312;
            y = 212;
        } else if (side == "izquierda") {
            x = 194;
            y = 164;
        } else if (side == "derecha") {
            x = 432;
            y = 164;
        }
        break;
    }
}

// The counter is the window for the second tap and -1 means closed. The first tap sets it to 20,
// and a second one on any of the next 20 calls drops a bomb; after that a tap counts as a first
// one again.
void obj_Jugador::tap_to_bomb() {
    if (!eng::os_is_mobile()) return;
    if (doubletap >= 0) doubletap -= 1;
    if (!eng::mouse_check_button_pressed(eng::mb_left)) return;
    // Only taps within 20 pixels of the player count, so taps elsewhere neither open the window
    // nor use it.
    if (eng::point_distance(eng::mouse_x(), eng::mouse_y(), x, y) >= 20) return;
    if (doubletap < 0) {
        doubletap = 20;
    } else if (bombs > 0 && eq(global.BombTapMode, 0)) {
        // With no bombs left or another tap mode, the second tap does nothing and the window
        // simply runs out.
        doubletap = -1;
        bombs -= 1;
        eng::audio_play_sound(snd::sndBombDrop, 0, false);
        create_bomb(x, y);
    }
}

void obj_Jugador::autosave() {
    if (!eq(global.Control_Autosave, 1)) return;
    Guardado_Seguridad += 1;
    // The save comes on the 1801st counted frame, about 30 seconds at 60 frames a second. Only
    // frames in which step reaches this point are counted.
    if (Guardado_Seguridad <= 1800) return;
    Guardado_Seguridad = 0;
    continue_snapshot_save(kContinueSnapshot);
    create_if_known(0, 0, obj::fx_Autoguardado);
}

// Returns true when step may go on to its last tests. The result of keyboard_fire is turned round,
// because there true means that the step ends.
bool obj_Jugador::move_and_fire() {
    move();
    if (!alive()) return false;
    return !keyboard_fire();
}

// Speed is built from the keys and capped, then pull and jitter are added, then each axis is
// moved, then bumpers and friction change the speed for the next frame. Facing is chosen last,
// from the resulting speed and the fire keys.
void obj_Jugador::move() {
    const bool android = eng::os_type() == eng::OsType::Android;
    // 1 and 2.
    const bool keys_on = !android && !exists(obj::fx_Game_End);
    // Item 96 raises both acceleration and top speed by half, but only while no enemy exists.
    const double b = (cached(96) && !exists(obj::parent_Enemigo)) ? 1.5 : 1;
    // 3. The move keys.
    if (keys_on) {
        const double c = player_has_pet(77) ? 2 : 1;
        // The keys add up rather than exclude each other, so left and right held together cancel
        // out.
        if (key(tecla_Izquierda)) Velocidad_H -= Aceleracion_H * 1.5 * c * b;
        if (key(tecla_Derecha)) Velocidad_H += Aceleracion_H * 1.5 * c * b;
        if (key(tecla_Arriba)) Velocidad_V -= Aceleracion_V * b;
        if (key(tecla_Abajo)) Velocidad_V += Aceleracion_V * b;
    }
    // 4. The caps hold however the velocity came about.
    Velocidad_H = eng::clamp(Velocidad_H, -Velocidad_H_Max * b, Velocidad_H_Max * b);
    Velocidad_V = eng::clamp(Velocidad_V, -Velocidad_V_Max * b, Velocidad_V_Max * b);
    // 5. The pull of the floating skulls (enemy 58) and of the nearest attractor; it never enters the
    // velocity.
    double ph = 0, pv = 0;
    // Each source adds 0.35 pixels a frame toward itself, and several add up. The vertical part is
    // subtracted because y grows downward: a source straight above gives pv -0.35.
    auto pull_toward = [&](const eng::Instance& o) {
        double a = eng::point_direction(x, y, o.x, o.y);
        ph += 0.35 * eng::dcos(a);
        pv -= 0.35 * eng::dsin(a);
    };
    eng::with(obj::obj_FloatingSkull, [&](eng::Instance& s) {
        auto* en = dynamic_cast<const parent_Enemigo*>(&s);
        // An instance that is not a parent_Enemigo counts as ID -1 and does not pull.
        if (eq(en ? en->ID : -1, 58)) pull_toward(s);
    });
    if (eng::Instance* at = eng::instance_nearest(x, y, obj::obj_Atractor))
        if (distance_to_instance(*at) < 100) pull_toward(*at);
    bool stop_h = false, stop_v = false;
    {
        // 6. The kinds this move passes.
        PassableObstacles passable(eq(Bonus_HoverBoots, 1), eq(Flying, 1));
        // 7. Restless jitter, after the caps.
        if (cached(347)) {
            // Because this follows the clamp, the speed may pass its cap by up to 0.4 on this
            // frame; the next frame's clamp takes it back.
            Velocidad_H += eng::random_range(-0.4, 0.4);
            Velocidad_V += eng::random_range(-0.4, 0.4);
        }
        // 8 and 9. One axis after the other; a blocked axis does not move at all this frame.
        stop_h = !place_free(x + Velocidad_H + ph, y);
        if (!stop_h) x += Velocidad_H + ph;
        stop_v = !place_free(x, y + Velocidad_V + pv);
        if (!stop_v) y += Velocidad_V + pv;
    }
    // 10. Bumpers throw the player back the way it came.
    if (exists(obj::obj_Rebotador)) {
        double sx = eng::sign(Velocidad_H) * 2, sy = eng::sign(Velocidad_V) * 2;
        // Looks one more move ahead plus 2 pixels in the direction of travel. With a speed of 3 to
        // the right and no pull that is 5 pixels to the right and none vertically.
        double tx = x + Velocidad_H + ph + sx, ty = y + Velocidad_V + pv + sy;
        if (place_meeting(tx, ty, obj::obj_Rebotador)) {
            // The surface met: the axis whose move alone reaches the bumper is mirrored; a corner both.
            bool hit_h = place_meeting(tx, y, obj::obj_Rebotador);
            bool hit_v = place_meeting(x, ty, obj::obj_Rebotador);
            // If only the horizontal move hits, only that speed is mirrored, so 3 becomes -3. If
            // both hit, or only the two together do, both are mirrored.
            if (hit_h || !hit_v) Velocidad_H = -Velocidad_H;
            if (hit_v || !hit_h) Velocidad_V = -Velocidad_V;
            // Without this the zeroing below would wipe out the mirrored speed, and a player
            // stopped by the bumper would not bounce.
            stop_h = stop_v = false;
        }
    }
    // 11.
    if (stop_h) Velocidad_H = 0;
    if (stop_v) Velocidad_V = 0;
    // 12. Friction, or the slide of ice; only the keys count as holding an axis.
    double factor = Fuerza_Rozamiento;
    // The factor is what remains of the speed each frame, so 0.98 slides far: 2 becomes 1.96.
    // Flying, pet 76 or item 69 keeps the normal friction.
    if (eng::Instance* ice = eng::instance_nearest(x, y, obj::obj_Hielo))
        if (distance_to_instance(*ice) < 10 && !eq(Flying, 1) && !player_has_pet(76) && !cached(69))
            factor = 0.98;
    bool held_h = !android && (key(tecla_Izquierda) || key(tecla_Derecha));
    bool held_v = !android && (key(tecla_Arriba) || key(tecla_Abajo));
    // An axis with a held key is not slowed at all; its cap alone limits it.
    if (!held_h) Velocidad_H *= factor;
    if (!held_v) Velocidad_V *= factor;
    // 13. Facing and the running (or, flying, the standing) sprite.
    const bool fly = eq(Flying, 1);
    // Equal speeds go to the vertical branches, so 1 and 1 faces down. With both at 0 no branch
    // applies, and facing and sprite stay as they are.
    if (std::fabs(Velocidad_H) > std::fabs(Velocidad_V)) {
        if (Velocidad_H > 0) {
            sprite_index = int(fly ? spr_Parado_Derecha : spr_Corriendo_Derecha);
            image_Direction = 1;
        } else {
            sprite_index = int(fly ? spr_Parado_Izquierda : spr_Corriendo_Izquierda);
            image_Direction = 2;
        }
    } else if (Velocidad_V < 0) {
        sprite_index = int(fly ? spr_Parado_Arriba : spr_Corriendo_Arriba);
        image_Direction = 3;
    } else if (Velocidad_V > 0) {
        sprite_index = int(fly ? spr_Parado_Abajo : spr_Corriendo_Abajo);
        image_Direction = 4;
    }
    // 14. The fire keys turn the player; the last held one of right, left, up, down wins.
    if (!android && !eq(global.characterSelected, 10) && !exists(obj::obj_Jugador_Disparo_Estatico)) {
        if (key(tecla_Disparo_Derecha)) image_Direction = 1;
        if (key(tecla_Disparo_Izquierda)) image_Direction = 2;
        if (key(tecla_Disparo_Arriba)) image_Direction = 3;
        if (key(tecla_Disparo_Abajo)) image_Direction = 4;
    }
    // 15. Any connected pad's use button.
    if (eq(global.gamepadEnabled, 1) && is_binding(global.GP_USE_ITEM)) {
        for (int slot = 0; slot < eng::gamepad_get_device_count(); ++slot) {
            if (!eng::gamepad_is_connected(slot)) continue;
            if (eng::gamepad_button_check_pressed(slot, int(global.GP_USE_ITEM))) {
                UseActiveItem();
                // Using the item may end the player, so the loop must not go on to the next pad.
                if (!alive()) return;
            }
        }
    }
}

// The result tells whether the step ends, not whether a shot was fired: true also comes back when
// firing is barred by a pause, an introduction, a transition or the item pose.
bool obj_Jugador::keyboard_fire() {
    // 1.
    if (paused() || in_boss_intro() || exists(obj::fx_Transition_In) || timer_running(kAlarmPose))
        return true;
    // 2.
    if (exists(obj::fx_Transition_Room) || timer_running(kAlarmCooldown)) return false;
    if (eng::os_type() == eng::OsType::Android) return false;
    FireDir held;
    // Only one held key counts, tried in the order up, down, left, right.
    if (key(tecla_Disparo_Arriba))
        held = FireDir::Up;
    else if (key(tecla_Disparo_Abajo))
        held = FireDir::Down;
    else if (key(tecla_Disparo_Izquierda))
        held = FireDir::Left;
    else if (key(tecla_Disparo_Derecha))
        held = FireDir::Right;
    else
        return false;
    FireDir main = held;
    // Item 93 draws the main shot's direction at random from all four. The held direction is kept
    // apart, so the extra shots below still follow the key.
    if (cached(93)) main = FireDir(int(eng::irandom(3)));
    fire(main);
    if (!alive()) return true;
    if (cached(7) || (player_has_pet(63) && chance(10))) fire(opposite(held));
    if (cached(33)) {
        // Item 33 adds the three directions other than the held one.
        switch (held) {
            case FireDir::Up:
                fire_all({FireDir::Down, FireDir::Right, FireDir::Left});
                break;
            case FireDir::Down:
                fire_all({FireDir::Up, FireDir::Right, FireDir::Left});
                break;
            case FireDir::Left:
                fire_all({FireDir::Up, FireDir::Down, FireDir::Right});
                break;
            case FireDir::Right:
                fire_all({FireDir::Up, FireDir::Left, FireDir::Down});
                break;
        }
    }
    // A frame with a shot ends here, so the death test waits until a frame without one.
    return true;
}

// HP is raised to 0 first, so a hit larger than what was left does not leave it negative. A spare
// life is looked at before the chance of pet 89, which is rolled only when no life is left.
void obj_Jugador::death_test() {
    if (HP < 0) HP = 0;
    if (!dead()) return;
    if (Lives > 0 || (player_has_pet(89) && chance(10))) {
        revive();
        return;
    }
    eng::instance_destroy(this);
}

void obj_Jugador::revive() {
    Lives -= 1;
    // Four puffs of smoke scattered up to 8 pixels from the player, each with a random look and
    // speed; a fifth sits on the player itself.
    for (int k = 0; k < 4; ++k) {
        int spr = eng::choose({spr::sprFxSmoke, spr::sprFxSmoke2});
        double ex = x + eng::random_range(-8, 8), ey = y + eng::random_range(-8, 8);
        create_effect(*this, ex, ey, spr, eng::random_range(0.1, 0.4));
    }
    create_effect(*this, x, y, spr::sprFxSmoke, 0.4);
    HP = HP_Max;
    eng::audio_play_sound(snd::snd_Lazaro, 0, false);
    // Two seconds at 60 frames a second, so that whatever dealt the last blow does not strike
    // again at once.
    alarm[kAlarmInvulnerable] = 120;
    if (!eng::truthy(check_character_unlocked(5, MARK_UNLOCKED))) unlock_character(5);
}

}  // namespace game
