/*
 * Runs a door as a small state machine whose state is the frame in image_index. door_setup gives
 * the door its side and first frame; from then on step calls tick every 60 frames, which does
 * nothing until Activada is set, then decides the lock, opens the door if nothing forbids it and
 * derives solid from the frame. The opening and shutting functions and explosions may also change
 * the frame between ticks, and the next tick works from what they left. Walking into a door that
 * is not solid moves the player to the neighbouring cell.
 */
#include "dungeon/obj_Puerta.hpp"

#include <algorithm>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/map_catalogue.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/frontend_fields.hpp"
#include "player/control_UI.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_damage_collisions.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

constexpr double kSquash = 1.3;
constexpr double kSquashReturn = 0.07;
constexpr double kLockedFeedbackFrames = 120;
constexpr double kTouchGap = 2;  // the player stands "against" a door closer than this
constexpr double kSparkleChance = 2;
constexpr double kSparkleReach = 10;
constexpr double kTrapTop = 13;
constexpr double kTrapHold = 60, kTrapRest = 180;
constexpr double kItemShopDoor = 317, kItemTreasureDoor = 318, kItemNonSecretRooms = 342, kItemBombKeys = 327;
constexpr double kPetClockslime = 67;
constexpr double kClockslimeChance = 25;
constexpr int kDoorFrameUnder = 4;  // the frame of sprDoor drawn under every door

bool any_enemy() {
    return eng::instance_exists(obj::parent_Enemigo);
}

bool in_room(std::initializer_list<int> rooms) {
    int r = eng::room();
    return std::find(rooms.begin(), rooms.end(), r) != rooms.end();
}

// Stopping the sound first keeps several doors that open on the same frame from stacking it.
void restart_sound(int snd) {
    eng::audio_stop_sound(snd);
    eng::audio_play_sound(snd, 0, false);
}

int map_look(double type, int field) {
    return int(get_map(type, field).num());
}

int boss_look() {
    return map_look(global.Mapa_Tipo, MAP_PUERTA_JEFE);
}

}  // namespace

void obj_Puerta::create() {
    double type = global.Mapa_Tipo;
    // The room overrides the floor type for the door's look only; global.Mapa_Tipo itself stays as
    // it is.
    if (in_room({rm::room_Tesoro, rm::room_Tesoro_Mimic})) type = 7;
    if (in_room({rm::room_HealthShop})) type = 2;
    if (in_room({rm::room_Bosskey})) type = 8;
    sprite_index = map_look(type, MAP_PUERTA);
    image_index = DOOR_FRAME_BLANK;
    // Solid from the start, as every piece that blocks the way: the first tick may already unlock it.
    solid = true;
    islocked = -1;
    secretroom = 0;
    // Starting at the limit makes the very first step run a tick, as 60 + 1 is already past 60.
    checker = checker_max = 60;
    xscale = yscale = 1;
    trapType = trapActive = spikes = 0;
    spike_dir = 1;
}

// DoorSetup.
void obj_Puerta::userEvent(int n) {
    if (n != 0) return;
    if (eng::eq(check_room_exists(Direccion), 0)) {
        // A side without a room is a wall segment; it would be a spike trap with a chance of 0 percent.
        trapType = chance(0) ? 1 : 0;
        image_index = eng::truthy(trapType) ? DOOR_CLOSED : DOOR_WALL;
    } else {
        image_index = DOOR_CLOSED;
        trapType = 0;
    }
    // The door's own cell counts too, so the doors inside the boss cell wear the boss look as
    // well.
    if (eng::eq(check_room(Direccion), CELL_BOSS) || eng::eq(check_room("centro"), CELL_BOSS))
        sprite_index = boss_look();
}

void obj_Puerta::step() {
    checker += 1;
    if (checker < checker_max) return;
    checker = 0;
    tick();
}

void obj_Puerta::tick() {
    // The counter was already reset, so a tick that finds the door inactive is used up and the
    // next one comes 60 frames later.
    if (eng::eq(Activada, 0)) return;
    const double N = check_room(Direccion);
    const bool E = eng::eq(check_room_exists(Direccion), 1);
    const double C = check_room("centro");
    auto frame_is = [&](double f) { return eng::eq(image_index, f); };

    // The arenas keep their doors shut (the rush room until its reward chest stands, the boss arenas while
    // an enemy lives).
    bool shut_arena = in_room({rm::room_Jefe_Murkmaw, rm::room_Jefe_BasementParty, rm::room_Jefe_Mimic}) ||
                      (in_room({rm::room_Rush}) && !eng::instance_exists(obj::obj_Cofre_General) &&
                       eng::instance_exists(obj::control_RushRoom));
    bool fought_arena = in_room({rm::room_Jefe, rm::room_Jefe_Amarillo}) && any_enemy();
    if (shut_arena || fought_arena) {
        // Wall segments keep their frame. The return below skips the rest of the tick, so no lock
        // is decided and no door opens while the arena is shut.
        if (frame_is(DOOR_FRAME_BLANK) || frame_is(DOOR_OPEN)) image_index = DOOR_CLOSED;
        solid = true;
        return;
    }
    if (in_room({rm::room_Tip, rm::room_Jefe_Mimic}) && frame_is(DOOR_WALL)) visible = false;

    // The key-saving items act on a door already decided as locked, so from the second tick on.
    if (eng::eq(islocked, 1) && eng::eq(N, CELL_SHOP) && player_has_item(kItemShopDoor)) islocked = 0;
    if (eng::eq(islocked, 1) && eng::eq(N, CELL_TREASURE) && player_has_item(kItemTreasureDoor)) islocked = 0;
    if (eng::eq(secretroom, 1) && player_has_item(kItemNonSecretRooms)) {
        solid = false;
        image_index = DOOR_SECRET_OPEN;
    }
    if (eng::eq(islocked, -1)) {
        // Only the cell beyond the door decides: the way into a shop locks, the way out of it into
        // a plain room does not.
        bool locks = eng::eq(N, CELL_BOSS) || eng::eq(N, CELL_TREASURE) || eng::eq(N, CELL_SHOP) ||
                     eng::eq(N, CELL_TREASURE_REFUND) || eng::eq(N, CELL_HEALTH_SHOP);
        islocked = locks ? 1 : 0;
    }
    // A neighbour already visited asks for no key, which also keeps the way back into a paid room
    // free.
    if (eng::eq(check_room_visited(Direccion), 1)) islocked = 0;

    // Touch is tested only on a tick, so the player may have to stand against the door for up to
    // 60 frames. An unlock here takes effect in the same tick, since the opening test comes below.
    if (solid && !any_enemy() && !eng::instance_exists(obj::objBosskeySpawner) && eng::eq(islocked, 1)) {
        const obj_Jugador* p = player();
        if (p && distance_to_instance(*p) < kTouchGap) unlock_by_touch(N);
    }

    if (E && (eng::eq(N, CELL_SECRET) || eng::eq(C, CELL_SECRET))) {
        secretroom = 1;
        // From inside the secret room, or once it has been visited, the passage stands open;
        // otherwise the door stays solid until an explosion or the item above opens it.
        if (eng::eq(C, CELL_SECRET) || eng::eq(check_room_visited(Direccion), 1)) {
            image_index = DOOR_SECRET_OPEN;
            solid = false;
        }
    }

    // Frame 7 must count as closed: special_look gives it to an unlocked door that is still solid,
    // which could otherwise never open after the fight.
    bool closed = frame_is(DOOR_CLOSED) || frame_is(DOOR_CLOSED_UNLOCKED);
    bool may_open = closed && eng::eq(islocked, 0) && eng::eq(secretroom, 0) && !any_enemy() &&
                    !eng::instance_exists(obj::objBosskeySpawner);
    // The challenge door opens as soon as its slime exists, without regard to living enemies or
    // the lock.
    bool challenge_open = in_room({rm::room_Challenge}) && frame_is(DOOR_CLOSED) &&
                          eng::instance_exists(obj::obj_ChallengeSlime);
    if (may_open || challenge_open) open_now(!eng::instance_exists(obj::fxTransition2));

    // Passability follows from the frame alone, so every change of frame meant to count in this
    // tick has to come before this line. A door opened since the last tick becomes passable here.
    solid = !(frame_is(DOOR_FRAME_BLANK) || frame_is(DOOR_OPEN) ||
              (frame_is(DOOR_SECRET_OPEN) && eng::eq(secretroom, 1)));
    if (eng::eq(secretroom, 1)) image_index = solid ? DOOR_WALL : DOOR_SECRET_OPEN;

    static const std::pair<double, int> kLooks[] = {
        {CELL_MINIBOSS, spr::sprMinibossRoom},
        {CELL_TREASURE, spr::sprTreasureRoomDoor},
        {CELL_TREASURE_REFUND, spr::sprTreasureRoomDoor},
        {CELL_SHOP, spr::sprShopRoomDoor},
        {CELL_HEALTH_SHOP, spr::sprHealthShopRoomDoor},
    };
    // There is no break, so the last matching entry wins: between a miniboss cell and a shop the
    // door shows the shop look. The boss look below overrides them all.
    for (const auto& [code, look] : kLooks)
        if (E && (eng::eq(N, code) || eng::eq(C, code))) special_look(look);

    if (eng::eq(N, CELL_BOSS) || eng::eq(C, CELL_BOSS)) sprite_index = boss_look();
    if (eng::truthy(trapActive)) trap_tick();
}

// Boss doors test the boss key and take nothing; other locked doors cost one ordinary key. Without
// the right key the matching HUD icon shakes on each tick of contact, while the sounds are held
// back by an alarm.
void obj_Puerta::unlock_by_touch(double neighbour) {
    obj_Jugador* p = player();
    if (eng::eq(neighbour, CELL_BOSS)) {
        if (p && eng::eq(p->bosskey, 1)) {
            // The boss key stays with the player until the floor is left.
            eng::audio_play_sound(snd::sndDoorUnlock, 0, false);
            islocked = 0;
        } else {
            hud_shake_boss_key_icon();
            locked_feedback();
        }
        return;
    }
    if (p && p->keys >= 1) {
        p->keys -= 1;
        // At least one key is needed even where it is given back: with 1 key the count goes 1, 0,
        // 1, and a lucky Clockslime roll makes it 2.
        if (eng::eq(neighbour, CELL_TREASURE_REFUND)) p->keys += 1;
        if (player_has_pet(kPetClockslime) && chance(kClockslimeChance)) p->keys += 1;
        eng::audio_play_sound(snd::sndDoorUnlock, 0, false);
        islocked = 0;
        return;
    }
    hud_shake_key_counter();
    locked_feedback();
}

void obj_Puerta::locked_feedback() {
    // The alarm of 120 frames spans two ticks, so leaning on a locked door does not repeat the
    // sounds every time.
    if (alarm[kLockedFeedbackAlarm] > 0) return;
    eng::audio_play_sound(snd::snd_Error, 0, false);
    eng::audio_play_sound(snd::sndDoorLocked, 0, false);
    alarm[kLockedFeedbackAlarm] = kLockedFeedbackFrames;
}

void obj_Puerta::special_look(int look) {
    sprite_index = look;
    if (chance(kSparkleChance)) sparkle();
    // This reads solid, so tick must derive it first. A solid door shows frame 1 while locked and
    // 7 once unlocked; a passable one shows frame 2.
    image_index = solid ? DOOR_CLOSED : DOOR_OPEN;
    if (eng::eq(image_index, DOOR_CLOSED) && eng::eq(islocked, 0)) image_index = DOOR_CLOSED_UNLOCKED;
}

void obj_Puerta::sparkle() {
    double px = x + eng::random_range(-kSparkleReach, kSparkleReach);
    double py = y + eng::random_range(-kSparkleReach, kSparkleReach);
    double speed = 0.05 + eng::random(0.2);
    fx_Sprite* e = create_effect(*this, px, py, spr::sprDoorSparkle, speed);
    // The drift is rolled before the null test, so the number of random draws does not depend on
    // whether the effect was made.
    double drift = 0.1 + eng::random(1);
    if (!e) return;
    // The sparkle drifts outward, away from the room; up is negative y.
    if (Direccion == "arriba") e->vspeed = -drift;
    if (Direccion == "abajo") e->vspeed = drift;
    if (Direccion == "izquierda") e->hspeed = -drift;
    if (Direccion == "derecha") e->hspeed = drift;
}

// Moves the trap one step per call: spikes count up to 13, wait for the hold alarm, then count
// down. Falling below 0 ends the run and starts the rest alarm, during which onPlayer cannot set
// it off again. It comes last in tick, so its solid replaces the one derived from the frame.
void obj_Puerta::trap_tick() {
    if (eng::eq(spike_dir, 1)) {
        spikes += 1;
        solid = true;
        if (spikes >= kTrapTop) {
            spike_dir = -1;
            alarm[kTrapAlarm] = kTrapHold;
        }
    } else if (alarm[kTrapAlarm] <= 0) {
        spikes -= 1;
        solid = false;
        if (spikes < 0) {
            spikes = 0;
            trapActive = 0;
            spike_dir = 1;
            alarm[kTrapAlarm] = kTrapRest;
        }
    }
}

void obj_Puerta::endStep() {
    // From 1.3 in steps of 0.07 the squash fades within about five frames.
    xscale = approach(xscale, 1, kSquashReturn);
    yscale = approach(yscale, 1, kSquashReturn);
}

void obj_Puerta::draw() {
    if (eng::eq(image_index, DOOR_WALL) && in_room({rm::room_Tip, rm::room_Jefe_Mimic})) return;
    eng::draw_sprite_ext(spr::sprDoor, kDoorFrameUnder, x, y, image_xscale, image_yscale, image_angle,
                         image_blend, image_alpha);
    eng::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale * xscale, image_yscale * yscale,
                         image_angle, image_blend, image_alpha);
    if (eng::truthy(trapActive))
        eng::draw_sprite_ext(spr::sprDoorSpikes, spikes, x, y, image_xscale * xscale, image_yscale * yscale,
                             image_angle, image_blend, image_alpha);
}

// Leaves solid untouched, so onPlayer still refuses the passage until a tick has seen the open
// frame.
void obj_Puerta::open_now(bool squash) {
    if (squash) xscale = yscale = kSquash;
    image_index = DOOR_OPEN;
    restart_sound(snd::snd_Puerta_Abrir);
}

void obj_Puerta::onPlayer(eng::Instance& player) {
    // A trapped side has no room beyond it, so this branch returns in every case and never reaches
    // the room change.
    if (eng::truthy(trapType)) {
        if (!eng::truthy(trapActive) && alarm[kTrapAlarm] <= 0) {
            trapActive = 1;
            spike_dir = 1;
            if (auto* j = dynamic_cast<obj_Jugador*>(&player)) player_hazard_hit(*j, obj::obj_Pinchos, *this);
            eng::audio_play_sound(snd::snd_Armario, 0, false);
        }
        return;
    }
    if (solid) return;
    double i = global.Posicion_i, j = global.Posicion_j;
    // Posicion_i is the column and Posicion_j the row, which grows downward: from (2, 2), "arriba"
    // leads to (2, 1).
    if (Direccion == "arriba") goto_room(i, j - 1);
    if (Direccion == "abajo") goto_room(i, j + 1);
    if (Direccion == "izquierda") goto_room(i - 1, j);
    if (Direccion == "derecha") goto_room(i + 1, j);
}

void obj_Puerta::onExplosion(eng::Instance&) {
    if (eng::eq(secretroom, 1)) {
        solid = false;
        image_index = DOOR_SECRET_OPEN;
    }
    // An undecided lock (-1) passes as well. Enemies are not tested, so a blast opens a plain
    // closed door in the middle of a fight, and a locked one only with the item.
    bool may = eng::neq(islocked, 1) || player_has_item(kItemBombKeys);
    if (may && eng::eq(image_index, DOOR_CLOSED)) open_now();
}

void obj_Puerta::fields(eng::Archive& a) {
    a("Direccion", Direccion)("Activada", Activada)("islocked", islocked)("secretroom", secretroom);
    a("checker", checker)("checker_max", checker_max)("xscale", xscale)("yscale", yscale);
    a("trapType", trapType)("trapActive", trapActive)("spikes", spikes)("spike_dir", spike_dir);
}

void door_setup(eng::Instance& door, const std::string& side) {
    auto* d = dynamic_cast<obj_Puerta*>(&door);
    if (!d) return;
    d->image_speed = 0;
    d->xscale = d->yscale = 1;
    d->Activada = 0;
    d->Direccion = side;
    // DoorSetup looks up the neighbour through Direccion, so the side has to be stored before this
    // call.
    d->userEvent(0);
}

void doors_shut_all() {
    eng::with(obj::obj_Puerta, [](eng::Instance& d) {
        // A secret door still hidden shows the wall frame too, so it is passed over and makes no
        // sound that would betray it.
        if (eng::eq(d.image_index, DOOR_WALL)) return;
        d.image_index = DOOR_CLOSED;
        // A door shown shut blocks at once, not only from its next tick on.
        d.solid = true;
        eng::audio_play_sound(snd::sprSpikeBlockHit, 0, false);
    });
}

void doors_open_all() {
    eng::with(obj::obj_Puerta, [](eng::Instance& d) { door_open(d); });
}

void door_open(eng::Instance& door) {
    // The lock is not consulted: a locked door in frame 1 opens too, and stays open because its
    // tick derives solid from the frame.
    if (!eng::eq(door.image_index, DOOR_CLOSED)) return;
    if (auto* d = dynamic_cast<obj_Puerta*>(&door)) {
        d->open_now();
    } else {
        door.image_index = DOOR_OPEN;
        restart_sound(snd::snd_Puerta_Abrir);
    }
}

std::string door_side(const eng::Instance& door) {
    auto* d = dynamic_cast<const obj_Puerta*>(&door);
    return d ? d->Direccion : std::string();
}

bool door_is_secret(const eng::Instance& door) {
    auto* d = dynamic_cast<const obj_Puerta*>(&door);
    return d && eng::eq(d->secretroom, 1);
}

}  // namespace game
