/*
 * Drives an enemy from catalogue row to corpse. The creator sets ID and fires event 15, which
 * copies the kind's numbers into the instance; until then the sprites and speed are defaults.
 * After that the end step chooses a target in Objetivo, walk() asks for a goal on the way to it,
 * and potential_step() moves the enemy there while recording last_dx, last_dy and walk_dir. The
 * facing is read from that recorded step, so it has to be chosen after the move. Health at zero
 * leads through step() to destroy(), which also takes the enemy off its dungeon cell's list.
 */
#include "enemies/enemy_type.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "core/objFloorDetail.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/way_finding.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace game {

// In these rooms target_rule() does not reset Objetivo to the player, which lets a marker picked
// by menu_room_target() last from frame to frame.
bool enemy_menu_room(int room) {
    switch (room) {
        case rm::room_Title:
        case rm::room_Modos_Juego:
        case rm::room_GameOver:
        case rm::room_Opciones:
        case rm::room_Ranking:
        case rm::room_Biblioteca:
        case rm::room_Pets:
        case rm::room_DailyRun_Mode:
        case rm::room_Endless_Mode:
            return true;
        default:
            return false;
    }
}

void EnemyType::create() {
    parent_Enemigo::create();
    ground_acc = 0.05;
    ground_frict = 0.025;
    Altura = 0;
    xscale = 1;
    yscale = 1;
    shoot_timer = 0;
    // Enemies are born hidden; the reveal shows them with their puff once the room is on screen.
    visible = false;
}

void EnemyType::userEvent(int n) {
    if (n == kSetupFromCatalogue)
        SetupFromCatalogue();
    else
        parent_Enemigo::userEvent(n);
}

// Needs ID to be set already. It also refills HP to the kind's maximum, so running it again on a
// wounded enemy would heal it.
void EnemyType::SetupFromCatalogue() {
    Summoner = get_enemy(ID, ENEMY_SUMMONER);
    Summon_Time = get_enemy(ID, ENEMY_SUMMON_TIME);
    // The first call comes after between half and all of Summon_Time: 120 gives a wait of 60 to
    // 120. The random half keeps summoners created together from acting in unison.
    alarm[ENEMY_ALARM_SUMMON] = Summon_Time / 2 + eng::random(Summon_Time / 2);
    Sonido_Muerte = get_enemy(ID, ENEMY_DEATH_SOUND);
    Sprite_Up = get_enemy(ID, ENEMY_SPRITE_UP);
    Sprite_Down = get_enemy(ID, ENEMY_SPRITE_DOWN);
    Sprite_Left = get_enemy(ID, ENEMY_SPRITE_LEFT);
    Sprite_Right = get_enemy(ID, ENEMY_SPRITE_RIGHT);
    Sprite = get_enemy(ID, ENEMY_SPRITE);
    // A kind whose own type is not in the game yet walks with its body sprite in every direction.
    if (Sprite_Down < 0) Sprite_Up = Sprite_Down = Sprite_Left = Sprite_Right = Sprite;
    sprite_index = int(Sprite_Down);
    Sprite_Die = get_enemy(ID, ENEMY_SPRITE_DIE);
    Sprite_Guts = get_enemy(ID, ENEMY_SPRITE_GUTS);
    Sprite_Die_Leftover = get_enemy(ID, ENEMY_SPRITE_LEFTOVER);
    Friccion_Entre_Entidades = get_enemy(ID, ENEMY_FRICTION);
    Color_Sangre = int(get_enemy(ID, ENEMY_BLOOD_COLOUR));
    blood_colour = Color_Sangre;
    Max_HP = get_enemy(ID, ENEMY_HP);
    HP = Max_HP;
    Fuerza = get_enemy(ID, ENEMY_DAMAGE);
    Velocidad = get_enemy(ID, ENEMY_SPEED);
}

void EnemyType::step() {
    if (HP <= 0) eng::instance_destroy(this);
}

eng::Instance* EnemyType::target() const {
    return eng::resolve(Objetivo);
}

// Later choices override earlier ones: the local player, then the remote one if strictly nearer,
// then a dummy if one exists. Objetivo holds an object index here but an instance id after
// menu_room_target(); target() resolves either.
void EnemyType::target_rule() {
    if (!enemy_menu_room(eng::room())) Objetivo = obj::obj_Jugador;
    if (network_is_online() && eng::eq(Objetivo, obj::obj_Jugador) &&
        eng::instance_exists(obj::obj_Jugador_Networking) && eng::instance_exists(obj::obj_Jugador) &&
        distance_to_object(obj::obj_Jugador_Networking) < distance_to_object(obj::obj_Jugador))
        Objetivo = obj::obj_Jugador_Networking;
    if (eng::instance_exists(obj::obj_Dummy)) Objetivo = obj::obj_Dummy;
}

// The visible flag doubles as the once-only guard. With no player present the enemy still appears,
// but without the effects and the sound.
void EnemyType::reveal() {
    if (visible) return;
    visible = true;
    if (!game::player()) return;
    for (int s : {spr::sprEnemySpawnFlash, spr::sprEnemySpawnPuff})
        if (fx_Sprite* e = create_effect(*this, x, y, s, 0.5)) e->depth = depth - 60;
    // Stopping the sound first makes a group revealed in the same frame play it once instead of
    // stacking copies.
    eng::audio_stop_sound(snd::sndEnemySpawn);
    eng::audio_play_sound(snd::sndEnemySpawn, 0, false);
}

// Keeps the current marker until the enemy is within 10 pixels of it, then draws a random one,
// which may be the same again. It stores the instance id, since an object index would not pin one
// particular marker. If there are no markers, Objetivo stays as it was.
void EnemyType::menu_room_target() {
    if (!enemy_menu_room(eng::room())) return;
    eng::Instance* t = target();
    if (t && eng::point_distance(x, y, t->x, t->y) >= 10) return;
    if (eng::Instance* m = eng::instance_random(obj::obj_Menu_Nuevo_Fake_Objetivo)) Objetivo = m->id;
}

// Brings both scales back toward 1; the 1.4 set by a summon takes about six frames to fade.
void EnemyType::squash_recovery() {
    xscale = approach(xscale, 1, 0.07);
    yscale = approach(yscale, 1, 0.07);
}

// The entity's own end step runs before the pause test, and alive() is checked straight after it
// because nothing below may act on a dead enemy. The frozen test precedes the reveal, so an enemy
// frozen while still hidden stays hidden until it thaws, though its target keeps being updated.
bool EnemyType::end_step_opening() {
    objEntity::endStep();
    if (!alive()) return false;
    if (eng::truthy(global.Pausado) || eng::instance_exists(obj::fxTransition2)) return false;
    target_rule();
    if (frozen()) {
        vx = 0;
        vy = 0;
        return false;
    }
    reveal();
    return true;
}

void EnemyType::endStep() {
    if (!end_step_opening()) return;
    menu_room_target();
    squash_recovery();
    behave();
}

void EnemyType::behave() {
    walk();
    face_last_step();
}

void EnemyType::walk() {
    eng::Instance* t = target();
    if (t && eng::eq(move_x, 0) && eng::eq(move_y, 0) && std::abs(double(hspeed)) < 2 &&
        std::abs(double(vspeed)) < 2) {
        // Straight at the target while nothing stands between; else toward a cell on the way round.
        const eng::BBox& b = t->bbox();
        // The goal finder gets the target's origin and also the centre of its box, as the two can
        // differ: a box from 10 to 26 has its centre at 18. Without a valid box the origin serves
        // for both.
        WayGoal goal = b.valid ? way_goal(*this, t->x, t->y, (b.left + b.right) / 2, (b.top + b.bottom) / 2)
                               : way_goal(*this, t->x, t->y, t->x, t->y);
        potential_step(goal.x, goal.y, Velocidad);
    } else {
        speed = 0;
    }
}

namespace {
bool blocks(const eng::Instance& o) {
    return blocks_walker(o);
}

bool walkable(const eng::Instance& self, double px, double py) {
    return self.place_free(px, py) && !self.place_meeting(px, py, obj::parent_Solid);
}

// Pushes between entities stop only at walls, so one can leave a walker standing in a prop that has the
// solid flag (a pot). The props it already stands in do not hold it, or every way out would read as shut.
bool walkable_from(const eng::Instance& self, const std::vector<eng::Instance*>& inside, double px,
                   double py) {
    // With no overlap at the start this is the plain test. Otherwise a spot is refused when it
    // touches a blocker that is not in the list, so the walker can leave the prop it stands in but
    // cannot enter another.
    if (inside.empty()) return walkable(self, px, py);
    for (eng::Instance* o : self.instance_place_list(px, py, eng::all))
        if (blocks(*o) && std::find(inside.begin(), inside.end(), o) == inside.end()) return false;
    return true;
}
}  // namespace

bool EnemyType::potential_step(double tx, double ty, double spd) {
    if (spd <= 0) return false;
    double dist = eng::point_distance(x, y, tx, ty);
    // Already on the goal: there is no direction to compute, and the heading is left alone.
    if (dist < 0.0001) return false;
    std::vector<eng::Instance*> inside;
    if (!walkable(*this, x, y))
        for (eng::Instance* o : instance_place_list(x, y, eng::all))
            if (blocks(*o)) inside.push_back(o);
    // A goal within one step is landed on exactly, which avoids overshooting and jittering around
    // it. walk_dir is not changed by this.
    if (dist <= spd && walkable_from(*this, inside, tx, ty)) {
        last_dx = tx - x;
        last_dy = ty - y;
        x = tx;
        y = ty;
        return true;
    }
    // The heading turns toward the goal by at most 30 degrees a step; from it, ways turned aside by 10
    // degrees at a time on alternate sides are tried, and the first that stays free a few pixels ahead is
    // taken. Keeping the heading makes a walker follow a wall until the goal's way is open again.
    const double goal = eng::point_direction(x, y, tx, ty);
    if (walk_dir < 0) walk_dir = goal;
    // The difference is taken the short way round the circle. With walk_dir 350 and goal 40 it is
    // 50, cut to 30, giving a heading of 380.
    double turn = eng::angle_difference(goal, walk_dir);
    if (std::abs(turn) > 30) turn = 30 * eng::sign(turn);
    const double heading = walk_dir + turn;
    // Looks three steps ahead but at least 4 pixels, so a slow walker at 0.2 still notices a wall
    // before touching it.
    const double ahead = eng::max(3 * spd, 4);
    // From a heading of 90 the order is 90, 100, 80, 110, 70 and so on to 270. At k 0 and k 18
    // both sides give the same direction, so one of them is skipped.
    for (int k = 0; k <= 18; ++k) {
        for (int side : {1, -1}) {
            if ((k == 0 || k == 18) && side < 0) continue;
            double d = heading + side * 10 * k;
            double nx = x + eng::lengthdir_x(spd, d), ny = y + eng::lengthdir_y(spd, d);
            if (!walkable_from(*this, inside, nx, ny)) continue;
            if (!walkable_from(*this, inside, x + eng::lengthdir_x(ahead, d), y + eng::lengthdir_y(ahead, d)))
                continue;
            // Wraps the angle into 0 to 360, so 380 is stored as 20. Adding 360 first matters
            // because d can be negative, and a negative walk_dir means that no heading has been
            // chosen yet.
            walk_dir = std::fmod(d + 360, 360);
            last_dx = nx - x;
            last_dy = ny - y;
            x = nx;
            y = ny;
            return true;
        }
    }
    // Boxed in: turn on the spot.
    walk_dir = std::fmod(heading + 30 + 360, 360);
    return false;
}

// y grows downward, so a positive last_dy faces down, and a tie between the axes goes to up or
// down. A blocked step leaves last_dx and last_dy alone, so the enemy keeps its facing.
void EnemyType::face_last_step() {
    double s;
    if (std::abs(last_dx) > std::abs(last_dy))
        s = last_dx > 0 ? Sprite_Right : Sprite_Left;
    else
        s = last_dy > 0 ? Sprite_Down : Sprite_Up;
    if (s >= 0) sprite_index = int(s);
}

void EnemyType::alarmEvent(int n) {
    if (n == ENEMY_ALARM_SUMMON) {
        if (frozen()) {
            // The summon is put off, not lost: the alarm retries every 2 ticks until the enemy
            // thaws.
            alarm[ENEMY_ALARM_SUMMON] = 2;
            return;
        }
        // A summoner that finds the room full stops summoning for good: the timer is not armed again.
        if (!eng::eq(Summoner, -1) && eng::instance_number(obj::parent_Enemigo) < 10) {
            // With nine enemies in the room this makes the tenth; with ten the branch is skipped.
            enemy_create(x, y, Summoner);
            alarm[ENEMY_ALARM_SUMMON] = Summon_Time / 2 + eng::random(Summon_Time / 2);
            xscale = 1.4;
            yscale = 1.4;
        }
        return;
    }
    parent_Enemigo::alarmEvent(n);
}

void EnemyType::destroy() {
    parent_Enemigo::destroy();
    if (control_Dungeon* d = dungeon()) {
        int i = int(global.Posicion_i), j = int(global.Posicion_j);
        if (in_grid(i, j)) {
            std::string& list = d->Dungeon_Enemigos[size_t(i)][size_t(j)];
            const std::string entry = eng::string(ID) + "|";
            // The first entry of this id, at the start of the list or after another entry's "|".
            size_t at = 0;
            // The preceding character must be checked because one id can end another. For id 2 in
            // "12|2|" the first match sits inside "12|" and is passed over; the second is erased,
            // leaving "12|". Stopping after one erasure keeps the entries of other enemies of the
            // same kind.
            while ((at = list.find(entry, at)) != std::string::npos) {
                if (at == 0 || list[at - 1] == '|') {
                    list.erase(at, entry.size());
                    break;
                }
                ++at;
            }
        }
    }
    death_additions();
}

// At Quality 0 the splash and debris are left out, but releases() still runs, so anything that
// affects play belongs there.
void EnemyType::death_additions() {
    if (global.Quality > 0) {
        if (fx_Sprite* s = create_effect(*this, x, y, spr::sprEnemyDie, 0.5)) {
            s->hspeed = 0.25 * vx;
            s->vspeed = 0.25 * vy;
        }
        int n = int(eng::irandom_range(8, 12));
        for (int k = 0; k < n; ++k) {
            auto* r = eng::instance_create<objFloorDetail>(x, y);
            if (!r) continue;
            if (Sprite_Die_Leftover >= 0) r->sprite_index = int(Sprite_Die_Leftover);
            // The frame is drawn after the sprite is set, since the frame count depends on it. The
            // max keeps the range from going negative for a sprite with no frames.
            r->image_index = eng::irandom(eng::max(0, r->image_number() - 1));
            // Adds to the speed the piece already has, so debris still scatters while drifting the
            // way the enemy was moving.
            r->vx += 0.75 * vx;
            r->vy += 0.75 * vy;
        }
    }
    releases();
}

void EnemyType::draw() {
    draw_body();
    parent_Enemigo::draw();
}

// The champion colour is applied last and so wins over the frozen grey. Scales multiply: a
// champion scale of 1.5 during a 1.4 squash draws at 2.1 times image_xscale. The hurt flash reuses
// the same transform so that it covers the body exactly.
void EnemyType::draw_body(bool champion_look) {
    int tint = image_blend;
    if (frozen()) tint = kFrozenGrey;
    if (champion_look && champion_xscale > 1) tint = champion_color;
    const int body = body_sprite();
    if (body < 0) return;
    const double cx = champion_look ? champion_xscale : 1, cy = champion_look ? champion_yscale : 1;
    double sx = cx * xscale * image_xscale, sy = cy * yscale * image_yscale;
    eng::draw_sprite_ext(body, image_index, x, y, sx, sy, image_angle, tint, image_alpha);
    if (alarm[ENEMY_ALARM_HURT_FLASH] > 0)
        eng::draw_sprite_flat(body, image_index, x, y, sx, sy, image_angle, flash_colour, image_alpha);
}

// The base's fields go first, then this type's. The target, the heading and the last step are
// included, so a walk can resume with the same course and facing.
void EnemyType::fields(eng::Archive& a) {
    parent_Enemigo::fields(a);
    a("Objetivo", Objetivo)("Velocidad", Velocidad)("Summoner", Summoner)("Summon_Time", Summon_Time)(
        "Sprite_Up", Sprite_Up)("Sprite_Down", Sprite_Down)("Sprite_Left", Sprite_Left)(
        "Sprite_Right", Sprite_Right)("Sprite", Sprite)("Sprite_Die", Sprite_Die)("Sprite_Guts", Sprite_Guts)(
        "Sprite_Die_Leftover", Sprite_Die_Leftover)("shoot_timer", shoot_timer)("last_dx", last_dx)(
        "last_dy", last_dy)("walk_dir", walk_dir);
}

}  // namespace game
