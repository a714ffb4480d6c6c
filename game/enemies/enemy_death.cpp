/*
 * Pays out a kill in fixed stages and produces the effects that go with it. enemy_death credits
 * the pet and reports to guests first, then applies the player's items, plays the effects and
 * makes the drops; several early returns cut the later stages off, so the place of a step decides
 * when it happens. The sounds, shake and sparks are shared with enemy_perform_death_fx, which adds
 * the gore and pays nothing, so replaying it gives no second reward. Almost every stage draws
 * random numbers, and moving a draw changes the results of those after it.
 */
#include "enemies/enemy_death.hpp"

#include <cmath>

#include "assets.hpp"
#include "bosses/boss_catalogue.hpp"
#include "core/control_Multi_Camara.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/fx_Sprite_Persistent.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "core/objFloorDetail.hpp"
#include "core/objGuts.hpp"
#include "core/save_file.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "items/item_pools.hpp"
#include "items/item_scripts.hpp"
#include "items/obj_Jugador_Disparo_Fuego.hpp"
#include "items/parent_Bullet.hpp"
#include "items/parent_Jugador_Friend.hpp"
#include "loot/chests.hpp"
#include "loot/objBomb.hpp"
#include "loot/objBombExplosion.hpp"
#include "loot/objExperienceOrb.hpp"
#include "loot/obj_BlueGem.hpp"
#include "loot/obj_GreenGem.hpp"
#include "loot/obj_Key.hpp"
#include "loot/obj_Moneda.hpp"
#include "loot/obj_PickupBomb.hpp"
#include "loot/obj_RedGem.hpp"
#include "loot/obj_Salud.hpp"
#include "loot/obj_ShieldHeart.hpp"
#include "loot/obj_SkullHeart.hpp"
#include "loot/obj_TimeHeart.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

// The shape of a kind's gore: slime-shaped kinds burst, the others break apart.
bool slime_shaped(double ai) {
    // A boss or an unknown id comes in as -1 and falls to the default, so it breaks apart.
    switch (int(ai)) {
        case obj::obj_Slime:
        case obj::obj_ActionSlime:
        case obj::obj_ChainSlime:
        case obj::obj_Tomahawk:
        case obj::obj_Hardmahawk:
        case obj::obj_StompSlime:
        case obj::obj_Conejo:
        case obj::obj_Mimic:
            return true;
        default:
            return false;
    }
}

void play_death_sounds(double death_sound) {
    // Whatever is left of an earlier death is stopped first, so that several kills close together
    // do not pile the same sounds up. Both retro sounds are in the list because the earlier kill
    // may have drawn either. A sound of -1, as an unknown id gives, is skipped here and below.
    for (double s : {death_sound, double(snd::sndEnemyDeathrattle), double(snd::sndRetroDeath),
                     double(snd::sndRetroDeath2)})
        if (s >= 0 && eng::audio_is_playing(s)) eng::audio_stop_sound(s);
    if (death_sound >= 0) eng::audio_play_sound(int(death_sound), 4, false);
    eng::audio_play_sound(snd::sndEnemyDeathrattle, 0, false);
    eng::audio_play_sound(eng::choose({snd::sndRetroDeath, snd::sndRetroDeath2}), 0, false);
}

// A pickup or bomb of a loot type at (x, y); answers it.
template <class T>
T* make(double x, double y) {
    return eng::instance_create<T>(x, y);
}

// A pet ability of the player (its Pet_Bonus_ flag); false without a player.
bool pet_bonus(double obj_Jugador::*flag) {
    obj_Jugador* p = player();
    return p && eng::truthy(p->*flag);
}

void heal_player(obj_Jugador& f, double amount) {
    // The cap lets callers pass more than is missing, as the full heal does with HP_Max.
    f.HP = eng::min(f.HP + amount, f.HP_Max);
    eng::audio_play_sound(snd::snd_Heal, 0, false);
}

// The champion's parting gift (the blue one's copy is an ordinary enemy, never a champion again).
void champion_death(parent_Enemigo& e) {
    switch (e.champion_color) {
        case ChampionColor::Blue:
            // The copy is made from the id alone, at the spot of the death.
            enemy_create(e.x, e.y, e.ID);
            break;
        case ChampionColor::Green:
            make<objBomb>(e.x, e.y);
            break;
        case ChampionColor::Orange:
            spawn_rocket(3);
            break;
        case ChampionColor::Fuchsia: {
            // irandom includes its upper bound, so there are eight slots: one for each of the
            // three rarer hearts and five for obj_Salud.
            int slot = int(eng::irandom(7));
            if (slot == 0)
                make<obj_SkullHeart>(e.x, e.y);
            else if (slot == 1)
                make<obj_TimeHeart>(e.x, e.y);
            else if (slot == 2)
                make<obj_ShieldHeart>(e.x, e.y);
            else
                make<obj_Salud>(e.x, e.y);
            break;
        }
        default:
            break;
    }
}

// One payment of the loot kind drawn for the kill.
void pay_loot(parent_Enemigo& e, int kind) {
    // Pet 86 raises the figures below from 2, 10 and 25 to 7, 20 and 35. Each roll is made only
    // after the ones before it failed, so the later figures apply to what is left, and a coin is
    // paid when all three fail.
    const double y = player_has_pet(86) ? 1 : 0;
    switch (kind) {
        case 0:
            if (chance(2 + 5 * y))
                make<obj_RedGem>(e.x, e.y);
            else if (chance(10 + 10 * y))
                make<obj_GreenGem>(e.x, e.y);
            else if (chance(25 + 10 * y))
                make<obj_BlueGem>(e.x, e.y);
            else
                make<obj_Moneda>(e.x, e.y);
            break;
        case 1:
            // Values 0 to 4 of the six possible give obj_Salud; the sixth picks one of four other
            // hearts, so each of those comes once in 24.
            if (eng::irandom(5) < 5)
                make<obj_Salud>(e.x, e.y);
            else
                eng::instance_create(e.x, e.y,
                                     eng::choose({obj::obj_ShieldHeart, obj::obj_SkullHeart,
                                                  obj::obj_TimeHeart, obj::obj_BatteryHeart}));
            break;
        case 2:
            eng::instance_create(e.x, e.y, eng::choose({obj::obj_Key, obj::obj_PickupBomb}));
            break;
        default:
            create_chest(e.x, e.y, chest_pools("enemy"));
            break;
    }
}

// Experience, loot, the floor's extra key and bombs. Answers false when the loot roll failed, which ends
// the death before the Mob Doctor and Mob Thief rolls.
bool drops(parent_Enemigo& e) {
    // Kinds 50 and 51 never leave experience, whatever their noExp says.
    if (!eng::eq(e.noExp, 1) && !eng::eq(e.ID, 50) && !eng::eq(e.ID, 51)) {
        // One orb for each full 10 of the HP the enemy has at this moment, but at least 2: 57
        // gives 5, and anything below 30, zero and negative values included, gives 2.
        int orbs = int(eng::max(2, std::floor(e.HP / 10)));
        if (player_has_pet(69) && chance(5)) orbs += 20;
        for (int k = 0; k < orbs; ++k) make<objExperienceOrb>(e.x, e.y);
    }
    int slot = int(eng::irandom(13));
    // Fourteen slots: seven for money, three for hearts, three for a key or bomb and one for a
    // chest.
    int kind = slot < 7 ? 0 : slot < 10 ? 1 : slot < 13 ? 2 : 3;
    // Two of the three choices are money, so with this ability a chest falls from 1 in 14 to 1 in
    // 42.
    if (pet_bonus(&obj_Jugador::Pet_Bonus_ThiefSlime)) kind = eng::choose({0, 0, kind});
    const bool marked = eng::truthy(e.bonus_marked);
    // The roll stays below 100, so a marked enemy always pays, while others pay about 12 times in
    // 100.
    if (eng::random(100) > (marked ? 100 : 12)) return false;
    // The three payments of a marked enemy share one kind, but each draws its own item within it.
    for (int k = 0; k < (marked ? 3 : 1); ++k) pay_loot(e, kind);
    control_Dungeon* d = dungeon();
    // Without a dungeon both counters read 0, so the two rolls are still made but nothing is
    // counted.
    double key_dropped = d ? d->keyDropped : 0, bomb_dropped = d ? d->bombDropped : 0;
    if (eng::eq(key_dropped, 0) && chance(10)) {
        make<obj_Key>(e.x, e.y);
        if (d) d->keyDropped += 1;
    }
    // Up to two bombs are allowed by the counter, against one key above. Both rolls are reached
    // only after the loot roll succeeded.
    if (bomb_dropped < 2 && chance(10)) {
        make<obj_PickupBomb>(e.x, e.y);
        if (d) d->bombDropped += 1;
    }
    return true;
}

// The Mob Doctor's heart and the Mob Thief's coin: each counter is a chance of 10 % per kill since the
// last payment.
template <class T>
void mob_reward(parent_Enemigo& e, double& counter) {
    // The test for a counter above 0 is needed because the random number can be 0, which would
    // pass against 0. A counter of 3 pays in 30 % of cases, and 10 or more pays for sure. A failed
    // roll keeps the counter, so the chance grows with the next kill.
    if (counter > 0 && eng::random(100) <= 10 * counter) {
        if (eng::Instance* p = make<T>(e.x, e.y)) {
            p->hspeed = eng::random_range(-2, 0);
            p->vspeed = eng::random_range(-2, 0);
        }
        // The reset reaches the player's own field, as the counter is passed by reference.
        counter = 0;
    }
}

}  // namespace

void enemy_death_sparks(eng::Instance& at, int blood) {
    if (global.Quality < 1) return;
    // The quality multiplies the counts below: at 2 there are 8 sparks, 10 splats and 20 chunks.
    const int q = int(global.Quality);
    const eng::BBox& b = at.bbox();
    // The effects centre on the collision box where there is one, and on the position otherwise.
    double cx = b.valid ? (b.left + b.right) / 2 : double(at.x),
           cy = b.valid ? (b.top + b.bottom) / 2 : double(at.y);
    // One less than the depth of the dying instance draws the flash in front of it.
    if (fx_Sprite* f = create_effect(at, cx, cy, spr::sprEnemyDeathFlash, 1)) f->depth = at.depth - 1;
    for (int k = 0; k < 4 * q; ++k) {
        fx_Sprite* s = create_effect(at, at.x, at.y, spr::sprEnemySpark, 0);
        if (!s) continue;
        // The sparks were created with an animation speed of 0, so each keeps the frame drawn
        // here.
        s->image_index = eng::irandom(3);
        s->hspeed = eng::random_range(-0.5, 0.5);
        s->vspeed = eng::random_range(-0.5, 0.5);
    }
    for (int k = 0; k < 5 * q; ++k) {
        // The y offset is drawn before the x one: the game's draw order.
        const double dy = eng::random_range(-6, 6);
        const double dx = eng::random_range(-6, 6);
        auto* d = eng::instance_create<fx_Sprite_Persistent>(at.x + dx, at.y + dy);
        if (!d) continue;
        d->sprite_index = spr::sprBlood;
        d->image_index = eng::irandom(3);
        double s = eng::random_range(0.25, 0.7);
        d->image_xscale = s;
        d->image_yscale = s;
        d->image_blend = blood;
        d->image_alpha = 0.8;
        d->depth = 1000;
    }
    // The draw below picks an index from 0 to 3; a change in the number of chunks has to change
    // that bound too.
    static const int kChunks[4] = {spr::sprEnemyChunk1, spr::sprEnemyChunk2, spr::sprEnemyChunk3,
                                   spr::sprEnemyChunk4};
    for (int k = 0; k < 10 * q; ++k) {
        double px = b.valid ? eng::random_range(b.left, b.right) : double(at.x);
        double py = b.valid ? eng::random_range(b.top, b.bottom) : double(at.y);
        // The speed is drawn first: the game's draw order.
        const double image_speed = eng::random_range(0.34, 0.44);
        fx_Sprite* c = create_effect(at, px, py, kChunks[int(eng::irandom(3))], image_speed);
        if (!c) continue;
        c->hspeed = eng::random_range(-1, 1);
        c->vspeed = eng::random_range(-1, 1);
        double s = eng::random_range(1, 1.2);
        c->image_xscale = s;
        c->image_yscale = s;
    }
}

void enemy_death(parent_Enemigo& e) {
    // 1. The kill counts toward the kind's pet (a boss counts its own kind in its own death).
    if (eng::eq(e.IsBoss, 0)) {
        double pet = get_enemy(e.ID, ENEMY_PET);
        if (pet >= 0) {
            // petAdded is a number while the counter works on a bool, so the flag goes through a
            // local and is written back after the call.
            bool added = eng::truthy(e.petAdded);
            pet_kill_counter(pet, added);
            e.petAdded = added ? 1 : 0;
        }
    }
    // 2. Guests replay the effects from this report.
    if (network_is_online() && network_is_host())
        pack_send_multi("monsterDeath", {{"netid", eng::Value(e.netid)}});
    // Without a player the death ends here, after the pet and the report but before any sound,
    // effect or drop.
    if (!player()) return;
    global.DEBUG_ENEMIGOS_DERROTADOS += 1;
    // 5-11. The player's on-kill items and pet abilities.
    charge_item(1);
    if (player_has_item(242)) charge_item(1);
    if (player_has_item(161)) charge_item(1);
    if (player_has_item(243)) create_fire_shot(e.x, e.y);
    if (player_has_item(344) && chance(20)) {
        // The first companion of this list that is not in the room is created, and the break
        // limits it to one per kill. When all four exist, nothing happens.
        for (eng::ObjIndex t :
             {obj::obj_Jugador_Friend_Mini_Cthulhu, obj::obj_Jugador_Friend_Blue_Cthulhu,
              obj::obj_Jugador_Friend_Green_Cthulhu, obj::obj_Jugador_Friend_Yellow_Cthulhu}) {
            if (eng::instance_exists(t)) continue;
            create_companion(e.x, e.y, t);
            break;
        }
    }
    if (player_has_item(337) && chance(5)) {
        if (eng::Instance* blast = eng::instance_create(e.x, e.y, obj::objBombExplosion)) {
            blast->image_xscale = 1;
            blast->image_yscale = 1;
            // instance_create with an object index answers the base type, so the cast is needed to
            // reach hurt_player.
            if (auto* b = dynamic_cast<objBombExplosion*>(blast)) b->hurt_player = 1;
        }
        int coins = int(eng::irandom_range(5, 8));
        for (int k = 0; k < coins; ++k) {
            // The y offset is drawn before the x one: the game's draw order.
            const double dy = eng::random_range(-1, 1);
            const double dx = eng::random_range(-1, 1);
            make<obj_Moneda>(e.x + dx, e.y + dy);
        }
    }
    if (player_has_item(246)) spawn_rocket(1);
    if (obj_Jugador* f = player()) {
        // A maximum of 0 means the player has no leech. Otherwise the counter falls by one per
        // kill and refills at zero: with a maximum of 10, every tenth kill heals 1.
        if (!eng::eq(f->Bonus_HP_Leech_Max, 0)) {
            f->Bonus_HP_Leech -= 1;
            if (f->Bonus_HP_Leech <= 0) {
                f->Bonus_HP_Leech = f->Bonus_HP_Leech_Max;
                heal_player(*f, 1);
            }
        }
        if (player_has_item(101)) f->Fuerza_Temporal += 1;
        if (eng::truthy(f->Pet_Bonus_Medusa) && chance(1)) heal_player(*f, f->HP_Max);
    }
    if (pet_bonus(&obj_Jugador::Pet_Bonus_Boss_BlackSlime) && chance(10)) make<objBomb>(e.x, e.y);
    if (pet_bonus(&obj_Jugador::Pet_Bonus_Boss_OrangeSlime) && chance(10))
        for (parent_Enemigo* other : enemies()) other->hurt(1, parent_Enemigo::HurtFlash::Restart, 4);
    // Both counters rise before their rolls at the end, so the present kill already counts: the
    // first one has a 10 % chance. They also rise when a return below skips the rolls.
    if (player_has_item(152))
        if (obj_Jugador* f = player()) f->Bonus_Mob_Doctor_Q += 1;
    if (player_has_item(153))
        if (obj_Jugador* f = player()) f->Bonus_Mob_Thief_Q += 1;
    if (player_has_item(117)) {
        // One random angle serves both bullets, which keeps them 72 degrees apart.
        double a = eng::random(360);
        bullet_spawn(e.x, e.y, 4, 4, a + 72);
        bullet_spawn(e.x, e.y, 4, 4, a + 144);
    }
    // 12-14. Sounds, shake and the splatter.
    play_death_sounds(e.Sonido_Muerte);
    shake_camera(2, 2);
    enemy_death_sparks(e, e.Color_Sangre);
    // 15. The champion's gift.
    champion_death(e);
    if (player_has_item(308) && chance(5)) create_chest_big(e.x, e.y, get_random_item_from_pool("all"));
    // 17-20. Drops.
    if (player_has_item(160) || eng::eq(e.no_drops, 1)) return;
    // In the boss cell drops is not called at all and the death goes on to the two rolls below;
    // elsewhere a false answer ends it.
    if (!eng::eq(check_room("centro"), CELL_BOSS) && !drops(e)) return;
    // 21-22. The Mob Doctor and the Mob Thief.
    if (obj_Jugador* f = player()) {
        mob_reward<obj_Salud>(e, f->Bonus_Mob_Doctor_Q);
        mob_reward<obj_Moneda>(e, f->Bonus_Mob_Thief_Q);
    }
}

double enemy_perform_death_fx(double id, eng::Instance& at, bool boss) {
    if (global.Quality < 1) return 0;
    double ai = boss ? -1 : get_enemy(id, ENEMY_AI);
    int die = boss ? spr::sprEnemyDie : int(get_enemy(id, ENEMY_SPRITE_DIE));
    int leftover = boss ? spr::sprEnemyLeftover : int(get_enemy(id, ENEMY_SPRITE_LEFTOVER));
    // An unknown id would answer -1 as its colour, so it gets the same red as a boss.
    int blood = boss || !enemy_kind_known(id) ? eng::make_colour_rgb(172, 50, 50)
                                              : int(get_enemy(id, ENEMY_BLOOD_COLOUR));
    int guts = boss ? spr::sprEnemyGuts : int(get_enemy(id, ENEMY_SPRITE_GUTS));
    double sound = boss ? get_boss(id, BOSS_DEATH_SOUND).num() : get_enemy(id, ENEMY_DEATH_SOUND);
    // These defaults catch the -1 that an unknown id gives for its sprites.
    if (die < 0) die = spr::sprEnemyDie;
    if (leftover < 0) leftover = spr::sprEnemyLeftover;
    if (guts < 0) guts = spr::sprEnemyGuts;
    // One drift is drawn for the whole death and added to the speed each piece already has, so the
    // pieces scatter but lean the same way.
    double vx = eng::random_range(-0.5, 0.5), vy = eng::random_range(-0.5, 0.5);
    play_death_sounds(sound);
    shake_camera(2, 2);
    enemy_death_sparks(at, blood);
    auto gore = [&](int n, double scale) {
        for (int k = 0; k < n; ++k) {
            auto* g = eng::instance_create<objGuts>(at.x, at.y);
            if (!g) continue;
            g->sprite_index = guts;
            g->vx += vx * scale;
            g->vy += vy * scale;
            g->blood_colour = blood;
        }
    };
    auto remains = [&](int n, double scale) {
        for (int k = 0; k < n; ++k) {
            auto* r = eng::instance_create<objFloorDetail>(at.x, at.y);
            if (!r) continue;
            r->sprite_index = leftover;
            // The frame count belongs to the sprite, so sprite_index must be set first. The max
            // keeps the bound from going below 0.
            r->image_index = eng::irandom(eng::max(0, r->image_number() - 1));
            r->vx += vx * scale;
            r->vy += vy * scale;
        }
    };
    // Slimes leave 6 to 8 guts and a single remain; the others leave 6 to 10 remains and only 2 to
    // 4 guts.
    if (slime_shaped(ai)) {
        create_effect(at, at.x, at.y, die, 0.6);
        gore(int(eng::irandom_range(6, 8)), 0.75);
        remains(1, 1);
    } else {
        if (fx_Sprite* s = create_effect(at, at.x, at.y, spr::sprEnemyDie, 0.5)) {
            s->hspeed = vx * 0.25;
            s->vspeed = vy * 0.25;
        }
        remains(int(eng::irandom_range(6, 10)), 0.75);
        gore(int(eng::irandom_range(2, 4)), 0.75);
    }
    return 1;
}

}  // namespace game
