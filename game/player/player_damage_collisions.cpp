#include "player/player_damage_collisions.hpp"

#include <vector>

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "core/objEntity.hpp"
#include "core/objProjectile.hpp"
#include "core/services_fields.hpp"
#include "dungeon/floor_advance.hpp"
#include "enemies/enemy_behaves_as.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_ChainSlimeChainBall.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/obj_TomahawkSkull.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "loot/objBombExplosion.hpp"
#include "objects.hpp"
#include "player/hit_partner_fields.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_hit.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"

namespace game {

using eng::eq;

namespace {

bool paused() {
    return eng::truthy(global.Pausado);
}
bool has(double item) {
    return player_has_item(item);
}

// ---- the fields of enemies and hazards the rules read ----

// The behaviour type AI of an enemy, or of a guest's copy of a host enemy; -1 for anything else.
double enemy_ai(const eng::Instance& e) {
    if (auto* en = dynamic_cast<const parent_Enemigo*>(&e)) return en->AI;
    if (auto* f = dynamic_cast<const HitPartnerFields*>(&e)) return f->AI;
    return -1;
}
// The crawling Skeleton King still rising (its phase 1): it cannot hurt by contact then.
bool crawl_rising(eng::Instance& e) {
    if (!e.is(obj::objJefeSkeletonKingCrawl)) return false;
    auto* f = dynamic_cast<SkeletonCrawlFields*>(&e);
    return f && eq(f->phase, 1);
}
// objBombExplosion, objFallingRock: hurt_player (0 spares the player).
double hazard_hurt_player(eng::Instance& h) {
    if (auto* r = dynamic_cast<objFallingRock*>(&h)) return r->hurt_player;
    if (auto* b = dynamic_cast<objBombExplosion*>(&h)) return b->hurt_player;
    return 1;
}
// objFallingRock: the drawn height y2 of the rock.
double falling_rock_y2(eng::Instance& h) {
    auto* r = dynamic_cast<objFallingRock*>(&h);
    return r ? r->y2 : h.y;
}
// objGiantSlimeBall: its height z above the floor.
double slime_ball_z(eng::Instance& h) {
    auto* b = dynamic_cast<objProjectile*>(&h);
    return b ? b->z : 0;
}
// obj_Pinchos_Suelo: Damage (0 while sunk) and hit_enemies (1 while set on enemies).
double floor_spike_damage(eng::Instance& h) {
    auto* s = dynamic_cast<obj_Pinchos_Suelo*>(&h);
    return s ? s->Damage : 0;
}
double floor_spike_hits_enemies(eng::Instance& h) {
    auto* s = dynamic_cast<obj_Pinchos_Suelo*>(&h);
    return s ? s->hit_enemies : 0;
}
// obj_Moneda at (x, y); answers it or null.
eng::Instance* coin(double x, double y) {
    return create_if_known(x, y, obj::obj_Moneda);
}

// The enemy ids whose touch does something of its own.
constexpr double ENEMY_STEALS_COIN = 29, ENEMY_PARALYSES = 39, ENEMY_BURSTS = 44, ENEMY_EXPLODES = 45,
                 ENEMY_MULTIPLIES = 47;
// The enemy a big bone turns into where it hits.
constexpr double ENEMY_FROM_BIG_BONE = 52;

// ---- the hazard table ----

// One check of a row, in the row's order. Harmless and immune both end the hit without any effect; a dodge
// is rolled only while the player is not invulnerable.
enum class Check {
    Guard,           // the Ring Armor guard
    Flying,          // a flying player passes over it
    FireTunic,       // item 92: immune
    FireImmune,      // item 92 or the Red Slime pet: immune
    FireShotImmune,  // the same, for a projectile in a fire shot's look only
    DodgeTomahawk,   // 50 %, red burst
    DodgeSnake,      // 50 %, yellow burst
    DodgeYellow,     // 75 %, yellow burst
    HardBoots,       // item 55: immune
    SetOnEnemies,    // floor spikes set to hurt enemies: harmless
    Sunk,            // floor spikes down (Damage 0): harmless
    BlastProof,      // items 277 and 285: immune
    SparesPlayer,    // hurt_player 0: harmless
    StillFalling,    // a falling rock still more than 10 px above the player: harmless
    BallHigh,        // a slime ball more than 5 px up: harmless
    BeamFirstFrame,  // a beam in its first frame (its timer 1 runs): harmless
};

enum class OnHit { None, BigBone, MoonFirst };

struct HazardRow {
    eng::ObjIndex kind;
    std::vector<Check> checks;
    double damage;
    OnHit action;
    bool unlock;
};

using C = Check;
const HazardRow kHazards[] = {
    {obj::obj_ChainSlimeChainBall, {C::Guard, C::FireTunic}, 2, OnHit::None, false},
    {obj::obj_Jefe_Fuego, {C::Guard, C::DodgeTomahawk, C::FireImmune}, 1, OnHit::None, true},
    {obj::obj_MageSkeleton_Fireball,
     {C::Guard, C::DodgeTomahawk, C::FireShotImmune},
     2,
     OnHit::BigBone,
     true},
    {obj::obj_Pinchos,
     {C::Flying, C::Guard, C::DodgeSnake, C::DodgeYellow, C::HardBoots},
     1,
     OnHit::None,
     false},
    {obj::obj_BallBlock,
     {C::Flying, C::Guard, C::DodgeSnake, C::DodgeYellow, C::HardBoots},
     1,
     OnHit::None,
     false},
    {obj::obj_Pinchos_Suelo,
     {C::SetOnEnemies, C::Flying, C::Guard, C::HardBoots, C::Sunk},
     1,
     OnHit::None,
     false},
    {obj::obj_TomahawkSkull, {C::Guard}, 2, OnHit::None, false},
    {obj::objBombExplosion, {C::BlastProof, C::SparesPlayer, C::Guard}, 1, OnHit::None, false},
    {obj::objFallingRock,
     {C::StillFalling, C::SparesPlayer, C::Guard, C::DodgeTomahawk, C::FireImmune},
     2,
     OnHit::None,
     false},
    {obj::objGiantSlimeBall, {C::Guard, C::BallHigh}, 2, OnHit::None, false},
    {obj::objJefeBulbslimeLazer,
     {C::BeamFirstFrame, C::Guard, C::DodgeTomahawk, C::FireImmune},
     2,
     OnHit::None,
     false},
    {obj::objJefePlanetSlimeMoon, {C::Guard}, 2, OnHit::MoonFirst, false},
    {obj::objSpikeBlock, {C::Guard, C::HardBoots}, 1, OnHit::None, false},
};

const HazardRow* hazard_row(eng::ObjIndex kind) {
    for (const HazardRow& r : kHazards)
        if (r.kind == kind) return &r;
    return nullptr;
}

bool fire_shot(const eng::Instance& h) {
    int s = h.sprite_index;
    return s == spr::sprFireball1 || s == spr::sprFireball2 || s == spr::sprFireball3;
}

bool fire_proof(const obj_Jugador& p) {
    return has(ITEM_FIRE_TUNIC) || eng::truthy(p.Pet_Bonus_Boss_RedSlime);
}

// A dodge: rolled only while the player is open to the hit; success opens the window and ends the hit.
bool dodge(obj_Jugador& p, double flag, double percent, int tint) {
    if (player_invulnerable(p) || !eng::truthy(flag)) return false;
    if (!chance(percent)) return false;
    start_invulnerability(p);
    shield_burst(p, tint);
    return true;
}

// Whether a check ends the hit.
bool ends_hit(obj_Jugador& p, Check c, eng::Instance& h) {
    switch (c) {
        case C::Guard:
            return ring_armor_guard(p);
        case C::Flying:
            return eq(p.Flying, 1);
        case C::FireTunic:
            return has(ITEM_FIRE_TUNIC);
        case C::FireImmune:
            return fire_proof(p);
        case C::FireShotImmune:
            return fire_proof(p) && fire_shot(h);
        case C::DodgeTomahawk:
            return dodge(p, p.Pet_Bonus_Tomahawk, 50, kTintRed);
        case C::DodgeSnake:
            return dodge(p, p.Pet_Bonus_Snake, 50, kTintYellow);
        case C::DodgeYellow:
            return dodge(p, p.Pet_Bonus_Boss_YellowSlime, 75, kTintYellow);
        case C::HardBoots:
            return has(ITEM_HARD_BOOTS);
        case C::SetOnEnemies:
            return eq(floor_spike_hits_enemies(h), 1);
        case C::Sunk:
            return eq(floor_spike_damage(h), 0);
        case C::BlastProof:
            return has(ITEM_ONE_FRAME_BOMB) || has(ITEM_HEAVY_HELMET);
        case C::SparesPlayer:
            return eq(hazard_hurt_player(h), 0);
        case C::StillFalling:
            return falling_rock_y2(h) < p.y - 10;
        case C::BallHigh:
            return slime_ball_z(h) > 5;
        case C::BeamFirstFrame:
            return h.alarm[1] > 0;
    }
    return false;
}

void hazard_rule(obj_Jugador& p, const HazardRow& row, eng::Instance& h) {
    // 1, 2.
    if (paused()) return;
    for (Check c : row.checks)
        if (ends_hit(p, c, h)) return;
    // 3.
    if (player_invulnerable(p)) return;
    const double hx = h.x, hy = h.y;
    double source_id = h.id;
    if (row.action == OnHit::MoonFirst) {
        eng::instance_destroy(h);
        source_id = eng::noone;
    }
    // 4, 5.
    hit_opening(p, true);
    if (row.action == OnHit::BigBone && h.sprite_index == spr::sprBigBone && h.alive()) {
        spawn(hx, hy, ENEMY_FROM_BIG_BONE);
        eng::instance_destroy(h);
        source_id = eng::noone;
    }
    // 6.
    DamageStep d;
    d.damage = row.damage;
    d.source_id = source_id;
    d.k = has(ITEM_IRON_BOOTS) ? 0 : 1;
    d.unlock_check = row.unlock;
    damage_step(p, d);
}

// ---- the enemy contact rule ----

constexpr int kMaxEnemiesForMultiplying = 8;

void enemy_contact(obj_Jugador& p, parent_Enemigo& e, eng::Instance& me) {
    // Paused, a touch does nothing at all: the collision events keep firing under the pause flag, and
    // nothing here may steal, multiply, explode, wear down or warp meanwhile.
    if (paused()) return;
    // 1.
    if (e.Altura > 2) return;
    // 2. The decoy and the mimic: the purse goes and the run falls inside the mimic; the rule goes on.
    if (eng::instance_number(obj::obj_Dummy) > 0 && enemy_behaves_as(e, obj::obj_Mimic)) {
        global.Jugador_Monedas = 0;
        eng::audio_play_sound(snd::snd_Moneda, 0, false);
        dungeon_goto_level(14, 1);
    }
    // 3.
    if (crawl_rising(e)) return;
    // 4. Thorns, in every frame of contact.
    if (p.Bonus_Spike_Damage > 0) {
        e.hurt(1, parent_Enemigo::HurtFlash::Restart, 4);
    }
    // 5, 6, 7.
    if (enemy_common_repel(p, e)) return;
    if (eq(global.characterSelected, 11)) return;
    if (ring_armor_guard(p)) return;
    // 8. The special kinds of ordinary enemies.
    if (!eng::truthy(e.IsBoss)) {
        const bool open = !player_invulnerable(p);
        if (eq(e.ID, ENEMY_BURSTS)) {
            eng::instance_destroy(e);
            return;
        }
        if (eq(e.ID, ENEMY_MULTIPLIES) && open &&
            eng::instance_number(obj::parent_Enemigo) < kMaxEnemiesForMultiplying)
            spawn(e.x, e.y, ENEMY_MULTIPLIES);
        if (eq(e.ID, ENEMY_EXPLODES)) {
            create_if_known(e.x, e.y, obj::objBombExplosion);
            eng::instance_destroy(e);
            return;
        }
        if (eq(e.ID, ENEMY_STEALS_COIN) && open && global.Jugador_Monedas > 0) {
            global.Jugador_Monedas -= 1;
            if (eng::Instance* c = coin(p.x, p.y)) c->alarm[0] = 60;
        }
        if (eq(e.ID, ENEMY_PARALYSES) && open) p.paralisis = 60;
    }
    // 9.
    if (eng::truthy(p.Pet_Bonus_RatSlime) && chance(25) && !player_invulnerable(p)) coin(p.x, p.y);
    // 10.
    scr_jugador_common_hurt(p, e.Fuerza, &e);
    // 11. The enemy gives way half a pixel, each axis only where it has room.
    if (!e.alive()) return;
    double dir = eng::point_direction(me.x, me.y, e.x, e.y);
    double dx = 0.5 * eng::dcos(dir), dy = -0.5 * eng::dsin(dir);
    if (e.place_free(e.x + dx, e.y)) e.x = e.x + dx;
    if (e.place_free(e.x, e.y + dy)) e.y = e.y + dy;
}

}  // namespace

bool hazard_kind(eng::ObjIndex kind) {
    return hazard_row(kind) != nullptr;
}

double hazard_damage(eng::ObjIndex kind) {
    const HazardRow* r = hazard_row(kind);
    return r ? r->damage : 0;
}

void player_hazard_hit(obj_Jugador& p, eng::ObjIndex kind, eng::Instance& source) {
    if (const HazardRow* r = hazard_row(kind)) hazard_rule(p, *r, source);
}

void player_damage_collisions(obj_Jugador& p, eng::Instance& other, eng::Instance* me) {
    if (const HazardRow* r = hazard_row(other.object_index)) {
        hazard_rule(p, *r, other);
        return;
    }
    // A snake boss's segment costs its TakeOneDamage alone, not the contact rule of the enemies.
    if (other.object_index == obj::objJefeBigsnakePart) {
        p.event_user(obj_Jugador::kTakeOneDamage);
        return;
    }
    eng::ObjIndex parent = eng::world().registry().parent_of(other.object_index);
    if (parent != obj::parent_Enemigo && parent != obj::parent_Jefe) return;
    if (parent_Enemigo* e = dynamic_cast<parent_Enemigo*>(&other)) enemy_contact(p, *e, me ? *me : p);
}

bool enemy_common_repel(eng::Instance& runner, double& vh, double& vv, eng::Instance& enemy) {
    double ai = enemy_ai(enemy);
    bool repels =
        eq(ai, obj::obj_Snake) || eq(ai, obj::obj_Shadow_Spawn) || eq(ai, obj::obj_Jefe_YellowSlime);
    if (!repels || paused()) return false;
    double dir = eng::point_direction(enemy.x, enemy.y, runner.x, runner.y);
    vh += 0.25 * eng::dcos(dir);
    vv -= 0.25 * eng::dsin(dir);
    return true;
}

bool enemy_common_repel(obj_Jugador& p, eng::Instance& enemy) {
    return enemy_common_repel(p, p.Velocidad_H, p.Velocidad_V, enemy);
}

bool hazard_reported(eng::ObjIndex kind) {
    switch (kind) {
        case obj::objBombExplosion:
        case obj::obj_Jefe_Fuego:
        case obj::obj_TomahawkSkull:
        case obj::objJefePlanetSlimeMoon:
        case obj::obj_ChainSlimeChainBall:
        case obj::obj_MageSkeleton_Fireball:
            return true;
        default:
            return false;
    }
}

void report_hazard(eng::Instance& hazard) {
    if (!network_is_online() || network_is_host()) return;
    pack_send_multi("hitByObject",
                    {{"netid", network_id_of(hazard)}, {"object", eng::string(double(hazard.object_index))}});
}

void touch_enemy_copy(obj_Jugador& p, eng::Instance& copy) {
    if (enemy_common_repel(p, copy)) return;
    if (player_invulnerable(p) || !network_is_online() || network_is_host()) return;
    pack_send_multi("hitByMonster", {{"netid", network_id_of(copy)}});
    start_invulnerability(p);
}

}  // namespace game
