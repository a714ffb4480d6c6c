/*
 * Stands as a caster and turns each finished animation cycle into a new skeleton. endStep()
 * handles targeting, timers and facing, while animationEnd() does the summoning on its own, so the
 * animation speed set in create() also sets the summoning rate. Spawning and the remains left at
 * death are limited to the offline game or the host.
 */
#include "enemies/obj_Summoner.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/objFloorDetail.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"

namespace game {

namespace {
constexpr double kRedSummoner = 49, kSkeleton = 0, kBlackSkeleton = 35, kChargeSlime = 1;

bool offline_or_host() {
    return !network_is_online() || network_is_host();
}
}  // namespace

void obj_Summoner::create() {
    EnemyCaster::create();
    image_speed = 0.25;
}

void obj_Summoner::endStep() {
    objEntity::endStep();
    // The entity's end step may have removed it.
    if (!alive()) return;
    if (eng::truthy(global.Pausado) || eng::instance_exists(obj::fxTransition2)) return;
    target_rule();
    if (!target()) return;
    if (frozen()) {
        // Clears the speed so that a frozen summoner does not slide on.
        vx = 0;
        vy = 0;
        return;
    }
    reveal();
    count_timers();
    squash_recovery();
    face_player();
}

void obj_Summoner::animationEnd() {
    const bool red = eng::eq(ID, kRedSummoner);
    if (red && player_has_pet(70)) return;
    // The summoner counts itself, so one alone in the room stops after nine skeletons.
    if (!offline_or_host() || eng::instance_number(obj::parent_Enemigo) >= 10) return;
    spawn(x, y, red ? kBlackSkeleton : kSkeleton);
    smoke_puffs(x, y);
}

void obj_Summoner::draw() {
    eng::draw_sprite_ext(spr::spr_Sombras, 0, x, y + 8, xscale, yscale, 0, eng::c_black, 0.3);
    EnemyCaster::draw();
}

void obj_Summoner::death_additions() {
    if (offline_or_host()) {
        if (parent_Enemigo* e = enemy_create(x, y, kChargeSlime)) e->no_drops = 1;
        if (auto* d = eng::instance_create<objFloorDetail>(x, y)) {
            d->sprite_index = spr::sprSkeletonLeftover;
            // irandom includes its bound, hence the minus 1: six images give 0 to 5. The max keeps
            // the bound at 0 for a sprite without images.
            d->image_index = eng::irandom(eng::max(0, d->image_number() - 1));
        }
    }
    // Outside the host test, so guests run the caster's own additions too.
    EnemyCaster::death_additions();
}

}  // namespace game
