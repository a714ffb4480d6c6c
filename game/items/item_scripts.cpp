/*
 * Carries out item effects that change the player, the held items or the helpers around the
 * player. The mini copies are driven by one table, which little_one() searches for both the id
 * test and the creation. The other scripts fetch the player or the floor controller at each call
 * and do nothing when it is absent. The build swap relies on the item pools, so its draws also use
 * up pool ids.
 */
#include "items/item_scripts.hpp"

#include <algorithm>

#include "core/net.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "items/item_pools.hpp"
#include "items/obj_Jugador_Rocket.hpp"
#include "items/obj_LittleMe.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

constexpr int kAbsorbingRune = 268;

constexpr double kMaxRockets = 7;

// How each item's mini copy looks and shoots.
struct LittleOne {
    int id;
    double shootRate;
    double alpha;
    int tint;
    // Points to the obj_LittleMe field that make_little_one() sets to 1; null, as for 280, leaves
    // them all as created.
    double obj_LittleMe::*kind;
};
const LittleOne kLittleOnes[] = {
    {280, 40, 1, eng::c_white, nullptr},
    {281, 70, 0.75, eng::c_grey, &obj_LittleMe::ghost_bullets},
    {282, 65, 1, eng::c_lime, &obj_LittleMe::pierce_bullets},
    {283, 45, 1, eng::c_red, &obj_LittleMe::lazer},
    {284, 50, 1, eng::c_purple, &obj_LittleMe::shurikens},
    {296, 250, 1, eng::c_orange, &obj_LittleMe::rockets},
};

const LittleOne* little_one(double id) {
    for (const LittleOne& l : kLittleOnes)
        if (eng::eq(l.id, id)) return &l;
    return nullptr;
}

}  // namespace

bool is_little_one_item(double id) {
    return little_one(id) != nullptr;
}

eng::Instance* make_little_one(double id, double x, double y) {
    const LittleOne* l = little_one(id);
    if (!l) return nullptr;
    auto* m = eng::instance_create<obj_LittleMe>(x, y);
    if (!m) return nullptr;
    m->ID = l->id;
    m->shootRate = l->shootRate;
    m->image_alpha = l->alpha;
    m->image_blend = l->tint;
    if (l->kind) m->*(l->kind) = 1;
    return m;
}

eng::Instance* find_little_one(double id) {
    eng::World* w = eng::current_world();
    if (!w) return nullptr;
    // Destroyed copies can still stand in the world's list, hence the alive() test before the id
    // is compared.
    for (eng::Instance* i : w->list(obj_LittleMe::kIndex))
        if (i->alive() && eng::eq(static_cast<obj_LittleMe*>(i)->ID, id)) return i;
    return nullptr;
}

void absorb_item(double id) {
    if (eng::eq(id, kAbsorbingRune)) return;
    obj_Jugador* p = player();
    if (!p) return;
    std::vector<double>& a = p->AbsorbedItems;
    // A -1 in element 0 marks an empty list and is overwritten: {-1} becomes {5} after absorbing
    // 5, then {5, 7} after 7. Repeated ids are kept.
    if (a.empty() || eng::eq(a[0], -1)) {
        if (a.empty()) a.push_back(id);
        a[0] = id;
    } else {
        a.push_back(id);
    }
}

void change_build() {
    control_Dungeon* d = dungeon();
    if (!d) return;
    const std::vector<double>& held = d->Jugador_Items;
    // The count is fixed before the first loss because held refers to the live list. Entries of 0
    // or less are placeholders and do not count.
    int n = int(std::count_if(held.begin(), held.end(), [](double h) { return h > 0; }));
    for (int k = 0; k < n; ++k) player_lose_item_random();
    for (int k = 0; k < n; ++k) player_get_item(get_random_item_from_pool("all"), 0);
}

bool charge_item(double amount) {
    obj_Jugador* p = player();
    if (!p) return false;
    p->Cargas += amount;
    if (p->Cargas > p->Cargas_Max) p->Cargas = p->Cargas_Max;
    return true;
}

double spawn_rocket(double count) {
    if (network_is_online() && !network_is_host()) return 0;
    obj_Jugador* p = player();
    if (!p) return 0;
    // The field and the instances are capped separately: with both at 5 and a count of 4, the
    // field stops at 7 and only two rockets are made.
    p->Rockets = std::min(p->Rockets + count, kMaxRockets);
    for (int k = 0; k < count; ++k)
        if (eng::instance_number<obj_Jugador_Rocket>() < kMaxRockets)
            eng::instance_create<obj_Jugador_Rocket>(p->x, p->y);
    return 0;
}

}  // namespace game
