#include "items/item_pools.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/types.hpp"
#include "engine/random/random.hpp"
#include "items/item_catalogue.hpp"

namespace game {

namespace {

constexpr ItemPool kPools[] = {ItemPool::All,    ItemPool::Treasure, ItemPool::Bosses,
                               ItemPool::Arcade, ItemPool::Passive,  ItemPool::Shop};

// Takes the first comma-wrapped copy of id out of every pool; true when any pool held it.
bool take_out_everywhere(double id) {
    const std::string wrapped = "," + eng::string_int(id) + ",";
    bool held = false;
    for (ItemPool k : kPools) {
        std::string& pool = run_item_pool(k);
        if (pool.find(wrapped) == std::string::npos) continue;
        pool_take_out(pool, id);
        held = true;
    }
    return held;
}

// Fills the list from element 0 with the ids 0 .. count_items() - 1 that pass the test (later elements of a
// longer list keep their values); answers 1 when the list was already filled.
template <class Test>
double fill_once(std::vector<double>& list, Test keep) {
    if (!list.empty() && eng::neq(list[0], -1)) return 1;
    size_t at = 0;
    int n = count_items();
    for (int id = 0; id < n; ++id) {
        if (!keep(id)) continue;
        if (at < list.size())
            list[at] = id;
        else
            list.push_back(id);
        ++at;
    }
    return 0;
}

}  // namespace

int pool_size(std::string_view pool) {
    int commas = int(std::count(pool.begin(), pool.end(), ','));
    return commas > 0 ? commas - 1 : 0;
}

double get_random_item_from_pool(std::string_view key) {
    const std::string& pool = run_item_pool(item_pool_by_key(std::string(key)));
    int c = pool_size(pool);
    if (c < 2) return 1;
    int r = int(eng::irandom(c - 1));
    // Element 1 + r of the text cut at its commas (element 0 is the empty text before the first comma).
    // (Found in place: the pool holds hundreds of ids and a draw reads one.)
    size_t start = 0;
    for (int k = 0; k <= r; ++k) start = pool.find(',', start) + 1;
    const size_t stop = pool.find(',', start);
    double id = eng::real(std::string_view(pool).substr(start, stop - start), 0);
    take_out_everywhere(id);
    return id;
}

double get_item_from_pool(double id) {
    return take_out_everywhere(id) ? id : 1;
}

double count_boss_items() {
    return fill_once(global.BOSS_ITEMS,
                     [](int id) { return eng::truthy(get_item(id, ITEM_BOSS_TYPE).num()); });
}

double count_passive_items() {
    return fill_once(global.PASSIVE_ITEMS,
                     [](int id) { return !eng::truthy(get_item(id, ITEM_USABLE).num()); });
}

std::optional<double> random_boss_item() {
    std::vector<double> list = global.BOSS_ITEMS;
    if (const control_Dungeon* d = dungeon()) {
        for (double h : d->Jugador_Items) {
            auto it = std::find_if(list.begin(), list.end(), [h](double v) { return eng::eq(v, h); });
            if (it != list.end()) list.erase(it);
        }
    }
    eng::list_shuffle(list);
    if (list.empty()) return std::nullopt;
    return list.front();
}

}  // namespace game
