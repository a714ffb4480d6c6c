/*
 * Makes bosses by lending their id to the floor controller while they are created. name_boss
 * checks the id and swaps it in, create makes the object, and put_back restores the old id. A
 * refused id changes nothing, so the callers then return without put_back.
 */
#include "bosses/spawn_boss.hpp"

#include <cmath>

#include "bosses/boss_catalogue.hpp"
#include "bosses/parent_Jefe.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"

namespace game {

namespace {

// Keeps the floor's boss id and names `id` there; false (logged) when no boss can be made.
bool name_boss(double id, double& kept) {
    control_Dungeon* d = dungeon();
    if (!d) {
        eng::log("spawn_boss: no floor controller; boss {} is not made", id);
        return false;
    }
    if (eng::eq(get_boss(id, BOSS_OBJECT).num(), -1)) {
        eng::log("spawn_boss: {} is no boss id", id);
        return false;
    }
    kept = d->Dungeon_Boss;
    d->Dungeon_Boss = id;
    return true;
}

parent_Jefe* create(double x, double y, double id) {
    const double type = get_boss(id, BOSS_OBJECT).num();
    return eng::as<parent_Jefe>(eng::instance_create(x, y, eng::ObjIndex(std::lround(type))));
}

void put_back(double kept) {
    // Looked up afresh, not held across the creation.
    if (control_Dungeon* d = dungeon()) d->Dungeon_Boss = kept;
}

}  // namespace

void spawn_boss(double x, double y, double id) {
    double kept = -1;
    if (!name_boss(id, kept)) return;
    create(x, y, id);
    put_back(kept);
}

parent_Jefe* spawn_miniboss(double x, double y, double id) {
    double kept = -1;
    if (!name_boss(id, kept)) return nullptr;
    parent_Jefe* b = create(x, y, id);
    if (b) {
        b->miniboss = parent_Jefe::kMinibossSize;
        b->Max_HP = get_boss(id, BOSS_HP).num() / 2;
        // A catalogue health of 25 gives Max_HP 12.5 and HP 12.
        b->HP = std::floor(b->Max_HP);
        b->image_blend = kMinibossTint;
    }
    // Also reached when create answered null, so the borrowed id does not stay behind.
    put_back(kept);
    return b;
}

}  // namespace game
