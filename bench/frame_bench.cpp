// The frame loop under load: a stress room of 10,000 moving instances of three types that move against
// solid walls, raise collision events with each other and ask for their nearest instance every frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace {

struct Wall : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 1;
    static constexpr const char* kName = "Wall";
    Wall() {
        sprite_index = 0;
        solid = true;
    }
};

struct Mover : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 2;
    static constexpr const char* kName = "Mover";
    double vx = 0, vy = 0, hits = 0, seen = 0;
    eng::ObjIndex chase = 3;
    Mover() { sprite_index = 1; }
    void step() override {
        // axis by axis against the walls, bouncing
        if (place_free(x + vx, y))
            x += vx;
        else
            vx = -vx;
        if (place_free(x, y + vy))
            y += vy;
        else
            vy = -vy;
        if (auto* n = eng::world().nearest(x, y, chase, this)) seen += n->x > x ? 1 : 0;
    }
    void bump(eng::Instance&) { hits += 1; }
};
struct MoverB : Mover {
    static constexpr eng::ObjIndex kIndex = 3;
    static constexpr const char* kName = "MoverB";
};
struct MoverC : Mover {
    static constexpr eng::ObjIndex kIndex = 4;
    static constexpr const char* kName = "MoverC";
};

void BM_StressRoomFrame(benchmark::State& state) {
    eng::log_set_quiet(true);
    eng::SpriteInfo wall;
    wall.index = 0;
    wall.name = "sprWall";
    eng::sprites().add(wall);
    eng::SpriteInfo m;
    m.index = 1;
    m.name = "sprMover";
    m.width = m.height = 8;
    m.bbox_right = m.bbox_bottom = 7;
    eng::sprites().add(m);

    eng::Registry reg;
    reg.add<Wall>();
    reg.add<Mover>().collide(&Mover::bump);
    reg.add<MoverB, Mover>();
    reg.add<MoverC, Mover>();
    reg.finalize();
    eng::World w(reg);
    eng::set_current_world(&w);
    eng::RoomDef d;
    d.index = 0;
    d.width = 4096;
    d.height = 4096;
    w.add_room(d);
    w.start(0);
    for (int i = 0; i < 256; ++i) {  // a ring of walls and some pillars
        w.create<Wall>(i * 16, 0);
        w.create<Wall>(i * 16, 4080);
        w.create<Wall>(0, i * 16);
        w.create<Wall>(4080, i * 16);
    }
    eng::Random g(5);
    for (int i = 0; i < 400; ++i) w.create<Wall>(16 + g.irandom(250) * 16, 16 + g.irandom(250) * 16);
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        Mover* mv = i % 3 == 0   ? w.create<Mover>(0, 0)
                    : i % 3 == 1 ? static_cast<Mover*>(w.create<MoverB>(0, 0))
                                 : static_cast<Mover*>(w.create<MoverC>(0, 0));
        do {
            mv->x = 32 + g.random(4000);
            mv->y = 32 + g.random(4000);
        } while (!mv->place_free(mv->x, mv->y));
        mv->vx = g.random_range(-2, 2);
        mv->vy = g.random_range(-2, 2);
        mv->chase = i % 3 == 0 ? MoverB::kIndex : i % 3 == 1 ? MoverC::kIndex : Mover::kIndex;
    }
    eng::RawInput raw;
    for (auto _ : state) {
        eng::input().begin_frame(raw);
        w.frame();
    }
    state.counters["instances"] = double(w.live_count());
    state.SetLabel("time per frame");
    eng::set_current_world(nullptr);
}

}  // namespace

BENCHMARK(BM_StressRoomFrame)->Arg(10000)->Unit(benchmark::kMillisecond);
