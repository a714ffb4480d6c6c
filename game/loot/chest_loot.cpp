/*
 * Turns a loot table's name into pickups lying at a chest's position. run_chest_loot finds the
 * table by name and calls it with the chest; the table rolls once or more and creates its pickups,
 * mostly through spill. The chest is only read for its position, so nothing here marks it as
 * opened or stops a second call from spilling again.
 */
#include "loot/chest_loot.hpp"

#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/random/random.hpp"
#include "loot/objExperienceOrb.hpp"
#include "objects.hpp"

namespace game {

namespace {

void spill(eng::Instance& chest, eng::ObjIndex type, int n = 1) {
    for (int k = 0; k < n; ++k) eng::instance_create(chest.x, chest.y, type);
}

}  // namespace

void chp_mini(eng::Instance& chest) {
    // The upper bound is included, so the roll is 0 to 15; changing a limit below shifts the odds
    // of its neighbour too.
    const int roll = int(eng::irandom(15));
    if (roll < 3)
        spill(chest, obj::obj_Salud, 2);
    else if (roll < 8)
        spill(chest, eng::choose({obj::obj_Key, obj::obj_PickupBomb}));
    else if (roll < 11)
        spill(chest, obj::obj_Moneda, 2);
    else if (roll == 11)
        spill(chest, obj::obj_Moneda, 5);
    else if (roll == 12)
        spill(chest, obj::obj_TimeHeart);
    else if (roll == 13)
        spill(chest, obj::obj_SkullHeart);
    else if (roll == 14)
        spill(chest, obj::obj_ShieldHeart);
    else
        spill(chest, obj::obj_GoldHeart);
}

void chp_blue(eng::Instance& chest) {
    static const eng::ObjIndex kPairs[] = {obj::obj_TimeHeart, obj::obj_SkullHeart, obj::obj_ShieldHeart,
                                           obj::obj_GoldHeart, obj::obj_BatteryHeart};
    const int roll = int(eng::irandom(10));
    // Rolls 0 to 9 pair up by halving, so 6 and 7 both give index 3, the gold heart. Roll 10 must
    // not get here: 10 / 2 = 5 is past the end of the five entries.
    if (roll < 10) {
        spill(chest, kPairs[roll / 2]);
        return;
    }
    // The two draws are independent, so both hearts can be of the same kind.
    for (int k = 0; k < 2; ++k)
        spill(chest, eng::choose({obj::obj_TimeHeart, obj::obj_SkullHeart, obj::obj_ShieldHeart}));
}

void chp_gold(eng::Instance& chest) {
    spill(chest, obj::obj_GoldHeart, eng::choose({1, 2}));
}

void chp_experience(eng::Instance& chest) {
    const int n = int(eng::irandom_range(6, 10));
    // The value is set right after creation, and an instance that is not an experience orb is left
    // as it is.
    for (int k = 0; k < n; ++k)
        if (auto* orb =
                eng::as<objExperienceOrb>(eng::instance_create(chest.x, chest.y, obj::objExperienceOrb)))
            orb->value = 5;
}

void chp_keys(eng::Instance& chest) {
    // The draw is 0, 1 or 2, and two of these three give a single key.
    spill(chest, obj::obj_Key, eng::irandom(2) < 2 ? 1 : 2);
}

void chp_bombs(eng::Instance& chest) {
    spill(chest, obj::obj_PickupBomb, eng::irandom(2) < 2 ? 1 : 2);
}

void run_chest_loot(std::string_view pool, eng::Instance& chest) {
    static constexpr std::pair<std::string_view, void (*)(eng::Instance&)> kTables[] = {
        {"chp_mini", chp_mini}, {"chp_blue", chp_blue},
        {"chp_gold", chp_gold}, {"chp_experience", chp_experience},
        {"chp_keys", chp_keys}, {"chp_bombs", chp_bombs},
    };
    for (const auto& [name, table] : kTables)
        if (pool == name) {
            table(chest);
            return;
        }
    eng::log("small chest: no loot table \"{}\"", pool);
}

}  // namespace game
