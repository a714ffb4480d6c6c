// The active items' effects are not in the game yet: using one logs it, a one-use item is spent, and every
// item holds the pose for 30 frames.
#include "items/get_skill.hpp"

#include "engine/core/log.hpp"
#include "engine/core/types.hpp"
#include "engine/core/value.hpp"
#include "items/item_catalogue.hpp"
#include "player/inventory.hpp"

namespace game {

namespace {
constexpr double kCastTime = 30;
}

double get_skill(double id, SkillQuery) {
    eng::log("get_skill: active item {} used", id);
    if (eng::truthy(get_item(id, ITEM_ONE_USE).num())) player_lose_item(id);
    return kCastTime;
}

}  // namespace game
