// A uniform grid over the room that keeps every instance with a collision box in the cells its box covers,
// and every instance once more by the cell of its position (for nearest-instance searches). Writes to
// position, sprite, mask, scale or angle mark an instance dirty; queries first re-bucket the dirty ones, so
// answers are exact without scanning all instances. Cells hold a compact copy of each box, so most
// candidates are rejected without touching the instance itself.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/instance.hpp"

namespace eng {

class SpatialIndex {
public:
    static constexpr double kCell = 64;
    static constexpr double kPointCell = 64;  // positions are bucketed coarser: nearest searches scan runs

    void reset(double room_w, double room_h);  // empties the grid and sizes it for a room
    void mark_dirty(Instance* i) { dirty_.push_back(i); }
    void remove(Instance* i);  // from its cells (call for dead instances before they are freed)
    void flush();

    // Calls f(Instance*) once for every instance whose box may overlap `box` (dead ones included: callers
    // filter and make the exact test).
    template <class F>
    void query(const BBox& box, F&& f) {
        flush();
        const float l = float(box.left) - 1, t = float(box.top) - 1, r = float(box.right) + 1,
                    b = float(box.bottom) + 1;
        for (const Entry& e : overflow_)
            if (e.l < r && l < e.r && e.t < b && t < e.b) f(e.inst);
        int x0, y0, x1, y1;
        cell_range(box, x0, y0, x1, y1);
        if (x1 - x0 > 64 || y1 - y0 > 64) {  // a huge query: look at every boxed instance
            for (Instance* i : members_)
                if (i->sp_state_ == 1) f(i);
            return;
        }
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                for (const Entry& e : cells_[size_t(cy) * size_t(cols_) + size_t(cx)]) {
                    if (!(e.l < r && l < e.r && e.t < b && t < e.b)) continue;
                    // an instance in several cells is reported from the first cell both ranges share
                    if (cx != std::max<int>(e.x0, x0) || cy != std::max<int>(e.y0, y0)) continue;
                    f(e.inst);
                }
    }
    // Calls f(Instance*, dx*dx + dy*dy) for every instance whose position lies in the square of radius r
    // around (px, py) and whose type `want` accepts (want[object_index] != 0).
    template <class F>
    void query_points(double px, double py, double r, const std::vector<char>& want, F&& f) {
        flush();
        auto test = [&](const Point& p) {
            if (size_t(p.obj) >= want.size() || !want[size_t(p.obj)]) return;
            double dx = p.x - px, dy = p.y - py;
            if (std::fabs(dx) > r || std::fabs(dy) > r) return;
            f(p.inst, dx * dx + dy * dy);
        };
        for (const Point& p : point_overflow_) test(p);
        int x0 = std::max(0, int(std::floor((px - r - ox_) / kPointCell)));
        int x1 = std::min(pcols_ - 1, int(std::floor((px + r - ox_) / kPointCell)));
        int y0 = std::max(0, int(std::floor((py - r - oy_) / kPointCell)));
        int y1 = std::min(prows_ - 1, int(std::floor((py + r - oy_) / kPointCell)));
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                for (const Point& p : points_[size_t(cy) * size_t(pcols_) + size_t(cx)]) test(p);
    }
    // Bounds of the grid in room pixels (outside them instances live in the overflow lists).
    double grid_left() const { return ox_; }
    double grid_top() const { return oy_; }
    double grid_right() const { return ox_ + cols_ * kCell; }
    double grid_bottom() const { return oy_ + rows_ * kCell; }

private:
    struct Entry {
        float l, t, r, b;  // the box, rounded outward
        Instance* inst;
        int16_t x0, y0;  // first cell of the instance's range
    };
    struct Point {
        double x, y;
        int obj;
        Instance* inst;
    };
    void cell_range(const BBox& b, int& x0, int& y0, int& x1, int& y1) const;
    static Entry entry_for(Instance* i, const BBox& b, int x0, int y0);
    void unlink(Instance* i);
    void link(Instance* i);
    void point_unlink(Instance* i);
    void point_link(Instance* i);

    std::vector<std::vector<Entry>> cells_;
    std::vector<Entry> overflow_;      // boxes outside the grid or too large for it
    std::vector<Instance*> members_;   // every instance linked with a box (grid or overflow)
    std::vector<std::vector<Point>> points_;
    std::vector<Point> point_overflow_;
    std::vector<Instance*> dirty_;
    int cols_ = 0, rows_ = 0, pcols_ = 0, prows_ = 0;
    double ox_ = 0, oy_ = 0;
};

}  // namespace eng
