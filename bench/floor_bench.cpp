// Floor generation: the floor controller's Create for a fresh run's pools, one floor per iteration, over the
// floor types. Goal: well under a millisecond per floor.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/globals.hpp"
#include "core/pools.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/register_dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "items/register_items.hpp"

namespace {

void BM_FloorGeneration(benchmark::State& state) {
    eng::log_set_quiet(true);
    eng::Registry reg;
    game::register_item_objects(reg);
    game::register_dungeon_objects(reg);
    reg.finalize();
    eng::World w(reg);
    eng::set_current_world(&w);
    eng::RoomDef room;
    room.index = 0;
    room.name = "room_Bench";
    w.add_room(room);
    w.start(0);
    game::global = game::Globals{};
    game::set_master_pools();
    game::reset_run_pools();
    game::global.Mapa_Tipo = double(state.range(0));
    auto* d = w.create<game::control_Dungeon>(0, 0);
    double seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        game::reset_run_pools();
        game::global.UNIQUE_MAP_SEED = seed++;
        state.ResumeTiming();
        d->create();
        benchmark::DoNotOptimize(d->Dungeon);
    }
    eng::set_current_world(nullptr);
}
BENCHMARK(BM_FloorGeneration)->Arg(1)->Arg(9)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
