/*
 * Runs a king boss as a three-phase fight driven by health. Creation brings in a weakened sub-boss
 * through opening() and then sets the king's own numbers. Each step first moves the phase on, then
 * turns the king to the player and tests for death. Subclasses swap the opening, the late opening
 * or the phase rules through virtual calls, while destroy() adds the progression to the common
 * boss death.
 */
#include "bosses/murkmaw_king.hpp"

#include <cmath>

#include "assets.hpp"
#include "bosses/boss_catalogue.hpp"
#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

constexpr double kBasementPartyFloor = 11;

}  // namespace

void MurkmawKing::create() {
    parent_Jefe::create();
    const int blood = eng::make_colour_rgb(106, 190, 48);
    skeleton_create(blood);
    Ghosts = 0;
    opening();
    ID = kId;
    Sonido_Muerte = 50;
    Fase = 0;
    Fuerza = get_boss(kId, BOSS_DAMAGE).num();
    Max_HP = kHp;
    HP = kHp;
    move_speed = kWalk;
    ground_acc = 0.05;
    ground_frict = 0.025;
    charge_timer = 60 * eng::random_range(3, 6);
    charging = 0;
    charge_speed = 5;
    Charger = 1;
    Altura = 0;
    Color_Sangre = blood;
    blood_colour = blood;
    Summoner = -1;
    Summon_Time = kSummonTime;
    Friccion_Entre_Entidades /= 4;
    if (crownless_in_basement() && eng::eq(global.Mapa_Tipo, kBasementPartyFloor))
        sprite_index = spr::spr_Jefe_MurkmawNoCrown;
    image_speed = 0.2;
    late_opening();
}

// Dungeon_Boss names the drawn sub-boss only while that boss is being created, and line by line it
// ends back at kId. With no dungeon controller the sub-boss is still made.
void MurkmawKing::opening() {
    control_Dungeon* d = dungeon();
    const double s = eng::choose({0.0, 1.0, 2.0, 4.0, 5.0, 6.0, 7.0});
    if (d) d->Dungeon_Boss = s;
    const double type = get_boss(s, BOSS_OBJECT).num();
    eng::Instance* made =
        eng::instance_create(eng::room_width() / 2, eng::room_height() / 2, eng::ObjIndex(std::lround(type)));
    // An object that is not a parent_Enemigo keeps its full health and push.
    if (auto* sub = dynamic_cast<parent_Enemigo*>(made)) {
        sub->Friccion_Entre_Entidades /= 4;
        sub->HP /= 2;
        sub->Max_HP /= 2;
    }
    if (d) d->Dungeon_Boss = kId;
}

void MurkmawKing::step() {
    advance_phases();
    if (obj_Jugador* p = player()) image_xscale = p->x < x ? 1 : -1;
    if (HP <= 0) eng::instance_destroy(this);
}

// The two tests run in sequence, so one heavy hit can pass through both: from 600 to 200 of 1000
// HP in phase 0, the king enters phase 1 and then phase 2 in the same step, keeping the doubled
// speed of 0.3.
void MurkmawKing::advance_phases() {
    if (eng::eq(Fase, 0) && (eng::instance_number(obj::parent_Enemigo) < 2 || HP < Max_HP / 2))
        enter_dashing();
    if (eng::eq(Fase, 1) && HP < Max_HP / 4) {
        Fase = 2;
        start_summons();
    }
}

void MurkmawKing::enter_dashing() {
    Fase = 1;
    move_speed *= 2;
}

void MurkmawKing::start_summons() {
    Summoner = kChargeSlime;
    alarm[ENEMY_ALARM_SUMMON] = 60;
}

void MurkmawKing::destroy() {
    parent_Jefe::destroy();
    death_progression();
}

void MurkmawKing::fields(eng::Archive& a) {
    ChargerBoss::fields(a);
    a("Fase", Fase)("Ghosts", Ghosts);
}

}  // namespace game
