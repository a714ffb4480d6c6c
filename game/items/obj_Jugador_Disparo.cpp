/*
 * Carries a shot from muzzle to impact: create freezes the held items into flags, step tests
 * walls, then moves, then tests enemies and props, and draw sinks the shot once its range is
 * spent. H_SPEED and V_SPEED are the velocity these stages share, alarm 0 is the range left and
 * alarm 2 a short grace against walls. Most stages can destroy the shot, so the code after them
 * asks alive() or a returned flag before it goes on.
 */
#include "items/obj_Jugador_Disparo.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/control_Multi_Camara.hpp"
#include "core/create_if_known.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/bullet_hit.hpp"
#include "items/bullet_hit_enemy.hpp"
#include "loot/create_bomb.hpp"
#include "loot/objBomb.hpp"
#include "player/controlador_Disparo.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/obj_Bloqueador.hpp"
#include "rooms/obj_MusicalBlock.hpp"
#include "rooms/switch_block.hpp"

namespace game {

using eng::eq;

namespace {

bool paused() {
    return eng::truthy(global.Pausado);
}
bool exists(eng::ObjIndex t) {
    return eng::instance_number(t) > 0;
}
bool sticks_exist() {
    return exists(obj::controlador_Movimiento) && exists(obj::controlador_Disparo);
}
bool on(double flag) {
    return eng::truthy(flag);
}

// Runs the tests of `f` with another collision shape, then puts the shot's own back.
template <class F>
void with_mask(eng::Instance& self, int mask, double xs, double ys, F&& f) {
    // Contact tests read the mask and scale from the instance itself, so they are swapped for the
    // length of the call. The callback may destroy the shot, in which case nothing is put back.
    int m = self.mask_index;
    double sx = self.image_xscale, sy = self.image_yscale;
    self.mask_index = mask;
    self.image_xscale = xs;
    self.image_yscale = ys;
    f();
    if (self.alive()) {
        self.mask_index = m;
        self.image_xscale = sx;
        self.image_yscale = sy;
    }
}

}  // namespace

void obj_Jugador_Disparo::create() {
    sprite_index = spr::sprBullet;
    mask_index = spr::sprBullet;
    // 1.
    if (!player()) {
        eng::instance_destroy(this);
        return;
    }
    // 2. The muzzle.
    create_effect(*this, x, y, spr::sprMuzzleFlash, 0.5);
    // The second flash sits 2 px higher, and its depth is lowered by 7 so that it draws in front
    // of its surroundings.
    if (eng::Instance* e = create_effect(*this, x, y - 2, spr::sprMuzzleFlash, 0.5)) e->depth -= 7;
    // 3. At most 35 standard shots: the oldest makes room.
    if (eng::instance_number(obj::obj_Jugador_Disparo) > kMaxShots)
        if (eng::Instance* oldest = eng::instance_find(obj::obj_Jugador_Disparo, 0))
            eng::instance_destroy(oldest);
    // 4.
    Altura = 16;
    // Used only with item 21: two wall contacts turn the shot round and the third ends it.
    Rebotes = 2;
    Sustain_Time = 60;
    Delay_Antes_De_Caer = 30;
    Direccion_Relativa = -1;
    shadow_size = 4;
    Angulo = 0;
    boneAngle = 0;
    H_SPEED = V_SPEED = 0;
    // The flags are fixed here, so an item gained or lost while the shot is in the air does not
    // change its flight.
    auto copy = [](double id) { return player_has_item(id) ? 1.0 : 0.0; };
    player_item_21 = copy(21);
    player_item_30 = copy(30);
    player_item_42 = copy(42);
    player_item_53 = copy(53);
    player_item_84 = copy(84);
    player_item_86 = copy(86);
    player_item_87 = copy(87);
    player_item_91 = copy(91);
    player_item_116 = copy(116);
    player_item_119 = copy(119);
    player_item_151 = copy(151);
    player_item_157 = copy(157);
    player_item_202 = copy(202);
    player_item_226 = copy(226);
    player_item_306 = copy(306);
    player_item_311 = copy(311);
    player_item_322 = copy(322);
    player_item_323 = copy(323);
    player_item_329 = copy(329);
    player_item_336 = copy(336);
    // Thirty frames of level flight before draw() starts the sinking. Alarm 2 keeps a shot made
    // against a wall from being stopped by it at once.
    alarm[0] = 30;
    alarm[2] = 1;
    // 5.
    if (!snapshot()) return;
    // 6.
    targetListBased = 1;
    destroyable = 1;
    // Comes after snapshot() so that the height follows whatever width scale the shot has by then.
    image_yscale = double(image_xscale);
    // 7.
    if (eq(global.characterSelected, 5)) sprite_index = spr::sprBulletPulse;
    // This test comes last, so the bone wins over the pulse sprite when both apply. Only the
    // sprite changes: walls are still tested with the bullet mask, enemies with the new shape.
    if (eq(global.characterSelected, 12) || player_has_item(333)) sprite_index = spr::sprBone;
    // 8. Autoaim: the shot starts on the nearest enemy.
    if (player_has_item(503))
        if (eng::Instance* e = eng::instance_nearest(x, y, obj::parent_Enemigo)) {
            // The muzzle flashes have been made already, so they stay at the firing point while
            // the shot jumps.
            x = double(e->x);
            y = double(e->y);
        }
    // 9. Glitch: the shot trades looks with every enemy in turn.
    if (player_has_item(307))
        eng::with(obj::parent_Enemigo, [&](eng::Instance& e) {
            // The looks move along a chain rather than pairwise: with a shot S and enemies A and
            // B, A takes S's sprite, B takes A's, and the shot ends up with B's.
            int mine = sprite_index;
            sprite_index = int(e.sprite_index);
            e.sprite_index = mine;
        });
}

// The order matters: contacts with walls and bombs are judged where the last step left the shot,
// enemies and props where the flight has just put it.
void obj_Jugador_Disparo::step() {
    // 1. Paused: frozen, its timers held.
    if (paused()) {
        // One is added to offset the countdown, so a range of 12 is still 12 when play resumes.
        // Idle timers are skipped, or they would start to run.
        for (int a = 0; a <= 10; ++a)
            if (alarm[size_t(a)] > 0) alarm[size_t(a)] += 1;
        if (!player()) eng::instance_destroy(this);
        return;
    }
    // 2.
    if (!player()) {
        eng::instance_destroy(this);
        return;
    }
    if (!walls_and_bombs()) return;  // 3
    if (sticks_exist()) {
        flight();  // 4
        if (!alive()) return;
        // 5. One enemy per frame, by the drawn shape.
        eng::Instance* hit = nullptr;
        // A mask of -1 falls back to the current sprite, so a grown or reshaped shot reaches as
        // far as it looks. The hit is handled after the swap, when the shot has its own mask
        // again.
        with_mask(*this, -1, image_xscale, image_yscale,
                  [&] { hit = instance_place(x, y, obj::parent_Enemigo); });
        if (hit) bullet_hit_enemy(*this, *hit);
        if (!alive()) return;
    }
    props();  // 6
}

// Handles at most one bomb, one fireball and one solid per step, in that order, and the first that
// ends the shot skips the rest. The lambda can only return from itself, so `gone` carries the
// result out to step().
bool obj_Jugador_Disparo::walls_and_bombs() {
    bool gone = false;
    // Scale 1 keeps walls from catching the outer part of a swollen shot: one grown to scale 3
    // still passes any gap a fresh bullet would.
    with_mask(*this, mask_index, 1, 1, [&] {
        // A bomb is kicked away and the shot ends.
        if (eng::Instance* bomb = instance_place(x, y, obj::objBomb)) {
            // The bomb leaves along the line from the shot's previous position to the bomb. Screen
            // y grows downward, hence the minus: at 0 degrees it gets (2, 0), at 90 degrees (0,
            // -2), which is upward.
            double d = eng::point_direction(xprevious, yprevious, bomb->x, bomb->y);
            if (auto* b = dynamic_cast<objBomb*>(bomb)) {
                b->hSpeed = 2 * eng::dcos(d);
                b->vSpeed = -2 * eng::dsin(d);
            }
            eng::instance_destroy(this);
            gone = true;
            return;
        }
        if (on(player_item_322))
            if (eng::Instance* f = instance_place(x, y, obj::obj_MageSkeleton_Fireball)) {
                eng::instance_destroy(f);
                eng::instance_destroy(this);
                gone = true;
                return;
            }
        eng::Instance* P = instance_place(x, y, obj::parent_Solid);
        if (!P) return;
        auto* block = dynamic_cast<obj_Bloqueador*>(P);
        if (P->is(obj::obj_Bloqueador) && block && on(block->Spawnable) && global.Mapa_Tipo >= 7)
            P->sprite_index = spr::sprBlockMonsterAppears;
        if (P->is(obj::obj_MusicalBlock))
            if (auto* m = dynamic_cast<obj_MusicalBlock*>(P)) musical_block_strike(*m);
        if (P->is(obj::obj_Rocas) && player_has_pet(50) && chance(5)) {
            // A broken rock is dropped from P, so the wall rules below do not apply and the shot
            // flies on.
            eng::instance_destroy(P);
            if (!P->alive()) P = nullptr;
        }
        // The ring and spark give a secret door away; the shot then still meets the wall rules
        // like at any other door.
        if (P && P->is(obj::obj_Puerta) && door_is_secret(*P)) {
            eng::audio_play_sound(snd::snd_RingArmor, 0, false);
            create_effect(*this, x, y, spr::sprFxHit, 0.5);
        }
        // Water and void also match parent_Solid, so they have to be let through before the wall
        // rule.
        if (!P || P->is(obj::obj_Agua) || P->is(obj::obj_Void)) return;
        // A door stops the shot even while it is not solid; any other non-solid match is ignored.
        // While alarm 2 runs nothing here stops or turns the shot.
        if (!(P->solid || P->is(obj::obj_Puerta)) || alarm[2] > 0) return;
        // Bouncing is decided before ghosting: with item 21 the shot rebounds even if item 119 or
        // GhostBullet would have let it through.
        if (!on(player_item_21)) {
            if (on(player_item_119) || on(GhostBullet)) return;
            if (on(player_item_151)) pull_enemies();
            eng::instance_destroy(this);
            gone = true;
            return;
        }
        // Starting from 2, the first contact leaves 1, the second 0, and the third finds 0 and
        // ends the shot. There is no return, so that last contact still reaches the pull below.
        if (Rebotes <= 0) {
            eng::instance_destroy(this);
            gone = true;
        }
        Rebotes -= 1;
        // The wall's side is not looked up; the larger speed component is taken as the one that
        // ran into it. A shot at (4, 1) leaves at (-4, 1).
        if (std::fabs(H_SPEED) > std::fabs(V_SPEED))
            H_SPEED = -H_SPEED;
        else if (std::fabs(V_SPEED) > std::fabs(H_SPEED))
            V_SPEED = -V_SPEED;
        if (player_has_item(151)) pull_enemies();
    });
    return !gone && alive();
}

// Sets each affected enemy moving at speed 2 toward the shot's position at this moment, replacing
// its current motion. Types directly under parent_Jefe are left alone, as are two named types.
void obj_Jugador_Disparo::pull_enemies() {
    const eng::Registry& reg = eng::world().registry();
    eng::with(obj::parent_Enemigo, [&](eng::Instance& e) {
        if (reg.parent_of(e.object_index) == obj::parent_Jefe) return;
        if (e.is(obj::obj_Conejo) || e.is(obj::obj_StompSlime)) return;
        e.motion_set(eng::point_direction(e.x, e.y, x, y), 2);
    });
}

// Needs a living player, which step() has checked: p is read below without a test. Holding is
// settled before the motion because Sustain decides whether the shot moves at all. Every early
// return here follows a destroy, so the caller must ask alive().
void obj_Jugador_Disparo::flight() {
    obj_Jugador* p = player();
    // 1. Sticky bullets: two shots that meet become one bigger shot.
    if (on(player_item_311)) {
        auto* other =
            eng::as<obj_Jugador_Disparo>(eng::instance_nearest_notme(*this, x, y, obj::obj_Jugador_Disparo));
        // Both shots grow by a fifth and gain a point before one is dropped, so the survivor
        // already carries the bonus. The higher mergeDamage survives and a tie removes this shot:
        // 0 and 0 become 1 and 1 and the other stays; a fresh shot meeting it makes 1 against 2,
        // and the other stays again at scale 1.44.
        if (other && distance_to_instance(*other) < 4) {
            image_xscale = image_xscale * 1.2;
            image_yscale = image_yscale * 1.2;
            other->image_xscale = other->image_xscale * 1.2;
            other->image_yscale = other->image_yscale * 1.2;
            mergeDamage += 1;
            other->mergeDamage += 1;
            if (other->mergeDamage >= mergeDamage) {
                eng::instance_destroy(this);
                return;
            }
            eng::instance_destroy(other);
        }
    }
    // 2, 3.
    if (on(player_item_336)) {
        // Forty steps add 1 to the scale.
        image_xscale = image_xscale + 0.025;
        image_yscale = image_yscale + 0.025;
    }
    if (on(player_item_157)) {
        // The counter runs through 0 to 20, a cycle of 21 steps. The motion below needs it under
        // 10, so the shot moves for 10 steps and stands for 11.
        SemiFlash += 1;
        if (SemiFlash > 20) SemiFlash = 0;
    }
    // 4, 5. Held fire holds the shot in the air, 60 frames in all.
    Sustain = 0;
    if (on(player_item_42)) {
        controlador_Disparo* fs = controlador_Disparo::get();
        // A non-zero A on the fire stick or any one of the four fire keys counts as held.
        bool held = (fs && eng::neq(fs->A, 0)) || eng::keyboard_check(int(p->tecla_Disparo_Arriba)) ||
                    eng::keyboard_check(int(p->tecla_Disparo_Abajo)) ||
                    eng::keyboard_check(int(p->tecla_Disparo_Izquierda)) ||
                    eng::keyboard_check(int(p->tecla_Disparo_Derecha));
        Sustain = held ? 1 : 0;
    }
    if (eq(Sustain, 1)) {
        // Nothing in the flight refills this count, so separate presses draw on the same 60 steps.
        // Once it is used up, Sustain falls back to 0 even while fire is held, and the shot moves
        // again.
        Sustain_Time -= 1;
        if (alarm[0] > 0) alarm[0] += 1;
        if (Sustain_Time <= 0) Sustain = 0;
    }
    // 6. The boomerang never sinks.
    if (on(player_item_116) && alarm[0] > 0) alarm[0] += 1;
    // 7. Motion.
    double px = x, py = y;
    if (eq(Sustain, 0) && SemiFlash < 10) {
        bool enemies = exists(obj::parent_Enemigo);
        if (on(player_item_84) && enemies)
            if (eng::Instance* e = eng::instance_nearest(x, y, obj::parent_Enemigo)) {
                // This pull of 2 px comes on top of the shot's own motion below and leaves H_SPEED
                // and V_SPEED as they are.
                double d = eng::point_direction(x, y, e->x, e->y);
                image_angle = d;
                x = x + eng::lengthdir_x(2, d);
                y = y + eng::lengthdir_y(2, d);
            }
        // Grows only in steps where the shot moves, by 1 for every 40 of them.
        if (on(player_item_91)) Windforce_Fuerza += 0.025;
        if (on(player_item_116)) {
            // The four values stand for shots fired up, right, down and left, in that order; any
            // other value, such as the -1 set at creation, gives no return. The shot is back when
            // it moves against its firing direction and has passed its start.
            int dir = int(Direccion_Relativa);
            bool back = (dir == 0 && V_SPEED > 0 && y > ystart) || (dir == 1 && H_SPEED < 0 && x < xstart) ||
                        (dir == 2 && V_SPEED < 0 && y < ystart) || (dir == 3 && H_SPEED > 0 && x > xstart);
            if (back) {
                eng::instance_destroy(this);
                return;
            }
            // A steady pull against the firing direction: a shot going right at 4 loses 0.05 a
            // step, stops after 80 steps and then comes back.
            if (dir == 0) V_SPEED += 0.05;
            if (dir == 1) H_SPEED -= 0.05;
            if (dir == 2) V_SPEED -= 0.05;
            if (dir == 3) H_SPEED += 0.05;
        }
        // Doubles the distance covered, not the stored speed, so bounces and the boomerang's turn
        // work on the same values with or without item 87.
        double L = on(player_item_87) ? 2 : 1;
        // Homing comes first, then the circling of item 30, then straight flight; without enemies
        // the first two drop out.
        eng::Instance* target =
            enemies && eq(Homing, 1) ? eng::instance_nearest(x, y, obj::parent_Enemigo) : nullptr;
        if (target) {
            double d = eng::point_direction(x, y, target->x, target->y);
            image_angle = d;
            // The larger component becomes the full step: a speed of (3, 1) with L at 2 moves 6 px
            // straight at the target.
            double step = eng::max(std::fabs(V_SPEED) * L, std::fabs(H_SPEED) * L);
            x = x + eng::lengthdir_x(step, d);
            y = y + eng::lengthdir_y(step, d);
        } else if (enemies && on(player_item_30)) {
            // The angle turns 2 degrees a step, so 180 steps make a round. Each axis is scaled by
            // its own speed, so a purely horizontal shot swings along its line: full speed at 0,
            // none at 90, full speed backward at 180.
            Angulo += 2;
            if (Angulo >= 360) Angulo -= 360;
            x = x + eng::dcos(Angulo) * H_SPEED * L;
            y = y + eng::dsin(Angulo) * V_SPEED * L;
        } else {
            x = x + H_SPEED * L;
            y = y + V_SPEED * L;
        }
    }
    // 8. Pulse ammo stands and swells.
    if (on(player_item_86)) {
        // Repeated every step, so the pulse look wins over a sprite set elsewhere. Restoring the
        // saved position undoes all of the motion above, homing included, while the speeds stay
        // stored.
        sprite_index = spr::sprBulletPulse;
        x = px;
        y = py;
        // From scale 1 it takes about 30 steps to reach 4.
        if (image_xscale < 4) {
            image_xscale = image_xscale + 0.1;
            image_yscale = image_yscale + 0.1;
        }
    }
    // 9. Remote control: the shot follows the player's own move.
    if (on(player_item_306)) {
        // Outside the motion block, so the player's movement carries even a held or pulse shot
        // along.
        x = x + p->Velocidad_H;
        y = y + p->Velocidad_V;
    }
    // 10. Pulse wave.
    if (on(player_item_329)) {
        sprite_index = spr::sprPulseWave;
        // The wave stands still and eases toward a scale that swings around 3. Sustain was cleared
        // at the top of this step, so it is set to 1 again here; that is what keeps draw() from
        // sinking the wave.
        H_SPEED = V_SPEED = 0;
        double target = 3 + wave(-0.2, 0.2, 1, 0);
        image_xscale = tween_to(image_xscale, target, 10);
        image_yscale = tween_to(image_yscale, target, 10);
        Sustain = 1;
        if (image_xscale > 4) {
            eng::instance_destroy(this);
            return;
        }
    }
    // A greater depth draws further back: at y 100 the shot has -92 and lies behind a decoy at
    // -100.
    depth = -y + 8;  // 11
}

// All contacts are collected in one mask swap and handled afterwards, because a handler may
// destroy the shot or one of the other things found. That is why both are asked alive() before
// each next one.
void obj_Jugador_Disparo::props() {
    eng::Instance* prop = nullptr;
    eng::Instance* spikes = nullptr;
    eng::Instance* door = nullptr;
    with_mask(*this, -1, image_xscale, image_yscale, [&] {
        prop = instance_place(x, y, obj::parent_Destruible);
        if (on(player_item_53)) spikes = instance_place(x, y, obj::obj_Pinchos);
        if (on(player_item_202)) door = instance_place(x, y, obj::obj_Puerta);
    });
    if (prop) bullet_hit_destructable(*this, *prop);
    if (!alive()) return;
    if (spikes && spikes->alive()) bullet_hit_spikes(*this, *spikes);
    if (!alive()) return;
    if (door && door->alive() && eq(door->image_index, 1)) game::door_open(*door);
    // Runs with the shot's own mask, and every red or blue block touched is marked, not just the
    // first.
    if (on(player_item_226)) {
        for (eng::ObjIndex t : {obj::obj_Bloqueador_Activado_Rojo, obj::obj_Bloqueador_Activado_Azul})
            for (eng::Instance* b : instance_place_list(x, y, t))
                if (auto* s = dynamic_cast<SwitchBlock*>(b)) s->pushed = 1;
    }
}

// Also decides the end of the range, so the shot's life depends on this event running and not on
// step() alone.
void obj_Jugador_Disparo::draw() {
    // 1. The sinking, once the range has run out.
    if (!paused() && alarm[0] <= 0 && Altura > 0 && eq(Sustain, 0)) {
        // From 16 down to 8 at 0.5 a frame takes 16 unpaused frames, and on the last the shot is
        // destroyed before it is drawn. Only the height drops; contact tests keep using x and y.
        Altura -= 0.5;
        if (Altura <= 8) {
            eng::instance_destroy(this);
            return;
        }
    }
    // 2. Shadow.
    double k = eng::min(1, Altura / 16);
    // The shadow shrinks with the height: 4 by 2 px half-axes at 16, about 2.1 by 1.1 at 8.5.
    // Capping k at 1 keeps a higher shot from casting a larger one.
    double hw = shadow_size * k, hh = shadow_size / 2 * k;
    eng::draw_set_colour(0);
    eng::draw_set_alpha(0.25);
    eng::draw_ellipse(x - hw, y + 5 - hh, x + hw, y + 5 + hh, false);
    eng::draw_set_alpha(1);
    eng::draw_set_colour(0xFFFFFF);
    // At full height the body is drawn 4 px above y; at 8.5 it is 3.5 px below.
    double dy = y + (16 - Altura) - 4;
    // 3. The auras.
    if (on(player_item_323))
        eng::draw_sprite_ext(spr::sprToxicAura, image_index, x, dy, 0.75, 0.75, 0,
                             eng::make_colour_rgb(255, 255, 0), 1);
    if (on(player_item_322))
        eng::draw_sprite_ext(spr::sprToxicAura, image_index, x, dy, 0.35, 0.35, 0,
                             eng::make_colour_rgb(0, 255, 255), 1);
    // 4. The body; a fire shot keeps the flame look from its next frame on.
    double angle = image_angle;
    // The spin goes into a local angle, a full turn in 24 draws, so image_angle keeps the flight
    // direction.
    if (sprite_index == spr::sprBone) {
        boneAngle += 15;
        angle += boneAngle;
    }
    if (on(Fire) && sprite_index == spr::sprFire) angle = 0;
    eng::draw_sprite_ext(sprite_index, image_index, x, dy, image_xscale, image_yscale, angle, image_blend,
                         image_alpha);
    // Set after drawing, so the first frame shows the original sprite. The enemy test uses the
    // current sprite, so it too takes the flame's shape from the next step.
    if (on(Fire)) sprite_index = spr::sprFire;
}

// Alarms 0 and 2 have no case because they are only read as counters, in draw() and in the wall
// test.
void obj_Jugador_Disparo::alarmEvent(int n) {
    switch (n) {
        case 8:  // the fire stick steers the decoy's shot
            if (controlador_Disparo* fs = controlador_Disparo::get()) {
                H_SPEED = 4 * eng::dcos(fs->A);
                V_SPEED = -4 * eng::dsin(fs->A);
            }
            break;
        case 5: {  // the orb bursts into five
            if (!player()) break;
            double a = eng::random(360);
            for (int k = 0; k < 5; ++k) {
                // Five turns of 72 degrees make 360, so the shots are evenly spread from a random
                // start: 10 gives 82, 154, 226, 298 and 370, which is 10 again.
                a += 72;
                bullet_spawn(x, y, 1, 1, a);
            }
            eng::instance_destroy(this);
            break;
        }
        case 4: {  // minishots wander
            double a = eng::random(360);
            H_SPEED = 4 * eng::dcos(a);
            V_SPEED = -4 * eng::dsin(a);
            image_angle = a;
            break;
        }
        case 3:  // geocentric: the shot turns back toward the player
            if (obj_Jugador* p = player()) {
                double g = eng::point_direction(x, y, p->x, p->y);
                // The turn keeps half of the larger component: a shot at (4, 0) heads for the
                // player's present position at 2 px a step.
                double s = eng::max(std::fabs(H_SPEED), std::fabs(V_SPEED));
                H_SPEED = eng::lengthdir_x(s / 2, g);
                V_SPEED = eng::lengthdir_y(s / 2, g);
            }
            break;
        default:
            break;
    }
}

void obj_Jugador_Disparo::outsideRoom() {
    eng::instance_destroy(this);
}

// Runs however the shot ends, including the shot cap and a merge, so the impact and item effects
// follow those too.
void obj_Jugador_Disparo::destroy() {
    // 1. The impact where the shot would be drawn next.
    double ix = x + H_SPEED, iy = y + V_SPEED + (16 - Altura) - 4;
    create_effect(*this, ix, iy, spr::sprBulletImpact, 0.5);
    create_effect(*this, ix, iy, spr::sprFxHit, 0.5);
    shake_camera(0.5, 0.5);
    eng::audio_stop_sound(snd::snd_Disparo_Hit_01);
    eng::audio_play_sound(snd::sndShotImpact, 0, false);
    // 2.
    if (!player()) return;
    // 3 to 5. What a shot leaves where it ends.
    if (player_has_item(159) && chance(10)) create_bomb(x, y);
    // These effects ask the inventory now, not the copies from creation, so an item picked up
    // during the flight counts at the impact.
    if (player_has_item(297)) create_if_known(x, y, obj::objToxicArea);
    if (player_has_item(51))
        eng::with(obj::parent_Enemigo, [&](eng::Instance& e) {
            // Enemies nearer than 32 px take 1 damage; one that does not derive from
            // parent_Enemigo only has its alarm 2 set.
            if (distance_to_instance(e) >= 32) return;
            if (auto* en = dynamic_cast<parent_Enemigo*>(&e))
                en->hurt(1, parent_Enemigo::HurtFlash::Restart, 4, -1, true);
            else
                e.alarm[2] = 4;
        });
    // 6.
    Objetivos.clear();
    parent_Bullet::destroy();
}

// The item copies are stored as well, since the flight reads them instead of the inventory.
void obj_Jugador_Disparo::fields(eng::Archive& a) {
    parent_Bullet::fields(a);
    a("Altura", Altura)("Rebotes", Rebotes)("Sustain_Time", Sustain_Time)("shadow_size", shadow_size);
    a("Angulo", Angulo)("boneAngle", boneAngle);
    a("player_item_21", player_item_21)("player_item_30", player_item_30)("player_item_42", player_item_42);
    a("player_item_53", player_item_53)("player_item_84", player_item_84)("player_item_86", player_item_86);
    a("player_item_87", player_item_87)("player_item_91", player_item_91)("player_item_116", player_item_116);
    a("player_item_119", player_item_119)("player_item_151", player_item_151)("player_item_157",
                                                                              player_item_157);
    a("player_item_202", player_item_202)("player_item_226", player_item_226)("player_item_306",
                                                                              player_item_306);
    a("player_item_311", player_item_311)("player_item_322", player_item_322)("player_item_323",
                                                                              player_item_323);
    a("player_item_329", player_item_329)("player_item_336", player_item_336);
}

}  // namespace game
