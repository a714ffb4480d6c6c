// The links of the player's damage rules. Where the owner of a thing is not in the build yet, the body here
// does the least the rules need and records what was asked in stand_ins(); each owner replaces its body.
#include "player/damage_links.hpp"

#include "core/objEntity.hpp"
#include "core/services_fields.hpp"
#include "dungeon/floor_advance.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_ChainSlimeChainBall.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/obj_TomahawkSkull.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "items/item_scripts.hpp"
#include "loot/objBombExplosion.hpp"
#include "loot/objExperienceOrb.hpp"
#include "objects.hpp"
#include "player/hit_partner_fields.hpp"
#include "player/player_links.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"

namespace game::damage_link {

// Created on the first call and shared by all callers. The code here only adds to it, so totals
// run on from one hit to the next.
StandIns& stand_ins() {
    static StandIns s;
    return s;
}

// ---- enemies and bosses ----
parent_Enemigo* enemy(eng::Instance& i) {
    return dynamic_cast<parent_Enemigo*>(&i);
}

// The instance's own type is tried first, then AI, which is read here from a parent_Enemigo and
// from nothing else.
bool enemy_kind_is(eng::Instance& e, eng::ObjIndex type) {
    if (e.is(type)) return true;
    parent_Enemigo* en = enemy(e);
    return en && eng::eq(en->AI, type);
}

// A carrier of HitPartnerFields that leaves AI at its default answers -1, the same as an instance
// with no AI.
double enemy_ai(const eng::Instance& e) {
    if (auto* en = dynamic_cast<const parent_Enemigo*>(&e)) return en->AI;
    if (auto* f = dynamic_cast<const HitPartnerFields*>(&e)) return f->AI;
    return -1;
}

bool crawl_rising(eng::Instance& e) {
    if (!e.is(obj::objJefeSkeletonKingCrawl)) return false;
    auto* f = dynamic_cast<SkeletonCrawlFields*>(&e);
    return f && eng::eq(f->phase, 1);
}

void spawn_enemy(double x, double y, double id) {
    spawn(x, y, id);
}

// ---- hazards ----
double hazard_hurt_player(eng::Instance& h) {
    if (auto* r = dynamic_cast<objFallingRock*>(&h)) return r->hurt_player;
    if (auto* b = dynamic_cast<objBombExplosion*>(&h)) return b->hurt_player;
    return 1;
}

double falling_rock_y2(eng::Instance& h) {
    auto* r = dynamic_cast<objFallingRock*>(&h);
    return r ? r->y2 : h.y;
}

double slime_ball_z(eng::Instance& h) {
    auto* f = dynamic_cast<HitPartnerFields*>(&h);
    return f ? f->z : 0;
}

double floor_spike_damage(eng::Instance& h) {
    auto* s = dynamic_cast<obj_Pinchos_Suelo*>(&h);
    return s ? s->Damage : 0;
}

double floor_spike_hits_enemies(eng::Instance& h) {
    auto* s = dynamic_cast<obj_Pinchos_Suelo*>(&h);
    return s ? s->hit_enemies : 0;
}

// The classes tried here declare their own netid, with no shared accessor, so they are tested one
// after another. A new kind that carries an id needs a line here, or a listed base, before
// find_by_netid can match it.
std::string netid(eng::Instance& i) {
    if (auto* e = dynamic_cast<parent_Enemigo*>(&i)) return e->netid;
    if (auto* f = dynamic_cast<obj_Jefe_Fuego*>(&i)) return f->netid;
    if (auto* b = dynamic_cast<obj_ChainSlimeChainBall*>(&i)) return b->netid;
    if (auto* t = dynamic_cast<obj_TomahawkSkull*>(&i)) return t->netid;
    if (auto* m = dynamic_cast<obj_MageSkeleton_Fireball*>(&i)) return m->netid;
    if (auto* r = dynamic_cast<objFallingRock*>(&i)) return r->netid;
    if (auto* b = dynamic_cast<objBombExplosion*>(&i)) return b->netid;
    if (auto* f = dynamic_cast<HitPartnerFields*>(&i)) return f->netid;
    return "";
}

eng::Instance* find_by_netid(eng::ObjIndex type, const std::string& id) {
    // A netid member starts out empty, so an empty search would match the first instance that has
    // not been given an id.
    if (id.empty()) return nullptr;
    for (eng::Instance* i : eng::world().list(type))
        if (netid(*i) == id) return i;
    return nullptr;
}

// ---- what a hit creates ----
eng::Instance* create_if_known(double x, double y, eng::ObjIndex type) {
    return player_link::create_if_known(x, y, type);
}

eng::Instance* coin(double x, double y) {
    // Counted before the attempt, so the tally holds requests, including those for which no
    // instance was made.
    stand_ins().coins += 1;
    return create_if_known(x, y, obj::obj_Moneda);
}

void experience_orb(double x, double y, double value) {
    // The worth is recorded whether or not an orb appears. The cast of a null pointer is null
    // again, so a missing type and an instance of another class both skip the assignment.
    stand_ins().orb_values.push_back(value);
    if (auto* orb = dynamic_cast<objExperienceOrb*>(create_if_known(x, y, obj::objExperienceOrb)))
        orb->value = value;
}

void blast(double x, double y) {
    // The new instance is not adjusted here, so its hurt_player keeps the value the object starts
    // with.
    stand_ins().blasts += 1;
    create_if_known(x, y, obj::objBombExplosion);
}

int clone_count() {
    return player_link::clone_count();
}
void make_clone(double x, double y, bool right) {
    player_link::make_clone(x, y, right);
}

void spawn_rocket(double n) {
    // The game:: qualifier is needed: without it the name would find this very function and call
    // itself without end.
    game::spawn_rocket(n);
}

// ---- the run ----
void goto_level(double type, double level) {
    dungeon_goto_level(type, level);
}

}  // namespace game::damage_link
