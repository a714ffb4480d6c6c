#include "items/bullet_hit_enemy.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets.hpp"
#include "bosses/objJefeBigsnakePart.hpp"
#include "bosses/objJefeGangslimeShoot.hpp"
#include "bosses/obj_Jefe_GlowSlime.hpp"
#include "core/effects.hpp"
#include "core/fxLazer.hpp"
#include "core/fx_FloatingText.hpp"
#include "core/fx_Sprite.hpp"
#include "core/fx_Sprite_Persistent.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "core/notices.hpp"
#include "core/services_fields.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "items/fxMiniLazer.hpp"
#include "items/item_scripts.hpp"
#include "items/parent_Bullet.hpp"
#include "loot/objExperienceOrb.hpp"
#include "loot/obj_Moneda.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

bool standard_shot(const parent_Bullet& s) {
    return s.object_index == obj::obj_Jugador_Disparo;
}

// The enemy's own type, or the type its kind belongs to while it is carried by the walker.
bool of_type(const parent_Enemigo& e, eng::ObjIndex type) {
    if (e.is(type)) return true;
    return eng::eq(e.IsBoss, 0) && eng::eq(get_enemy(e.ID, ENEMY_AI), type);
}

bool free_of_solids(const eng::Instance& i, double px, double py) {
    return i.place_free(px, py) && !i.place_meeting(px, py, obj::parent_Solid);
}

void shield_beam(const parent_Enemigo& from, const parent_Enemigo& to) {
    if (auto* l = eng::instance_create<fxLazer>(from.x, from.y)) {
        l->X2 = to.x;
        l->Y2 = to.y;
    }
}

void send_lazer_shield(double x1, double y1, const parent_Enemigo& to) {
    if (!network_is_online() || !network_is_host()) return;
    pack_send_multi("lazerShield", {{"x1", eng::Value(x1)},
                                    {"y1", eng::Value(y1)},
                                    {"x2", eng::Value(double(to.x))},
                                    {"y2", eng::Value(double(to.y))},
                                    {"x3", eng::Value(double(to.x))},
                                    {"y3", eng::Value(double(to.y))}});
}

void absorb(parent_Bullet& shot) {
    if (eng::truthy(shot.destroyable)) eng::instance_destroy(shot);
}

// A Gang Member's dodge: the first of 999 whole-pixel spots of the arena that is free for it and more
// than 16 pixels from the player; smoke where it stood.
void gang_teleport(parent_Enemigo& e) {
    eng::Instance* p = player();
    for (int k = 0; k < 999; ++k) {
        double nx = eng::irandom_range(168, 432), ny = eng::irandom_range(96, 216);
        if (!free_of_solids(e, nx, ny)) continue;
        if (p && eng::point_distance(nx, ny, p->x, p->y) <= 16) continue;
        for (int s = 0; s < 4; ++s) {
            // The y offset is drawn before the x one: the game's draw order.
            const double dy = eng::random_range(-8, 8);
            const double dx = eng::random_range(-8, 8);
            create_effect(e, e.x + dx, e.y + dy, spr::sprFxSmoke, 0.5);
        }
        e.x = nx;
        e.y = ny;
        return;
    }
}

void number_at(const parent_Enemigo& e, double value, int colour) {
    // The y offset is drawn before the x one: the game's draw order.
    const double dy = eng::random_range(-4, 4);
    const double dx = eng::random_range(-4, 4);
    floating_text_for(e.x + dx, e.y + dy, eng::string(std::round(value)), colour, true, 60);
}

void hit_splatter(const parent_Bullet& shot, parent_Enemigo& e) {
    hit_splatter_at(shot.x, shot.y, e);
}

// The second-nearest living enemy from (x, y): the nearest is normally the one just hit.
parent_Enemigo* ricochet_target(double x, double y) {
    std::vector<std::pair<double, parent_Enemigo*>> living;
    for (parent_Enemigo* o : enemies())
        if (o->HP > 0) living.push_back({eng::point_distance(x, y, o->x, o->y), o});
    if (living.size() < 2) return nullptr;
    std::vector<double> d;
    for (auto& l : living) d.push_back(l.first);
    std::sort(d.begin(), d.end());
    for (auto& l : living)
        if (l.first == d[1]) return l.second;
    return nullptr;
}

}  // namespace

double bullet_hit_damage(const parent_Bullet& shot, const eng::Instance& enemy) {
    obj_Jugador* f = player();
    auto* e = dynamic_cast<const parent_Enemigo*>(&enemy);
    if (!f || !e) return 0;
    const double b = player_has_item(98) && eng::eq(e->IsBoss, 1) ? 2 : 1;
    double c = (f->Fuerza + f->Fuerza_Temporal) * b * shot.mergeDamage;
    if (player_has_item(41)) c += global.Jugador_Monedas / 10;
    c += e->marked;
    c += shot.My_Fuerza + shot.Windforce_Fuerza;
    c += f->temp_Fuerza;
    c += 2 * shot.Last_Effort;
    c += shot.TooMuchGold_Damage;
    c += 50 * shot.Strike;
    const double p = player_has_pet(59) ? 1 : 0;
    c *= 1 + 3.5 * shot.Fire * (1 + p);
    c *= shot.damageMultiplier;
    const bool active = !eng::eq(global.Jugador_Item_Usable, -1);
    const bool full = eng::eq(f->Cargas, f->Cargas_Max);
    if (player_has_item(319) && active && full) c += 2;
    if (player_has_item(320) && active && !full) c += 2;
    if (player_has_pet(48) && full) c += 2;
    return c;
}

void bullet_hit_enemy(parent_Bullet& shot, eng::Instance& target, bool knockback) {
    // A type test by class, so that a stand-in carrying an enemy index without being one is left alone.
    auto* E = dynamic_cast<parent_Enemigo*>(&target);
    // 1. Hits that do not count.
    if (!E || !E->alive()) return;
    if (auto* crawl = dynamic_cast<SkeletonCrawlFields*>(E); crawl && E->is(obj::objJefeSkeletonKingCrawl))
        if (eng::eq(crawl->phase, 1)) return;
    if (E->Altura > 2) return;
    if (eng::eq(E->combined_id(), 73)) return;
    auto in_list = [&](const parent_Enemigo& e) {
        return std::any_of(shot.Objetivos.begin(), shot.Objetivos.end(),
                           [&](double v) { return eng::eq(v, e.id); });
    };
    if (eng::truthy(shot.targetListBased) && in_list(*E)) return;
    obj_Jugador* const pf = game::player();
    if (!pf) return;
    eng::Instance* const player = pf;

    // 2. The Priestslimes shield every other enemy.
    if (standard_shot(shot) && priestslime_exists() && !eng::eq(E->combined_id(), 54) && chance(80) &&
        !(player_has_pet(73) && chance(50))) {
        create_effect(*E, E->x, E->y, spr::sprFxShield, 0.5);
        parent_Enemigo* last = nullptr;
        for (parent_Enemigo* p : enemies())
            if (eng::eq(p->ID, 54)) {
                shield_beam(*p, *E);
                last = p;
            }
        absorb(shot);
        if (last) send_lazer_shield(last->x, last->y, *E);
        return;
    }
    // 3. The Bouncyslime passes the hit on to any enemy, itself included.
    if (standard_shot(shot) && eng::eq(E->combined_id(), 53) && !player_has_pet(72)) {
        std::vector<parent_Enemigo*> all = enemies();
        parent_Enemigo* to = all[size_t(eng::irandom(double(all.size() - 1)))];
        create_effect(*to, to->x, to->y, spr::sprFxShield, 0.5);
        shield_beam(*E, *to);
        send_lazer_shield(E->x, E->y, *to);
        E = to;
    }
    // 4. Hits the enemy absorbs.
    if ((eng::eq(E->combined_id(), 22) && eng::eq(E->hasSkull, 1)) ||
        (E->is(obj::objJefeBigsnakePart) && snake_part_shielded(*E)) ||
        (E->is(obj::objJefeGangslime) && eng::instance_number(obj::parent_Enemigo) > 1) ||
        eng::eq(E->Immune, 1)) {
        absorb(shot);
        return;
    }
    // 5. A Gang Member sends the hit on to The Gang and loses nothing itself.
    const double cid = E->combined_id();
    if (of_type(*E, obj::obj_Skeleton) && (eng::eq(cid, 31) || eng::eq(cid, 32) || eng::eq(cid, 33))) {
        if (eng::eq(cid, 33)) gang_teleport(*E);
        if (!E->flashing()) E->flash(4);
        eng::audio_play_sound(snd::sndBulletImpact, 0, false);
        absorb(shot);
        create_gangslime_shoot(E->x, E->y);
        return;
    }
    // 6. What comes before the damage.
    if (player_has_item(13)) {
        E->Envenenado = 3;
        E->image_blend = eng::c_lime;
        E->alarm[parent_Enemigo::ENEMY_ALARM_POISON] = 60;
    }
    if (player_has_item(14)) {
        E->Sangrando = 3;
        E->image_blend = 255;
        E->alarm[parent_Enemigo::ENEMY_ALARM_BLEED] = 60;
    }
    if (player_has_item(29) && percent_chance(10)) E->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 120;
    if (player_has_item(247) && chance(10)) spawn_rocket(1);
    if (eng::eq(cid, 24)) E->Teleport = 1;
    if (eng::eq(cid, 26))
        if (eng::Instance* coin = eng::instance_create<obj_Moneda>(E->x, E->y))
            coin->motion_set(eng::choose({0.0, 90.0, 180.0, 270.0}), 1);
    if (eng::truthy(pf->Pet_Bonus_MiniMedusa) && chance(5)) pf->HP = eng::min(pf->HP + 1, pf->HP_Max);
    if (pf->Knockback > 0 && knockback && !of_type(*E, obj::obj_Bouncer))
        add_speed(*E, pf->Knockback, eng::point_direction(shot.x, shot.y, E->x, E->y));
    // 7-8.
    shot.Objetivos.push_back(E->id);
    hit_splatter(shot, *E);
    // 9. A regenerating Glow Slime heals first.
    auto* glow = E->is(obj::obj_Jefe_GlowSlime) ? dynamic_cast<const obj_Jefe_GlowSlime*>(E) : nullptr;
    if (glow && glow->regenerating() && !eng::truthy(pf->Pet_Bonus_Boss_GlowSlime)) {
        E->HP = eng::min(E->HP + E->Max_HP * 0.025, E->Max_HP);
        for (int k = 0; k < 8; ++k) {
            // The y offset is drawn before the x one: the game's draw order.
            const double dy = eng::random_range(-14, 14);
            const double dx = eng::random_range(-14, 14);
            create_effect(*E, E->x + dx, E->y + dy, spr::sprEnemySparkle, 0.5);
        }
        eng::audio_play_sound(snd::sndHealing, 0, false);
    }
    // 10.
    if (eng::truthy(pf->Pet_Bonus_Boss_Creep) && eng::random(1000) <= 1)
        E->hurt(E->HP, parent_Enemigo::HurtFlash::None);
    // 11-12. The damage; the number shows the unrounded damage rounded to the nearest.
    const double c = bullet_hit_damage(shot, *E);
    E->hurt(std::ceil(c), parent_Enemigo::HurtFlash::UnlessRunning, 6);
    for (int s : {snd::sndBulletImpact, snd::sndEnemyImpact}) {
        eng::audio_stop_sound(s);
        eng::audio_play_sound(s, 0, false);
    }
    number_at(*E, c, eng::make_colour_rgb(255, 20, 20));
    // 13.
    if (player_has_item(218) || (player_has_pet(68) && chance(10)))
        eng::instance_create<objExperienceOrb>(E->x, E->y);
    // 14. Coil Lazers: a tenth of the hit to every other enemy near it.
    if (player_has_item(328) && chance(50)) {
        const double zap = std::ceil(c / 10);
        for (parent_Enemigo* o : enemies()) {
            if (o == E || E->distance_to_instance(*o) >= 90) continue;
            o->hurt(zap, parent_Enemigo::HurtFlash::UnlessRunning, 6);
            number_at(*o, zap, eng::make_colour_rgb(40, 40, 255));
            create_mini_lazer(E->x, E->y, o->x, o->y);
        }
    }
    // 15. Flash: the enemy dies outright and the player may step into its place; the shot flies on.
    if (player_has_item(260) && chance(5)) {
        const double ex = E->x, ey = E->y;
        eng::instance_destroy(E);
        create_effect(*player, ex, ey, spr::sprEnemyTeleport, 0.5);
        create_effect(*player, player->x, player->y, spr::sprEnemyTeleport, 0.5);
        if (free_of_solids(*player, ex, ey)) {
            player->x = ex;
            player->y = ey;
            player->alarm[3] = 120;
        }
        return;
    }
    // 16-17.
    if (player_has_item(150)) E->marked = 1;
    if (player_has_item(120)) E->Friends.push_back(66);
    // 18. Ricochet: a new shot toward the next enemy, which cannot hit this one.
    if ((player_has_item(115) || player_has_item(333)) && E->alive() && E->HP > 0)
        if (parent_Enemigo* to = ricochet_target(shot.x, shot.y))
            if (parent_Bullet* r = bullet_spawn(shot.x, shot.y, 4, 4,
                                                eng::point_direction(shot.x, shot.y, to->x, to->y), 44))
                r->Objetivos.push_back(E->id);
    // 19.
    if (E->alive() && E->HP <= 0) eng::instance_destroy(E);
    // 20. A target-list shot hits max(pierce of the player, of the shot) + 1 enemies.
    const double hits = double(shot.Objetivos.size());
    if (shot.alive() && eng::truthy(shot.destroyable) && eng::truthy(shot.targetListBased) &&
        hits > pf->Penetracion_Disparo && hits > shot.Pierce)
        eng::instance_destroy(shot);
}

void hit_splatter_at(double x, double y, parent_Enemigo& e) {
    if (fx_Sprite* h = create_effect(e, x, y, spr::sprFxHit, 1.0 / 3)) {
        h->image_blend = e.Color_Sangre;
        h->depth = e.depth - 400;
    }
    for (int k = 0; k < 3; ++k) {
        // The y offset is drawn before the x one: the game's draw order.
        const double dy = eng::random_range(-6, 6);
        const double dx = eng::random_range(-6, 6);
        auto* d = eng::instance_create<fx_Sprite_Persistent>(e.x + dx, e.y + dy);
        if (!d) continue;
        d->sprite_index = spr::sprBlood;
        double s = eng::random_range(0.25, 0.7);
        d->image_xscale = s;
        d->image_yscale = s;
        d->image_blend = e.Color_Sangre;
        d->image_alpha = 0.8;
        d->depth = 1000;
    }
}

}  // namespace game
