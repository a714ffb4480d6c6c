// Room entry and a built room's frame: entering a fight room (its shell stamped into tile layers, its doors,
// the room set-up building a layout), and one drawn frame of the built room. Goals: a room entry well under a
// millisecond; a drawn frame of the room (tiles, furniture) well under the 8 ms frame budget.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/globals.hpp"
#include "core/pools.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/register_dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/gfx/gfx.hpp"
#include "game.hpp"
#include "objects.hpp"
#include "rooms/register_rooms.hpp"
#include "rooms/rooms_art.hpp"
#include "rooms_index.hpp"

namespace {

struct BenchPlayer : eng::Instance {
    TOWER_OBJECT(obj_Jugador)
};

struct RoomBench {
    eng::Registry reg;
    std::unique_ptr<eng::World> w;
    RoomBench() {
        eng::log_set_quiet(true);
        game::global = game::Globals{};
        game::set_master_pools();
        game::reset_run_pools();
        game::register_room_sprites();
        reg.add<BenchPlayer>();
        game::register_dungeon_objects(reg);
        game::register_rooms_objects(reg);
        reg.finalize();
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
        game::RoomTable rooms = game::named_rooms();
        game::install_dungeon_rooms(rooms);
        game::install_room_shells(rooms);
        for (eng::RoomDef& r : rooms)
            if (r.index >= 0) w->add_room(std::move(r));
        w->start(game::rm::room_Title);
        w->create<game::control_Dungeon>(0, 0)->persistent = true;
        w->settle();
        w->create<BenchPlayer>(-100, -100)->persistent = true;
    }
    ~RoomBench() { eng::set_current_world(nullptr); }
    void enter(int room) {
        w->room_goto(room);
        w->settle();
    }
};

void BM_RoomEntry(benchmark::State& state) {
    RoomBench b;
    const int room = int(state.range(0));
    for (auto _ : state) {
        b.enter(room);
        benchmark::DoNotOptimize(b.w->live_count());
        state.PauseTiming();
        b.enter(game::rm::room_Title);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RoomEntry)
    ->Arg(game::rm::room_Normal)
    ->Arg(game::rm::room_Bigger)
    ->Unit(benchmark::kMicrosecond);

void BM_BuiltRoomDrawnFrame(benchmark::State& state) {
    RoomBench b;
    eng::gfx::install(*b.w);
    eng::gfx::set_raster(true);
    b.enter(int(state.range(0)));
    for (auto _ : state) {
        eng::input().begin_frame(eng::RawInput{});
        b.w->frame();
    }
    eng::gfx::set_raster(false);
}
BENCHMARK(BM_BuiltRoomDrawnFrame)
    ->Arg(game::rm::room_Normal)
    ->Arg(game::rm::room_Bigger)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
