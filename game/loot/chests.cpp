/*
 * Makes chests by kind and fills the item chest. A caller can draw a kind with chest_pools and
 * pass it to create_chest, which looks up its object type in kKinds and creates it. The item chest
 * and the boss's reward have fixed types and skip that lookup.
 */
#include "loot/chests.hpp"

#include <utility>

#include "core/create_if_known.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/random/random.hpp"
#include "objects.hpp"

namespace game {

namespace {

// Every kind that chest_pools answers must have an entry here, or create_chest makes nothing for
// it.
constexpr std::pair<std::string_view, eng::ObjIndex> kKinds[] = {
    {"mini", obj::objCofreMini},     {"blue", obj::objCofreMiniBlue},
    {"gold", obj::objCofreMiniGold}, {"experience", obj::objCofreMiniExperience},
    {"keys", obj::objCofreMiniKeys}, {"bombs", obj::objCofreMiniBombs},
};

}  // namespace

std::string chest_pools(std::string_view context) {
    if (context == "enemy") return eng::choose<const char*>({"mini", "blue", "bombs", "keys"});
    if (context == "room") return eng::choose<const char*>({"gold", "blue"});
    eng::log("chest_pools: no chest pool \"{}\"; a plain small chest instead", context);
    return "mini";
}

eng::ObjIndex get_chest_pool(std::string_view kind) {
    for (const auto& [key, type] : kKinds)
        if (kind == key) return type;
    // The negative answer is what create_chest tests before it creates anything.
    return -1;
}

eng::Instance* create_chest(double x, double y, std::string_view kind) {
    const eng::ObjIndex type = get_chest_pool(kind);
    if (type < 0) {
        eng::log("create_chest: no chest of the kind \"{}\"", kind);
        return nullptr;
    }
    return create_if_known(x, y, type);
}

eng::Instance* create_chest_big(double x, double y, double item) {
    eng::Instance* chest = create_if_known(x, y, obj::obj_Cofre_General);
    // The cast gives null both for a chest that was not created and for one without these fields;
    // the latter is still returned, unfilled.
    if (auto* f = dynamic_cast<ItemChestFields*>(chest)) {
        f->ID = item;
        f->locked = 0;
    }
    return chest;
}

void set_item_chest(eng::Instance& chest, double item, double locked) {
    if (auto* f = dynamic_cast<ItemChestFields*>(&chest)) {
        f->ID = item;
        f->locked = locked;
    }
}

eng::Instance* create_boss_chest(double x, double y) {
    return create_if_known(x, y, obj::obj_Boss_Chest);
}

}  // namespace game
