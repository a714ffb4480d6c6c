#include "enemies/way_finding.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "engine/core/api.hpp"
#include "objects.hpp"
#include "rooms/layouts.hpp"

namespace game {

namespace {

// The cells: the layouts' cells, whose centres lie on whole multiples of their size in every room; the
// grid runs over the whole room.
constexpr double kCell = kLayoutCell;
constexpr int kLookAhead = 6;     // cells down the way in which the farthest straight-reachable one is sought
constexpr double kSweepStep = 4;  // the straight way is tried at points this far apart

using Boxes = std::vector<eng::BBox>;

// The props the walker stands in already (pushes can leave it inside one): they do not hold it.
std::vector<eng::Instance*> stood_in(const eng::Instance& self) {
    std::vector<eng::Instance*> inside;
    for (eng::Instance* o : self.instance_place_list(self.x, self.y, eng::all))
        if (blocks_walker(*o)) inside.push_back(o);
    return inside;
}

// The boxes of everything that blocks the walker within an area, except what it stands in.
Boxes blockers(const eng::Instance& self, const std::vector<eng::Instance*>& inside, const eng::BBox& area) {
    Boxes out;
    for (eng::Instance* o : eng::collision_rectangle_list(area.left, area.top, area.right, area.bottom,
                                                          eng::all, false, &self)) {
        if (!blocks_walker(*o) || std::find(inside.begin(), inside.end(), o) != inside.end()) continue;
        const eng::BBox& b = o->bbox();
        if (b.valid) out.push_back(b);
    }
    return out;
}

bool clear_at(const eng::Instance& self, const Boxes& boxes, double px, double py) {
    eng::BBox b = self.bbox_at(px, py);
    for (const eng::BBox& o : boxes)
        if (b.overlaps(o)) return false;
    return true;
}

// The walker's box moved in a straight line from (x0, y0) to (x1, y1) meets nothing.
bool clear_line(const eng::Instance& self, const Boxes& boxes, double x0, double y0, double x1, double y1) {
    int n = std::max(1, int(std::ceil(eng::point_distance(x0, y0, x1, y1) / kSweepStep)));
    for (int k = 1; k <= n; ++k) {
        double t = double(k) / n;
        if (!clear_at(self, boxes, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)) return false;
    }
    return true;
}

eng::BBox span(const eng::BBox& a, const eng::BBox& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom), true};
}

struct Grid {
    int columns, rows;
    std::vector<char> open;
    std::vector<int> steps;  // -1: not reached
    int at(int c, int r) const { return r * columns + c; }
    bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < columns && r < rows; }
    bool is_open(int c, int r) const { return inside(c, r) && open[size_t(at(c, r))]; }
    int cell_x(double px) const {
        return std::clamp(int(std::floor((px - kCell / 2) / kCell)), 0, columns - 1);
    }
    int cell_y(double py) const { return std::clamp(int(std::floor((py - kCell / 2) / kCell)), 0, rows - 1); }
    static double centre(int c) { return kCell * (c + 1); }
    // A move to a neighbour: a diagonal one only when both cells beside it are open (no corner cutting).
    bool may_move(int c, int r, int dc, int dr) const {
        if (!is_open(c + dc, r + dr)) return false;
        return dc == 0 || dr == 0 || (is_open(c + dc, r) && is_open(c, r + dr));
    }
};

constexpr int kMoves[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

}  // namespace

bool blocks_walker(const eng::Instance& o) {
    return o.solid || o.is(obj::parent_Solid);
}

WayGoal way_goal(const eng::Instance& self, double tx, double ty, double tcx, double tcy) {
    const WayGoal straight{tx, ty};
    const eng::BBox here = self.bbox();
    if (!here.valid) return straight;
    // The straight way first: only what lies along it is looked at.
    const std::vector<eng::Instance*> inside = stood_in(self);
    if (clear_line(self, blockers(self, inside, span(here, self.bbox_at(tx, ty))), self.x, self.y, tx, ty))
        return straight;

    const double room_w = eng::room_width(), room_h = eng::room_height();
    const Boxes boxes = blockers(self, inside, {0, 0, room_w, room_h, true});
    // The walker's box centre relative to its origin: a cell is open when the box fits centred on it, that
    // is when no blocker's box reaches within half the walker's box of the cell's centre.
    const double ox = (here.left + here.right) / 2 - self.x, oy = (here.top + here.bottom) / 2 - self.y;
    const double hw = (here.right - here.left) / 2, hh = (here.bottom - here.top) / 2;
    Grid g;
    g.columns = std::max(1, int(std::floor((room_w - kCell / 2) / kCell)));
    g.rows = std::max(1, int(std::floor((room_h - kCell / 2) / kCell)));
    g.open.assign(size_t(g.columns * g.rows), 1);
    g.steps.assign(size_t(g.columns * g.rows), -1);
    for (const eng::BBox& b : boxes) {
        // The cells whose centre C lies strictly between b.left - hw and b.right + hw (likewise down).
        int c0 = std::max(0, int(std::floor((b.left - hw) / kCell)) - 1);
        int c1 = std::min(g.columns - 1, int(std::ceil((b.right + hw) / kCell)) - 1);
        int r0 = std::max(0, int(std::floor((b.top - hh) / kCell)) - 1);
        int r1 = std::min(g.rows - 1, int(std::ceil((b.bottom + hh) / kCell)) - 1);
        for (int r = r0; r <= r1; ++r) {
            const double cy = Grid::centre(r);
            if (!(cy > b.top - hh && cy < b.bottom + hh)) continue;
            for (int c = c0; c <= c1; ++c) {
                const double cx = Grid::centre(c);
                if (cx > b.left - hw && cx < b.right + hw) g.open[size_t(g.at(c, r))] = 0;
            }
        }
    }

    // Steps to the target from every open cell; the target's own cell counts as open. The search ends
    // once the walker's cell has its number: every cell nearer the target has one by then.
    const int tc = g.cell_x(tcx), tr = g.cell_y(tcy);
    const int own_cell =
        g.at(g.cell_x(here.left / 2 + here.right / 2), g.cell_y(here.top / 2 + here.bottom / 2));
    g.open[size_t(g.at(tc, tr))] = 1;
    g.steps[size_t(g.at(tc, tr))] = 0;
    std::deque<int> queue{g.at(tc, tr)};
    while (!queue.empty() && g.steps[size_t(own_cell)] < 0) {
        int cell = queue.front();
        queue.pop_front();
        int c = cell % g.columns, r = cell / g.columns;
        for (const auto& m : kMoves) {
            if (!g.may_move(c, r, m[0], m[1])) continue;
            int next = g.at(c + m[0], r + m[1]);
            if (g.steps[size_t(next)] >= 0) continue;
            g.steps[size_t(next)] = g.steps[size_t(cell)] + 1;
            queue.push_back(next);
        }
    }

    // Down the way from the walker's cell: each time to the neighbour nearest the target. A walker whose
    // own cell is shut (its box centre by a corner) steps into the best open neighbour first.
    int c = own_cell % g.columns, r = own_cell / g.columns;
    std::vector<std::pair<int, int>> way;
    for (int k = 0; k < kLookAhead; ++k) {
        int own = g.steps[size_t(g.at(c, r))];
        if (own == 0) break;
        int best = -1, bc = 0, br = 0;
        for (const auto& m : kMoves) {
            int nc = c + m[0], nr = r + m[1];
            if (!g.inside(nc, nr)) continue;
            bool allowed = g.is_open(c, r) ? g.may_move(c, r, m[0], m[1]) : g.is_open(nc, nr);
            int s = g.steps[size_t(g.at(nc, nr))];
            if (!allowed || s < 0 || (own >= 0 && s >= own) || (best >= 0 && s >= best)) continue;
            best = s;
            bc = nc;
            br = nr;
        }
        if (best < 0) break;
        c = bc;
        r = br;
        way.emplace_back(c, r);
    }
    if (way.empty()) return straight;  // no way round: the straight step turns aside as well as it can

    // The farthest cell of the way the walker reaches in a straight line, else the first.
    for (size_t k = way.size(); k-- > 0;) {
        auto [wc, wr] = way[k];
        if (g.steps[size_t(g.at(wc, wr))] == 0) continue;  // the target's cell: the straight way said no
        double gx = Grid::centre(wc) - ox, gy = Grid::centre(wr) - oy;
        if (k == 0 || clear_line(self, boxes, self.x, self.y, gx, gy)) return {gx, gy};
    }
    auto [wc, wr] = way.front();
    return {Grid::centre(wc) - ox, Grid::centre(wr) - oy};
}

}  // namespace game
