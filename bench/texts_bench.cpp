// The text lookup inside drawing code: menus, the HUD and item tooltips look texts up every frame, and one
// item catalogue query makes up to 30 lookups. A lookup is the language decision (system and Steam language
// queries) plus one array access; it must not allocate. Goal: well under a microsecond per lookup.
#include <benchmark/benchmark.h>

#include "texts/lang.hpp"

namespace {

void BM_LangLookup(benchmark::State& state) {
    int ids[] = {33, 90, 107, 207, 307, 3008, 4318, 6039, 7021, 8014, 64};
    std::size_t total = 0;
    for (auto _ : state) {
        for (int id : ids) total += game::lang(id).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(std::size(ids)));
}
BENCHMARK(BM_LangLookup);

}  // namespace
