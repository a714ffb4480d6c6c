/*
 * Closes a loop between two kinds of one class. A big one's death makes small ones with `Crecer`
 * 1, fly counts these up while they stand, and each then puts a big one in its place. The body
 * sprite, not `ID`, decides which half of the loop applies.
 */
#include "enemies/obj_Mitosis.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

int obj_Mitosis::spr_small() {
    return spr::spr_Mitosis_Small;
}

void obj_Mitosis::create() {
    EnemyFlyer::create();
    no_drops = 1;
    Crecer = 0;
    Crecimiento = 0;
}

void obj_Mitosis::SetupFromCatalogue() {
    EnemyFlyer::SetupFromCatalogue();
    // A catalogue value of 20 becomes 6 and one of 4 stays 4. `HP` is set again so that it never
    // starts above the lowered maximum.
    Max_HP = eng::min(6, Max_HP);
    HP = Max_HP;
}

void obj_Mitosis::fly() {
    steer_at_target();
    // Must follow steer_at_target, which runs for both kinds: clearing the motion afterwards is
    // what keeps a small one in place.
    if (small()) {
        vx = vy = 0;
        move_x = move_y = 0;
    }
    reveal();
    if (eng::truthy(global.Pausado) || !small() || !eng::eq(Crecer, 1)) return;
    Crecimiento += 1;
    // The count has to pass the limit, so with 240 the change comes on the 241st counted frame.
    if (Crecimiento <= kGrowFrames) return;
    enemy_create(x, y, kBig);
    eng::instance_destroy(this);
}

void obj_Mitosis::onMitosis(obj_Mitosis& other) {
    onEnemy(other);  // the push between any two enemies, as well
    if (eng::truthy(global.Pausado)) return;
    // Measured from the other one to this one, so the push points away from it.
    const double d = eng::point_direction(other.x, other.y, x, y);
    move_x += eng::lengthdir_x(0.25, d);
    move_y += eng::lengthdir_y(0.25, d);
    speed = 0;
}

void obj_Mitosis::death_additions() {
    EnemyFlyer::death_additions();
    if (sprite_index != spr::spr_Mitosis_Big) return;
    const obj_Jugador* p = player();
    if (p && eng::truthy(p->Pet_Bonus_Minitosis)) return;
    if (network_is_online() && !network_is_host()) return;
    for (int k = 0; k < 3; ++k) {
        // Counted anew on each pass: with four alive, two are made and the third is skipped.
        if (eng::instance_number(obj::obj_Mitosis) >= kMostMitoses) continue;
        const double nx = x - 20 + eng::random(40);
        const double ny = y - 20 + eng::random(40);
        if (auto* m = eng::as<obj_Mitosis>(enemy_create(nx, ny, kSmall))) {
            m->no_drops = 1;
            m->Crecer = 1;
        }
    }
}

void obj_Mitosis::fields(eng::Archive& a) {
    EnemyFlyer::fields(a);
    a("Crecer", Crecer)("Crecimiento", Crecimiento);
}

}  // namespace game
