/*
 * Copies the catalogue row of ID into the enemy's fields, then uses them when the body dies. ID
 * must be set before loading, and loading must come before a death, because slime_remains takes
 * sprites, blood colour and velocity from the instance. A negative sprite entry means there is
 * none, and the step that would use it is left out.
 */
#include "enemies/slime_body.hpp"

#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/objFloorDetail.hpp"
#include "core/objGuts.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"

namespace game {

bool enemies_offline_or_host() {
    return !network_is_online() || network_is_host();
}

void SlimeBody::load_slime_body() {
    Summoner = get_enemy(ID, ENEMY_SUMMONER);
    Summon_Time = get_enemy(ID, ENEMY_SUMMON_TIME);
    // The first summon alarm lies between half and the whole of Summon_Time, so 120 gives 60 to
    // 120 and enemies made together do not summon in unison.
    alarm[ENEMY_ALARM_SUMMON] = Summon_Time / 2 + eng::random(Summon_Time / 2);
    Sonido_Muerte = get_enemy(ID, ENEMY_DEATH_SOUND);
    Sprite = get_enemy(ID, ENEMY_SPRITE);
    if (Sprite >= 0) sprite_index = int(Sprite);
    Sprite_Die = get_enemy(ID, ENEMY_SPRITE_DIE);
    Sprite_Die_Leftover = get_enemy(ID, ENEMY_SPRITE_LEFTOVER);
    Color_Sangre = int(get_enemy(ID, ENEMY_BLOOD_COLOUR));
    blood_colour = Color_Sangre;
    Sprite_Guts = get_enemy(ID, ENEMY_SPRITE_GUTS);
    Friccion_Entre_Entidades = get_enemy(ID, ENEMY_FRICTION);
    Max_HP = get_enemy(ID, ENEMY_HP);
    HP = Max_HP;
    Fuerza = get_enemy(ID, ENEMY_DAMAGE);
}

void SlimeBody::SetupFromCatalogue() {
    load_slime_body();
    Velocidad = get_enemy(ID, ENEMY_SPEED);
}

void SlimeBody::player_target_rule() {
    Objetivo = obj::obj_Jugador;
    target_rule();
}

void SlimeBody::death_additions() {
    releases();
    slime_remains();
}

void SlimeBody::slime_remains() {
    if (global.Quality <= 0) return;
    if (Sprite_Die >= 0) create_effect(*this, x, y, int(Sprite_Die), 0.6);
    const int n = int(eng::irandom_range(6, 8));
    for (int k = 0; k < n; ++k) {
        auto* g = eng::instance_create<objGuts>(x, y);
        if (!g) continue;
        if (Sprite_Guts >= 0) g->sprite_index = int(Sprite_Guts);
        // Added to the speed the bit already has, so the pieces drift with the body and keep their
        // own motion: a body vx of 4 adds 3.
        g->vx += 0.75 * vx;
        g->vy += 0.75 * vy;
        g->blood_colour = blood_colour;
    }
    if (auto* r = eng::instance_create<objFloorDetail>(x, y)) {
        if (Sprite_Die_Leftover >= 0) r->sprite_index = int(Sprite_Die_Leftover);
        r->vx += vx;
        r->vy += vy;
    }
}

}  // namespace game
