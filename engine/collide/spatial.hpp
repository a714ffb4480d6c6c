// A uniform grid over the room that keeps every instance with a collision box in the cells its box covers.
// Writes to position, sprite, mask, scale or angle mark an instance dirty; queries first re-bucket the dirty
// ones, so answers are exact without scanning all instances.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/instance.hpp"

namespace eng {

class SpatialIndex {
public:
    static constexpr double kCell = 32;

    void reset(double room_w, double room_h);  // empties the grid and sizes it for a room
    void add(Instance* i);                       // a new instance (bucketed at the next flush)
    void mark_dirty(Instance* i) { dirty_.push_back(i); }
    void remove(Instance* i);  // from its cells (call for dead instances before they are freed)
    void flush();

    // Calls f(Instance*) once for every instance whose box may overlap `box` (dead ones included: callers
    // filter). The box must be valid.
    template <class F>
    void query(const BBox& box, F&& f) {
        flush();
        ++mark_;
        for (Instance* i : overflow_) visit(i, f);
        int x0, y0, x1, y1;
        cell_range(box, x0, y0, x1, y1);
        if (x1 - x0 > 64 || y1 - y0 > 64) {  // a huge query: every instance in the grid
            for (Instance* i : members_) visit(i, f);
            return;
        }
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                for (Instance* i : cells_[size_t(cy) * size_t(cols_) + size_t(cx)]) visit(i, f);
    }
    // Bounds of the grid in room pixels (outside them instances live in the overflow list).
    double grid_left() const { return ox_; }
    double grid_top() const { return oy_; }
    double grid_right() const { return ox_ + cols_ * kCell; }
    double grid_bottom() const { return oy_ + rows_ * kCell; }

private:
    template <class F>
    void visit(Instance* i, F& f) {
        if (i->query_mark_ == mark_) return;
        i->query_mark_ = mark_;
        f(i);
    }
    void cell_range(const BBox& b, int& x0, int& y0, int& x1, int& y1) const;
    void unlink(Instance* i);
    void link(Instance* i);

    std::vector<std::vector<Instance*>> cells_;
    std::vector<Instance*> overflow_;  // boxes outside the grid or too large for it
    std::vector<Instance*> members_;   // every instance that is linked somewhere
    std::vector<Instance*> dirty_;
    int cols_ = 0, rows_ = 0;
    double ox_ = 0, oy_ = 0;
    uint32_t mark_ = 0;
};

}  // namespace eng
