/*
 * Runs a pot from placement to breaking. Create decides whether it is a monster, step watches for
 * the player and switches to the waking sprite, and the end of that animation brings out the enemy
 * and destroys the pot. The visible break is a separate user event, so destroy deals only with the
 * record, camera shake, sounds, drops and item effects. Alarm 0 serves as a countdown that destroy
 * reads to tell whether the grace is over.
 */
#include "rooms/obj_Vasija.hpp"

#include "assets.hpp"
#include "core/control_Multi_Camara.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite_Persistent.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/objFloorDetail.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/room_memory.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/audio/audio.hpp"
#include "engine/collide/collide.hpp"
#include "engine/core/api.hpp"
#include "engine/core/types.hpp"
#include "engine/store/archive.hpp"
#include "items/item_scripts.hpp"
#include "player/control_UI.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/breakables.hpp"

namespace game {

namespace {
constexpr double CELL_BOSS = 3;
// Two layout cells of 24.
constexpr double kWakeDistance = 48;
}  // namespace

void obj_Vasija::create() {
    sprite_index = spr::sprPot;
    solid = true;
    // From the cell's corner, where the layout puts it and the room memory finds it, to the cell's centre.
    x += 12;
    y += 12;
    Posicion_i = global.Posicion_i;
    Posicion_j = global.Posicion_j;
    alarm[0] = 20;  // the grace timer
    // A roll below 5 out of 100 makes a monster. The pet bonus clears the result afterwards, so
    // the draw is made either way.
    potMonster = eng::random(100) < 5 ? 1 : 0;
    if (const obj_Jugador* p = player(); p && eng::truthy(p->Pet_Bonus_PotMonster)) potMonster = 0;
    image_speed = 0.3;
    depth = -y;
}

void obj_Vasija::step() {
    depth = -y;
    // The sprite test keeps a pot that is already waking from starting again. Below map type 7 a
    // monster pot never wakes and looks like any other.
    if (!eng::eq(potMonster, 1) || global.Mapa_Tipo < 7 || sprite_index == spr::sprPotMonsterAppears) return;
    const eng::Instance* p = player();
    if (!p || distance_to_instance(*p) >= kWakeDistance) return;
    // Walls, water, pits and every other blocking piece between the two hide the player.
    if (eng::collision_line(x, y, p->x, p->y, obj::parent_Solid, false, this)) return;
    sprite_index = spr::sprPotMonsterAppears;  // the frame position carries over
}

void obj_Vasija::animationEnd() {
    // The ordinary pot animates too, so its animation ends must be ignored or it would release an
    // enemy unprovoked.
    if (sprite_index != spr::sprPotMonsterAppears) return;
    enemy_create(x, y, ENEMY_POT_MONSTER);
    eng::instance_destroy(this);
}

void obj_Vasija::destroy() {
    if (!player()) return;
    const double x0 = x, y0 = y;
    // Undoes the shift made in create: a pot laid at corner (48, 72) stands at (60, 84) and is
    // recorded as (48, 72) again.
    room_memory_append(double(kIndex), Posicion_i, Posicion_j, x0 - 12, y0 - 12);
    shake_camera(1, 1);
    const bool grace_over = alarm[0] <= 0;
    if (grace_over && !eng::eq(check_room("centro"), CELL_BOSS)) {
        const double drop = eng::choose({0.0, 0.0, 0.0, 1.0, 2.0});
        // The kind is drawn before this 3 percent roll, so the overall odds are 1.8 percent for a
        // coin or health, 0.6 for a heart and 0.6 for a key or bomb.
        if (eng::random(100) < 3) {
            if (eng::eq(drop, 0))
                eng::instance_create(
                    x0, y0,
                    eng::choose({obj::obj_Moneda, obj::obj_Moneda, obj::obj_Moneda, obj::obj_Moneda,
                                 obj::obj_Moneda, obj::obj_Salud, obj::obj_Salud}));
            else if (eng::eq(drop, 1))
                drop_heart(x0, y0);
            else
                drop_key_or_bomb(x0, y0);
        }
    }
    if (grace_over) {
        eng::audio_stop_sound(snd::snd_Vasija_01);
        eng::audio_stop_sound(snd::snd_Vasija_02);
        eng::audio_play_sound(eng::choose({snd::snd_Vasija_01, snd::snd_Vasija_02}), 0, false);
        if (player_has_item(ITEM_DUNGEON_CHARGER)) {
            obj_Jugador* p = player();
            if (p && p->Cargas < p->Cargas_Max) p->Cargas += 1;
        }
        if (player_has_item(ITEM_BOMB_POTS) && chance(25)) eng::instance_create(x0, y0, obj::objBomb);
        if (player_has_item(ITEM_ROCKETS_IN_POTS) && chance(15)) spawn_rocket(1);
    }
    // A monster pot is left out, so a woken one yields its own enemy and no spider with it.
    if (eng::eq(potMonster, 0) && !player_has_item(ITEM_ARACHNOPHOBIA) &&
        !(player() && eng::truthy(player()->Pet_Bonus_Spider))) {
        const double roll = eng::random(100);
        // The roll is made even within the grace; only the spawn depends on it.
        if (roll < 10 && grace_over) spawn(x0, y0, ENEMY_SPIDER);
    }
}

void obj_Vasija::userEvent(int n) {
    if (n == kPotBreakEvent) pot_break();
}

void obj_Vasija::pot_break() {
    if (obj_Jugador* p = player(); p && player_has_item(ITEM_DUNGEON_DESIGNER)) {
        // Capped at the maximum: with HP 5 of 6, the result is 6, not 7.
        p->HP = eng::min(p->HP + 2, p->HP_Max);
        hud_flash_hearts();
        eng::audio_play_sound(snd::snd_Heal, 0, false);
    }
    // The heal stands above this exit because quality 0 drops only the visuals.
    if (eng::eq(global.Quality, 0)) return;
    const double x0 = x, y0 = y;
    create_effect(*this, x0, y0, spr::sprPotBreak, 0.3);
    for (int k = 0; k < 3; ++k) {
        const double u = eng::random_range(-8, 8), w = eng::random_range(-8, 8);
        auto* stain = eng::instance_create<fx_Sprite_Persistent>(x0 + u, y0 + w);
        const double s = eng::random_range(0.8, 1);
        if (!stain || !stain->alive()) continue;
        stain->sprite_index = spr::sprBlood;
        stain->image_blend = 0;
        stain->image_alpha = 0.3;
        stain->image_xscale = s;
        stain->image_yscale = s;
    }
    for (int k = 0; k < 8; ++k) {
        auto* shard = eng::instance_create<objFloorDetail>(x0, y0);
        if (!shard || !shard->alive()) continue;
        shard->sprite_index = spr::sprPotPiece;
        // The outer max keeps the bound from going negative if the sprite has no frames.
        shard->image_index = eng::irandom(eng::max(0, shard->image_number() - 1));
        shard->image_alpha = 0.75;
        shard->alarm[10] = 360;
    }
}

void obj_Vasija::fields(eng::Archive& a) {
    parent_Destruible::fields(a);
    a("Posicion_i", Posicion_i)("Posicion_j", Posicion_j)("potMonster", potMonster);
}

}  // namespace game
