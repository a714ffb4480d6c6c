// The peer of frame_bench: the same stress room (bench/stress_room.hpp) and the same work per frame written
// with plain arrays: the movers' fields as structure of arrays, a uniform grid of 64-pixel cells holding
// copies of the movers' positions (moved in place as they step), another holding copies of the wall boxes.
// Its checksum must equal frame_bench's at every count; its time is what the engine is measured against.
//   frame_plain [--frames N] [count ...]
#include <algorithm>
#include <cmath>
#include <limits>

#include "bench/stress_room.hpp"

namespace plain {

constexpr double kCell = 64;

struct Pt {
    double x, y;
    int idx;  // creation order (the tie-break of nearest)
    int kind;
};
struct WallBox {
    double l, t, r, b;
};

// Cells of a few points inline (one array for the grid), the rest of a crowded cell in a side list.
struct Cells {
    static constexpr uint32_t kInline = 5;
    struct Cell {
        Pt e[kInline];
        uint32_t n = 0;
    };
    std::vector<Cell> cells;
    std::vector<std::vector<Pt>> spill;
    void resize(size_t n) {
        cells.resize(n);
        spill.resize(n);
    }
    uint32_t size(size_t c) const { return cells[c].n; }
    Pt& at(size_t c, uint32_t k) { return k < kInline ? cells[c].e[k] : spill[c][k - kInline]; }
    const Pt& at(size_t c, uint32_t k) const { return k < kInline ? cells[c].e[k] : spill[c][k - kInline]; }
    uint32_t push(size_t c, const Pt& p) {
        const uint32_t k = cells[c].n++;
        if (k < kInline)
            cells[c].e[k] = p;
        else
            spill[c].push_back(p);
        return k;
    }
    // Removes entry k; answers the entry moved into its place (or null).
    const Pt* erase(size_t c, uint32_t k) {
        const uint32_t last = --cells[c].n;
        const Pt* moved = nullptr;
        if (k != last) {
            at(c, k) = at(c, last);
            moved = &at(c, k);
        }
        if (last >= kInline) spill[c].pop_back();
        return moved;
    }
    template <class F>
    void each(size_t c, F&& f) const {
        const Cell& cl = cells[c];
        const uint32_t m = cl.n < kInline ? cl.n : kInline;
        for (uint32_t k = 0; k < m; ++k) f(cl.e[k]);
        if (cl.n > kInline)
            for (const Pt& p : spill[c]) f(p);
    }
};

struct Room {
    int side = 0;                      // cells per side
    std::vector<uint32_t> wall_start;  // the wall boxes of cell c: walls[wall_start[c] .. wall_start[c + 1])
    std::vector<WallBox> walls;
    Cells cells;
    // the movers, structure of arrays, by creation order
    std::vector<double> x, y, vx, vy, hits, seen;
    std::vector<int> kind, chase, cell, slot;
    std::vector<int> order;  // step order: kind 0, 1, 2, each in creation order

    int cell_of(double v) const {
        const double c = std::floor(v / kCell);
        return c < 0 ? 0 : c >= side ? side - 1 : int(c);
    }
    void place(int i) {
        const int c = cell_of(y[size_t(i)]) * side + cell_of(x[size_t(i)]);
        if (c == cell[size_t(i)]) {
            Pt& p = cells.at(size_t(c), uint32_t(slot[size_t(i)]));
            p.x = x[size_t(i)];
            p.y = y[size_t(i)];
            return;
        }
        if (cell[size_t(i)] >= 0) {  // swap-remove from the old cell
            const int s = slot[size_t(i)];
            if (const Pt* moved = cells.erase(size_t(cell[size_t(i)]), uint32_t(s)))
                slot[size_t(moved->idx)] = s;
        }
        cell[size_t(i)] = c;
        slot[size_t(i)] = int(cells.push(size_t(c), {x[size_t(i)], y[size_t(i)], i, kind[size_t(i)]}));
    }
    bool place_free(double px, double py) const {
        const double r = px + stress::kMover, b = py + stress::kMover;
        const int c0 = cell_of(px - stress::kWall), c1 = cell_of(r), r0 = cell_of(py - stress::kWall),
                  r1 = cell_of(b);
        for (int cy = r0; cy <= r1; ++cy)
            for (int cx = c0; cx <= c1; ++cx) {
                const size_t c = size_t(cy * side + cx);
                for (uint32_t k = wall_start[c]; k < wall_start[c + 1]; ++k) {
                    const WallBox& w = walls[k];
                    if (px < w.r && w.l < r && py < w.b && w.t < b) return false;
                }
            }
        return true;
    }
    // The nearest mover of `want` (-1 any) to (px, py) other than `self`; of several at one distance the
    // oldest. Rings of cells until every unseen cell lies beyond the best.
    int nearest(double px, double py, int want, int self) const {
        int best = -1;
        double bd = 0;
        const int cx = cell_of(px), cy = cell_of(py);
        auto gap2 = [](double f, int c) {
            const double g = std::max({0.0, c * kCell - f, f - (c + 1) * kCell});
            return g * g;
        };
        auto scan = [&](int x, int y, double gy2) {
            if (best >= 0 && gap2(px, x) + gy2 > bd) return;
            cells.each(size_t(y * side + x), [&](const Pt& p) {
                if ((want >= 0 && p.kind != want) || p.idx == self) return;
                const double dx = p.x - px, dy = p.y - py, dd = dx * dx + dy * dy;
                if (best < 0 || dd < bd || (dd == bd && p.idx < best)) {
                    best = p.idx;
                    bd = dd;
                }
            });
        };
        for (int k = 0;; ++k) {
            const int x0 = cx - k, x1 = cx + k, y0 = cy - k, y1 = cy + k;
            const int lo = std::max(x0, 0), hi = std::min(x1, side - 1);
            if (k == 0) {
                scan(cx, cy, 0);
            } else {
                if (y0 >= 0)
                    for (int xx = lo; xx <= hi; ++xx) scan(xx, y0, gap2(py, y0));
                if (y1 < side)
                    for (int xx = lo; xx <= hi; ++xx) scan(xx, y1, gap2(py, y1));
                for (int yy = std::max(y0 + 1, 0); yy <= std::min(y1 - 1, side - 1); ++yy) {
                    if (x0 >= 0) scan(x0, yy, gap2(py, yy));
                    if (x1 < side) scan(x1, yy, gap2(py, yy));
                }
            }
            if (x0 <= 0 && y0 <= 0 && x1 >= side - 1 && y1 >= side - 1) return best;
            if (best < 0) continue;
            double lb = std::numeric_limits<double>::infinity();
            if (x0 > 0) lb = std::min(lb, px - x0 * kCell);
            if (x1 < side - 1) lb = std::min(lb, (x1 + 1) * kCell - px);
            if (y0 > 0) lb = std::min(lb, py - y0 * kCell);
            if (y1 < side - 1) lb = std::min(lb, (y1 + 1) * kCell - py);
            if (lb > 0 && lb * lb > bd) return best;
        }
    }
};

// The collision handler, called once for each ordered pair that overlaps.
[[gnu::noinline]] void bump(Room& r, int a, int /*b*/) {
    r.hits[size_t(a)] += 1;
}

[[gnu::noinline]] void frame(Room& r) {
    for (int i : r.order) {
        const size_t k = size_t(i);
        if (r.place_free(r.x[k] + r.vx[k], r.y[k]))
            r.x[k] += r.vx[k];
        else
            r.vx[k] = -r.vx[k];
        if (r.place_free(r.x[k], r.y[k] + r.vy[k]))
            r.y[k] += r.vy[k];
        else
            r.vy[k] = -r.vy[k];
        r.place(i);
        const int n = r.nearest(r.x[k], r.y[k], r.chase[k], i);
        if (n >= 0) r.seen[k] += r.x[size_t(n)] > r.x[k] ? 1 : 0;
    }
    for (int a : r.order) {
        const double ax = r.x[size_t(a)], ay = r.y[size_t(a)];
        const double ar = ax + stress::kMover, ab = ay + stress::kMover;
        const int c0 = r.cell_of(ax - stress::kMover), c1 = r.cell_of(ar),
                  r0 = r.cell_of(ay - stress::kMover), r1 = r.cell_of(ab);
        for (int cy = r0; cy <= r1; ++cy)
            for (int cx = c0; cx <= c1; ++cx)
                r.cells.each(size_t(cy * r.side + cx), [&](const Pt& p) {
                    if (p.idx != a && ax < p.x + stress::kMover && p.x < ar && ay < p.y + stress::kMover &&
                        p.y < ab)
                        bump(r, a, p.idx);
                });
    }
}

bool run(int n, int frames) {
    const stress::Layout l = stress::make_layout(n);
    Room r;
    r.side = int(std::ceil(stress::kRoom / kCell));
    const size_t ncells = size_t(r.side) * size_t(r.side);
    r.cells.resize(ncells);
    {  // each wall in the cell of its corner, the cells' walls one after another
        std::vector<std::vector<WallBox>> by_cell(ncells);
        for (size_t k = 0; k < l.wall_x.size(); ++k) {
            const double wx = l.wall_x[k], wy = l.wall_y[k];
            by_cell[size_t(r.cell_of(wy) * r.side + r.cell_of(wx))].push_back(
                {wx, wy, wx + stress::kWall, wy + stress::kWall});
        }
        for (const auto& v : by_cell) {
            r.wall_start.push_back(uint32_t(r.walls.size()));
            r.walls.insert(r.walls.end(), v.begin(), v.end());
        }
        r.wall_start.push_back(uint32_t(r.walls.size()));
    }
    for (const stress::MoverStart& s : l.movers) {
        r.x.push_back(s.x);
        r.y.push_back(s.y);
        r.vx.push_back(s.vx);
        r.vy.push_back(s.vy);
        r.hits.push_back(0);
        r.seen.push_back(0);
        r.kind.push_back(s.kind);
        r.chase.push_back(s.chase);
        r.cell.push_back(-1);
        r.slot.push_back(0);
    }
    for (int kind = 0; kind < 3; ++kind)
        for (size_t k = 0; k < l.movers.size(); ++k)
            if (l.movers[k].kind == kind) r.order.push_back(int(k));
    for (int i = 0; i < n; ++i) r.place(i);
    const auto t0 = stress::Clock::now();
    for (int f = 0; f < frames; ++f) frame(r);
    const double secs = std::chrono::duration<double>(stress::Clock::now() - t0).count();
    std::vector<stress::MoverEnd> end;
    double hits = 0;
    for (size_t k = 0; k < size_t(n); ++k) {
        end.push_back({r.x[k], r.y[k], r.vx[k], r.vy[k], r.hits[k], r.seen[k]});
        hits += r.hits[k];
    }
    return stress::print_row(n, secs, frames, hits, stress::checksum(end));
}

}  // namespace plain

int main(int argc, char** argv) {
    const stress::Options o = stress::parse(argc, argv);
    stress::print_header("frame_plain: the stress room in plain arrays");
    bool ok = true;
    for (int n : o.counts) ok = plain::run(n, o.frames) && ok;
    return ok ? 0 : 1;
}
