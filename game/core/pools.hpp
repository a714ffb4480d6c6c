// The item pools and boss pools: id lists kept in texts, from which a drawn id is taken out, so that within
// a run an item or boss is not drawn twice.
//
// Item pool text: "," and then each id followed by "," (an empty pool is ","). Boss pool text: ids
// separated by single commas; it may begin with the skipped value -1, may end with a comma, and an id may
// stand twice. Only the fields before the last comma are ever offered.
#pragma once
#include <string>
#include <vector>

namespace game {

enum class ItemPool { All, Treasure, Bosses, Arcade, Passive, Shop };

// The boot's literal master pool texts.
const char* master_item_pool_text(ItemPool p);
// The run's pool text of that kind (global.Items_All ...), and the master it is copied from.
std::string& run_item_pool(ItemPool p);
std::string& master_item_pool(ItemPool p);
// The pool a draw key names: "all", "treasure", "boss", "arcade", "passive", "shop"; any other is "all".
ItemPool item_pool_by_key(const std::string& key);

// The per-run boss and mini-boss pool texts as every run starts.
extern const char* const kBossesTowerStart;
extern const char* const kBossesBasementStart;
extern const char* const kMiniBossesTowerStart;
extern const char* const kMiniBossesBasementStart;
extern const char* const kMiniBossesAllStart;
// The boot's two boss lists: every boss of the catalogue, and those of the boss rush.
std::vector<double> boss_all_start();
std::vector<double> boss_rush_start();

// Sets the six masters and the two boss lists (the boot's first step).
void set_master_pools();
// Fresh per-run pools: the five boss texts at their start values, the six item pools copied from the masters.
void reset_run_pools();

// Takes an id out of a pool text: the first ",id," becomes ","; without one the text stays as it is, and a
// later copy of the id stays in the pool.
void pool_take_out(std::string& pool, double id);
// Number of commas in a text.
int pool_comma_count(const std::string& pool);
// The ids of an item pool text, in order (the pool holds commas - 1 of them).
std::vector<double> item_pool_ids(const std::string& pool);
// Takes an item id out of all six per-run pools.
void take_item_out_of_run_pools(double id);

// The ids a boss pool text offers: its fields before the last comma, read as numbers, -1 left out.
std::vector<double> boss_pool_offered(const std::string& pool);
// One draw from a boss pool text: the offered ids go into a list, which is shuffled with the game's
// generator, and its first id is the answer; with `take_out` that id is then taken out of the text. When
// the pool offers nothing the answer is boss 1 and the text is left as it is (no shuffle, no draw).
double boss_pool_draw(std::string& pool, bool take_out);

// Shuffles global.BOSS_RUSH ("rush") or global.BOSS_ALL (any other key) in place and answers its first
// id without removing it; 1 when the list is empty.
double get_random_boss_from_pool(const std::string& key);

}  // namespace game
