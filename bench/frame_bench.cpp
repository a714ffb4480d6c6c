// The frame loop under load: the stress room (bench/stress_room.hpp) run by the engine. Movers of three types
// move against solid walls in their Step, ask for their nearest instance of another type, and raise collision
// events with each other. Prints the time per frame and a checksum that frame_plain must match.
//   frame_bench [--frames N] [count ...]     (default: 100 frames at 1,000 5,000 10,000 20,000 40,000)
#include <cstdio>

#include "bench/stress_room.hpp"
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
    // The partner is taken as a Mover: the handler is declared for Mover and its descendants.
    void bump(Mover&) { hits += 1; }
};
struct MoverB : Mover {
    static constexpr eng::ObjIndex kIndex = 3;
    static constexpr const char* kName = "MoverB";
};
struct MoverC : Mover {
    static constexpr eng::ObjIndex kIndex = 4;
    static constexpr const char* kName = "MoverC";
};

bool run(int n, int frames) {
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
    d.width = stress::kRoom;
    d.height = stress::kRoom;
    w.add_room(d);
    w.start(0);
    const stress::Layout l = stress::make_layout(n);
    for (size_t k = 0; k < l.wall_x.size(); ++k) w.create<Wall>(l.wall_x[k], l.wall_y[k]);
    std::vector<Mover*> movers;
    for (const stress::MoverStart& s : l.movers) {
        Mover* mv = s.kind == 0   ? w.create<Mover>(s.x, s.y)
                    : s.kind == 1 ? static_cast<Mover*>(w.create<MoverB>(s.x, s.y))
                                  : static_cast<Mover*>(w.create<MoverC>(s.x, s.y));
        mv->vx = s.vx;
        mv->vy = s.vy;
        mv->chase = s.chase == 1 ? MoverB::kIndex : s.chase == 2 ? MoverC::kIndex : Mover::kIndex;
        movers.push_back(mv);
    }
    eng::RawInput raw;
    const auto t0 = stress::Clock::now();
    for (int f = 0; f < frames; ++f) {
        eng::input().begin_frame(raw);
        w.frame();
    }
    const double secs = std::chrono::duration<double>(stress::Clock::now() - t0).count();
    std::vector<stress::MoverEnd> end;
    double hits = 0;
    for (Mover* m : movers) {
        end.push_back({m->x, m->y, m->vx, m->vy, m->hits, m->seen});
        hits += m->hits;
    }
    eng::set_current_world(nullptr);
    return stress::print_row(n, secs, frames, hits, stress::checksum(end));
}

}  // namespace

int main(int argc, char** argv) {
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
    const stress::Options o = stress::parse(argc, argv);
    stress::print_header("frame_bench: the stress room in the engine");
    bool ok = true;
    for (int n : o.counts) ok = run(n, o.frames) && ok;
    return ok ? 0 : 1;
}
