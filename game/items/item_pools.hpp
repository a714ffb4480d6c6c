// The run's item pools: texts of decimal ids with a comma before and after each (",0,1,2,"; empty ","). A
// drawn item leaves all six pools at once, so no item comes twice in a run from the pools.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/pools.hpp"

namespace game {

// How many ids a pool text holds: its commas less one (0 for an empty text).
int pool_size(std::string_view pool);

// Draws one id uniformly from the pool of the key and takes it out of all six pools. A pool holding fewer
// than two ids answers item 1 and stays as it is.
double get_random_item_from_pool(std::string_view key);
// Takes the id out of every pool that holds it and answers it; answers 1 when no pool held it.
double get_item_from_pool(double id);

// Fill global.BOSS_ITEMS / global.PASSIVE_ITEMS once from the catalogue (boss items; passive items). Answer 1
// when the list was already filled (and do nothing), 0 when they filled it.
double count_boss_items();
double count_passive_items();
// A boss item the player does not hold, each with equal chance; -1 while the list was never filled, no id
// when the player holds every boss item.
std::optional<double> random_boss_item();

}  // namespace game
