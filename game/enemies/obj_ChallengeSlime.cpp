#include "enemies/obj_ChallengeSlime.hpp"

#include "assets.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"

namespace game {

namespace {

bool cell_visited() {
    control_Dungeon* d = dungeon();
    if (!d) return false;
    const int i = int(global.Posicion_i), j = int(global.Posicion_j);
    return in_grid(i, j) && eng::eq(d->Dungeon_Visitado[size_t(i)][size_t(j)], 1);
}

}  // namespace

void obj_ChallengeSlime::create() {
    EnemyType::create();
    image_speed = 0.1;
    ID = kThiefSlime;
    noboss = 0;
    if (cell_visited()) {
        // Robbed already: it leaves at once, with nothing to show for it.
        noboss = 1;
        no_drops = 1;
        eng::instance_destroy(this);
        return;
    }
    // A death in the set-up lets the creation finish: the puffs still mark where it stood.
    SetupFromCatalogue();
    if (global.Quality > 0)
        for (int s = 0; s < 4; ++s) {
            const double dy = eng::random_range(-8, 8);
            const double dx = eng::random_range(-8, 8);
            fx_Sprite* puff = create_effect(*this, x + dx, y + dy, spr::sprFxSmoke, 0.5);
            if (!puff) continue;
            const double size = eng::random_range(0.1, 0.4);
            puff->image_xscale = size;
            puff->image_yscale = size;
        }
}

void obj_ChallengeSlime::SetupFromCatalogue() {
    EnemyType::SetupFromCatalogue();
    // It never walks: no speed, and the up-facing sprite for good.
    Velocidad = 0;
    if (Sprite_Up >= 0) sprite_index = int(Sprite_Up);
    HP = 1 + eng::irandom(30);
    if (player_has_pet(kHpPet)) HP += eng::random(20);
    // One time in three the thief is gone before the player arrives: an ordinary death, bosses and all.
    if (eng::irandom(2) == 0) eng::instance_destroy(this);
}

void obj_ChallengeSlime::endStep() {
    objEntity::endStep();
    if (!alive()) return;
    if (eng::truthy(global.Pausado) || eng::instance_exists(obj::fxTransition2)) return;
    target_rule();
    if (frozen()) {
        vx = 0;
        vy = 0;
        return;
    }
    // Pushes never move it.
    speed = 0;
    vx = 0;
    vy = 0;
    reveal();
    squash_recovery();
    if (Sprite_Up >= 0) sprite_index = int(Sprite_Up);
}

void obj_ChallengeSlime::death_additions() {
    if (eng::eq(noboss, 0) && (!network_is_online() || network_is_host()))
        for (int k = 0; k < 2; ++k) spawn_boss(x, y, kBlackSlimeBoss);
    doors_shut_all();
    EnemyType::death_additions();  // the gore
}

void obj_ChallengeSlime::draw() {
    draw_body(false);
    parent_Enemigo::draw();
}

void obj_ChallengeSlime::fields(eng::Archive& a) {
    EnemyType::fields(a);
    a("noboss", noboss);
}

}  // namespace game
