#include "loot/chests.hpp"

#include <utility>

#include "core/create_if_known.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/random/random.hpp"
#include "objects.hpp"

namespace game {

std::string chest_pools(std::string_view key) {
    if (key == "room") return eng::choose<const char*>({"gold", "blue"});
    return "mini";
}

eng::Instance* create_chest(double x, double y, const std::string& kind) {
    static const std::pair<const char*, eng::ObjIndex> kKinds[] = {
        {"mini", obj::objCofreMini},     {"blue", obj::objCofreMiniBlue},
        {"gold", obj::objCofreMiniGold}, {"experience", obj::objCofreMiniExperience},
        {"keys", obj::objCofreMiniKeys}, {"bombs", obj::objCofreMiniBombs},
    };
    for (const auto& [key, type] : kKinds)
        if (kind == key) return create_if_known(x, y, type);
    eng::log("create_chest: no chest of the kind \"{}\"", kind);
    return nullptr;
}

eng::Instance* create_chest_big(double x, double y, double item) {
    eng::Instance* chest = create_if_known(x, y, obj::obj_Cofre_General);
    if (auto* f = dynamic_cast<ItemChestFields*>(chest)) f->ID = item;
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
