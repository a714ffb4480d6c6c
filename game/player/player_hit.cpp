// A hit on the player: the shared pieces, the knock-back hurt routine, TakeOneDamage and OnHurt.
#include "player/player_hit.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/effects.hpp"
#include "core/fx_FloatingText.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "core/notices.hpp"
#include "enemies/enemy_behaves_as.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "frontend/progression.hpp"
#include "items/get_skill.hpp"
#include "items/item_scripts.hpp"
#include "items/objPlayerClone.hpp"
#include "items/obj_Dummy.hpp"
#include "items/parent_Jugador_Friend.hpp"
#include "loot/objExperienceOrb.hpp"
#include "player/control_UI.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "player/special_heart_used.hpp"
#include "rooms_index.hpp"

namespace game {

using eng::eq;

namespace {

constexpr int kPoisonGreen = eng::c_lime;
constexpr double kKnockback = 2;

bool paused() {
    return eng::truthy(global.Pausado);
}
bool has(double item) {
    return player_has_item(item);
}
// objExperienceOrb at (x, y) worth `value`.
void experience_orb(double x, double y, double value) {
    if (auto* orb = dynamic_cast<objExperienceOrb*>(create_if_known(x, y, obj::objExperienceOrb)))
        orb->value = value;
}
bool online_host() {
    return network_is_online() && network_is_host();
}

// Restarts a sound: stopped and played again.
void restart(int sound) {
    eng::audio_stop_sound(sound);
    eng::audio_play_sound(sound, 0, false);
}

}  // namespace

bool player_invulnerable(const obj_Jugador& p) {
    return p.alarm[obj_Jugador::kAlarmInvulnerable] > 0;
}

void start_invulnerability(obj_Jugador& p) {
    p.alarm[obj_Jugador::kAlarmInvulnerable] = p.Delay_Invencibilidad;
}

bool ring_armor_guard(obj_Jugador& p) {
    if (!has(ITEM_RING_ARMOR) || global.Jugador_Monedas <= 0) return false;
    global.Jugador_Monedas = 0;
    start_invulnerability(p);
    shield_burst(p, kTintYellow);
    eng::audio_play_sound(snd::snd_RingArmor, 0, false);
    return true;
}

void shield_burst(obj_Jugador& p, int tint) {
    eng::Instance* b = create_effect(p, p.x, p.y, spr::sprFxShield, 1.5);
    if (!b) return;
    b->image_xscale = 1.5;
    b->image_yscale = 1.5;
    b->depth = p.depth - 10;
    if (tint >= 0) b->image_blend = tint;
}

void hit_opening(obj_Jugador& p, bool flash_first) {
    start_invulnerability(p);
    if (flash_first) flash(10, eng::c_red);
    if (online_host()) pack_send_multi("hitByMonsterFX", {});
    p.event_user(obj_Jugador::kOnHurt);
    if (!flash_first) flash(10, eng::c_red);
}

void damage_step(obj_Jugador& p, const DamageStep& d) {
    // 1, 2. The shields take the whole hit: the phantom shield before the magic one.
    if (eq(p.Bonus_Phantom_Shield_Activo, 1)) {
        p.Bonus_Phantom_Shield_Activo = 0;
        shield_burst(p);
        return;
    }
    if (p.Bonus_Magic_Shield >= 2) {
        p.Bonus_Magic_Shield = 1;
        shield_burst(p);
        return;
    }
    // 3.
    p.alarm[obj_Jugador::kAlarmFlash] = 10;
    // 4. The top special heart takes the whole hit; what it cannot hold is lost.
    if (d.red_only || p.special_hearts_empty()) {
        p.HP -= d.damage;
    } else {
        size_t top = size_t(p.HP_Extra_S);
        if (p.HP_Extra_Q.size() <= top) p.HP_Extra_Q.resize(top + 1, 0);
        if (p.HP_Extra.size() <= top) p.HP_Extra.resize(top + 1, -1);
        p.HP_Extra_Q[top] -= d.damage;
        if (p.HP_Extra_Q[top] <= 0) {
            double kind = p.HP_Extra[top];
            special_heart_used(kind);
            p.HP_Extra[top] = -1;
            p.HP_Extra_S -= 1;
        }
    }
    // 5. Knock-back, each axis on its own; k = 0 stops the player on an axis the source is off.
    if (eng::Instance* s = eng::world().find(d.source_id)) {
        double sx = s->x, sy = s->y, px = p.x, py = p.y;
        if (sx < px)
            p.Velocidad_H = kKnockback * d.k;
        else if (sx > px)
            p.Velocidad_H = -kKnockback * d.k;
        if (sy < py)
            p.Velocidad_V = kKnockback * d.k;
        else if (sy > py)
            p.Velocidad_V = -kKnockback * d.k;
    }
    // 6.
    static constexpr int kHurt[] = {snd::sndPlayerHurt1, snd::sndPlayerHurt2, snd::sndPlayerHurt3};
    eng::audio_play_sound(kHurt[int(eng::irandom(2))], 0, false);
    // 7. A hit that leaves the player dead earns the fireball character.
    if (d.unlock_check && p.dead() && !eng::truthy(check_character_unlocked(3, MARK_UNLOCKED)))
        unlock_character(3);
    // 8.
    if (has(ITEM_PHANTOM_SHIELD)) p.Bonus_Phantom_Shield_Activo = 1;
}

void scr_jugador_common_hurt(obj_Jugador& p, double damage, eng::Instance* source) {
    // 1.
    if (paused() || eq(damage, 0) || player_invulnerable(p)) return;
    const double source_id = source ? source->id : eng::noone;
    const double px = p.x, py = p.y;
    // 2.
    hit_opening(p);
    // 3. Pet 49: two clones, one on each side.
    if (eq(p.myPet, PET_CLONES) && chance(10) && clone_count() == 0) {
        make_clone(px, py, true);
        make_clone(px, py, false);
    }
    // 4. Panic button: the active item goes off when it holds more than half its charge.
    if (has(ITEM_PANIC_BUTTON) && !eq(global.Jugador_Item_Usable, -1) && p.Cargas > p.Cargas_Max / 2) {
        double item = global.Jugador_Item_Usable;
        p.Show_Item_ID = item;
        // The local co-op companion's hurt makes it the user of the use.
        eng::Instance* user = source && source->object_index == obj::obj_LocalPlayer ? source : nullptr;
        const double cast = get_skill(item, SKILL_CAST_TIME, nullptr, user);
        if (!p.alive()) return;
        p.alarm[obj_Jugador::kAlarmPose] = cast;
        if (eq(item, ITEM_PANIC_EMPTIES)) p.Cargas = 0;
    }
    // 5.
    if (has(ITEM_ROCKETS_INSIDE)) spawn_rocket(2);
    // 6.
    if (eq(p.myPet, PET_DECOY) && chance(10)) make_decoy(px, py);
    // 7. The four friends, each when it has no instance.
    if (has(ITEM_CALL_OF_CTHULHU))
        for (eng::ObjIndex f :
             {obj::obj_Jugador_Friend_Mini_Cthulhu, obj::obj_Jugador_Friend_Blue_Cthulhu,
              obj::obj_Jugador_Friend_Green_Cthulhu, obj::obj_Jugador_Friend_Yellow_Cthulhu})
            if (eng::instance_number(f) == 0) create_companion(px, py, f);
    // 8. Get Off Me: ordinary enemies are thrown straight away from the player.
    if (has(ITEM_GET_OFF_ME))
        for (parent_Enemigo* e : enemies()) {
            if (eng::world().registry().parent_of(e->object_index) == obj::parent_Jefe) continue;
            if (enemy_behaves_as(*e, obj::obj_Conejo) || enemy_behaves_as(*e, obj::obj_StompSlime)) continue;
            double dir = eng::point_direction(px, py, e->x, e->y);
            e->hspeed = 8 * eng::dcos(dir);
            e->vspeed = -8 * eng::dsin(dir);
        }
    // 9. Triptocaine: now and then the frenzy, with the invulnerability as long.
    if (has(ITEM_TRIPTOCAINE) && chance(10)) {
        p.Bonus_Odd_Mushroom = kFrenzyFrames;
        p.alarm[obj_Jugador::kAlarmInvulnerable] = kFrenzyFrames;
        restart(snd::snd_Odd_Mushroom);
    }
    // 10.
    if (p.Bonus_Firewalker >= 1) p.Bonus_Firewalker = 200;
    // 11. The contact items act on the enemy that hit.
    if (auto* e = dynamic_cast<parent_Enemigo*>(source)) {
        if (has(ITEM_FREEZING_CONTACT)) e->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 120;
        if (has(ITEM_POISON_TOUCH)) {
            e->Envenenado = 3;
            e->image_blend = kPoisonGreen;
            e->alarm[parent_Enemigo::ENEMY_ALARM_POISON] = 60;
        }
    }
    // 12. The dodges: the first that succeeds ends the hit; the window stays open.
    const double dodges[][2] = {
        {p.Pet_Bonus_Bat, 5}, {p.Pet_Bonus_SkullSlime, 10}, {p.Pet_Bonus_Hardmahawk, 20}};
    for (const auto& dg : dodges)
        if (eng::truthy(dg[0]) && chance(dg[1])) {
            shield_burst(p);
            return;
        }
    // 13. The decoys.
    if (eng::truthy(p.Pet_Bonus_Mitosis) && chance(10)) make_decoy(px, py);
    if (eng::truthy(p.Pet_Bonus_Boss_MadSlime) && chance(25)) make_decoy(px, py);
    // 14.
    DamageStep d;
    d.damage = damage;
    d.source_id = source_id;
    d.k = (has(ITEM_IRON_BOOTS) ? 0 : 1) * (eng::truthy(p.Pet_Bonus_ChainSlime) ? 0 : 1);
    damage_step(p, d);
}

void take_one_damage(obj_Jugador& p) {
    if (paused()) return;
    if (ring_armor_guard(p)) return;
    if (player_invulnerable(p)) return;
    start_invulnerability(p);
    p.event_user(obj_Jugador::kOnHurt);
    DamageStep d;
    d.damage = 1;
    d.k = has(ITEM_IRON_BOOTS) ? 0 : 1;
    d.unlock_check = true;
    damage_step(p, d);
}

bool teleport_search(obj_Jugador& p) {
    const double ox = p.x, oy = p.y;
    for (int k = 0; k < 999; ++k) {
        double cx = eng::irandom_range(168, 432), cy = eng::irandom_range(96, 216);
        if (!p.place_free(cx, cy)) continue;
        p.x = cx;
        p.y = cy;
        eng::Instance* e = eng::instance_nearest(cx, cy, obj::parent_Enemigo);
        if (!e || p.distance_to_instance(*e) > 16) return true;
        p.x = ox;
        p.y = oy;
    }
    return false;
}

void on_hurt(obj_Jugador& p) {
    // 1.
    if (paused()) return;
    // 2. Every fourth hit taken in the sacrifice room adds a heart container.
    if (eng::room() == rm::room_Sacrificio) {
        p.Bonus_Sacrificio -= 1;
        if (p.Bonus_Sacrificio <= 0) {
            p.Bonus_Sacrificio = 4;
            p.HP_Max += 2;
            create_map_text(eng::room_width() / 2, 0, "HP+", "Your sacrifice has been heard");
        }
    }
    // 3. The other sacrifice room pays in experience.
    if (eng::room() == rm::room_SacrificioExperience) {
        int n = int(eng::irandom_range(5, 8));
        for (int k = 0; k < n; ++k)
            experience_orb(eng::room_width() / 2, eng::room_height() / 2, eng::irandom_range(1, 3));
    }
    // 4. A hit taken on the floor forfeits the god shop.
    global.GodShopCanSpawn = 0;
    // 5. Gold Armor: every enemy pays, and so does the player, past shields and special hearts.
    if (has(ITEM_GOLD_ARMOR)) {
        for (parent_Enemigo* e : enemies()) e->hurt(10, parent_Enemigo::HurtFlash::None);
        p.HP -= 2;
    }
    // 6. Riposte: the counter-volleys.
    if (has(ITEM_RIPOSTE)) {
        p.Rafaga = 5;
        p.alarm[obj_Jugador::kAlarmVolleyPacing] = 20;
    }
    // 7. Inner Fire.
    if (has(ITEM_INNER_FIRE))
        for (int k = 0; k < 4; ++k) {
            double fx = p.x - 40 + eng::random(80);
            double fy = p.y - 40 + eng::random(80);
            create_if_known(fx, fy, obj::obj_Jugador_Disparo_Fuego);
        }
    // 8. The teleports, each rolled on its own.
    if (eng::truthy(p.Pet_Bonus_MageSlime) && chance(10)) teleport_search(p);
    if (eng::truthy(p.Pet_Bonus_WizardSlime) && chance(25)) teleport_search(p);
    if (eng::truthy(p.Pet_Bonus_Boss_TheGreatPapasa)) teleport_search(p);
    if (has(ITEM_RELOCATION_STAFF)) teleport_search(p);
    // 9.
    hud_flash_hearts();
    // 10, 11. Nothing is paid for a hit the magic shield is about to absorb.
    if (has(ITEM_STATIC_GLOVES) && p.Bonus_Magic_Shield < 2 && p.Cargas < p.Cargas_Max) p.Cargas += 1;
    if (has(ITEM_GOLD_SKIN) && percent_chance(25) && p.Bonus_Magic_Shield < 2)
        create_if_known(p.x, p.y, obj::obj_Moneda);
}

}  // namespace game
