/*
 * Looks up instances by object index at the moment of each call and reads or changes them on the
 * spot, keeping no state between calls.
 */
#include "player/hud_links.hpp"

#include "core/services_fields.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"

namespace game::hud_link {

BossHealth boss_health() {
    BossHealth b;
    // The first boss alone decides presence and hiding, while the sums run over all of them:
    // bosses at 30 of 50 and 20 of 50 give 50 of 100.
    eng::Instance* first = eng::instance_find(obj::parent_Jefe, 0);
    if (!first) return b;
    b.present = true;
    if (first->is(obj::objJefeSkeletonKingCrawl))
        if (auto* crawl = dynamic_cast<SkeletonCrawlFields*>(first); crawl && crawl->phase <= 1)
            b.hidden = true;
    eng::with(obj::parent_Jefe, [&](eng::Instance& i) {
        if (auto* e = dynamic_cast<parent_Enemigo*>(&i)) {
            b.hp += e->HP;
            b.hp_max += e->Max_HP;
        }
    });
    return b;
}

control_Dungeon* floor() {
    return dungeon();
}

void start_full_fade(double depth) {
    eng::World* w = eng::current_world();
    // Without a world or a registered fade object the call does nothing, so callers need no check
    // of their own.
    if (!w || !w->registry().get(obj::fx_Transition_Out_Full)) return;
    if (eng::Instance* f = w->create(0, 0, obj::fx_Transition_Out_Full)) f->depth = depth;
}

bool full_fade_running() {
    return eng::instance_exists(obj::fx_Transition_Out_Full);
}

void remove_shots_and_decoys() {
    for (eng::ObjIndex type : {obj::obj_Jugador_Disparo, obj::obj_Jugador_Disparo_Fuego, obj::obj_Dummy})
        eng::with(type, [](eng::Instance& i) { eng::instance_destroy(i); });
}

void show_pet(bool visible) {
    eng::with(obj::objPet, [visible](eng::Instance& pet) { pet.visible = visible; });
}

}  // namespace game::hud_link
