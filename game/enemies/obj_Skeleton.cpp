#include "enemies/obj_Skeleton.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/net.hpp"
#include "core/objFloorDetail.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"
#include "player/control_UI.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

bool offline_or_host() {
    return !network_is_online() || network_is_host();
}

// One bit of floor debris with a sprite of its own.
void debris(const eng::Instance& at, int sprite) {
    if (auto* d = eng::instance_create<objFloorDetail>(at.x, at.y)) {
        d->sprite_index = sprite;
        d->image_index = eng::irandom(eng::max(0, d->image_number() - 1));
    }
}

}  // namespace

void obj_Skeleton::create() {
    EnemyType::create();
    image_speed = 0.1;
}

void obj_Skeleton::behave() {
    if (eng::eq(ID, 32)) {
        gang_hop();
        gang_shoot();
        return;
    }
    if (eng::eq(ID, 33)) return;
    EnemyType::behave();
}

// Tries up to 999 whole-pixel spots of the arena for one free of solids and more than 16 pixels from the
// player; at the first it leaves smoke where it stood and moves there. No spot found: it stays.
void obj_Skeleton::gang_hop() {
    eng::Instance* p = game::player();
    if (!p || distance_to_instance(*p) >= 64) return;
    for (int k = 0; k < 999; ++k) {
        double nx = eng::irandom_range(168, 432), ny = eng::irandom_range(96, 216);
        if (!place_free(nx, ny) || place_meeting(nx, ny, obj::parent_Solid)) continue;
        if (eng::point_distance(nx, ny, p->x, p->y) <= 16) continue;
        for (int s = 0; s < 4; ++s) {
            // The y offset is drawn before the x one: the game's draw order.
            const double dy = eng::random_range(-8, 8);
            const double dx = eng::random_range(-8, 8);
            fx_Sprite* puff = create_effect(*this, x + dx, y + dy, spr::sprFxSmoke, 0.5);
            if (!puff) continue;
            double size = eng::random_range(0.1, 0.4);
            puff->image_xscale = size;
            puff->image_yscale = size;
        }
        x = nx;
        y = ny;
        return;
    }
}

void obj_Skeleton::gang_shoot() {
    shoot_timer += 1;
    if (shoot_timer <= 180) return;
    shoot_timer = 0;
    if (obj_MageSkeleton_Fireball* s = enemy_shot(x, y, spr::sprBulletPulse)) {
        s->image_blend = 255;
        s->Fuerza = 1;
    }
}

// The Ghost Slime is seen only near a player: fully at 0 pixels, not at all from 60.
void obj_Skeleton::ghost_fade() {
    eng::Instance* p = network_is_online() && network_is_host()
                           ? eng::instance_nearest(x, y, obj::parent_Jugador)
                           : game::player();
    if (p) {
        double d = eng::point_distance(x, y, p->x, p->y);
        image_alpha = d < 60 ? eng::min(1, (60 - d) / 60) : 0;
    }
    if (network_is_online() && network_is_host())
        pack_send_multi("enemyAlpha", {{"netid", eng::Value(netid)}, {"alpha", eng::Value(image_alpha)}});
}

void obj_Skeleton::draw() {
    if (eng::eq(ID, 70)) ghost_fade();
    EnemyType::draw();
}

void obj_Skeleton::releases() {
    if (eng::eq(ID, 13)) {
        if (player_has_pet(78))
            if (obj_Jugador* f = game::player()) {
                f->HP = eng::min(f->HP + 2, f->HP_Max);
                hud_flash_hearts();
                eng::audio_play_sound(snd::snd_Heal, 0, false);
            }
        return;
    }
    if (!offline_or_host()) return;
    if (eng::eq(ID, 0) && !player_has_pet(52)) {
        if (parent_Enemigo* e = enemy_create(x, y, 18)) e->no_drops = 1;
        debris(*this, spr::sprSkeletonLeftover);
    } else if (eng::eq(ID, 35) && !player_has_pet(52)) {
        if (parent_Enemigo* e = spawn(x, y, 1)) e->no_drops = 1;
        debris(*this, spr::sprBlackSkeletonLeftover);
    } else if (eng::eq(ID, 30) || eng::eq(ID, 50)) {
        const double smaller = eng::eq(ID, 30) ? 50 : 51;
        for (int k = 0; k < 2; ++k)
            if (parent_Enemigo* e = spawn(x, y, smaller)) e->no_drops = 1;
    }
}

}  // namespace game
