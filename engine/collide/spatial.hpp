// A uniform grid over the room that keeps every instance with a collision box in the cells its box covers,
// and every instance once more by the cell of its position (for nearest-instance searches). Writes to
// position, sprite, mask, scale or angle mark an instance dirty; queries first re-bucket the dirty ones, so
// answers are exact without scanning all instances. Cells hold a compact copy of each box, so most
// candidates are rejected without touching the instance itself.
//
// Layout: each grid is one flat array of fixed-size cell blocks (a few entries inline, cache-line aligned)
// with the entry counts in a separate small array, so a query computes every cell's address up front, skips
// empty cells without touching them, and neighbouring cells of a row sit next to each other in memory. A
// cell that holds more entries than fit inline keeps the rest in a side list of its own.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/instance.hpp"

namespace eng {

class SpatialIndex {
public:
    static constexpr double kCell = 64;
    static constexpr double kPointCell = 64;
    static constexpr int kMaxCells = 512;  // per side; beyond that instances live in the overflow lists

    void reset(double room_w, double room_h);  // empties the grid and the dirty list, sizes it for a room
    // Queues i to be re-bucketed before the next query; an instance already queued is not queued again.
    void mark_dirty(Instance* i) {
        if (i->solid) solid_waiting_ = true;
        if (i->dirty_) return;
        i->dirty_ = true;
        dirty_.push_back(i);
    }
    void remove(Instance* i);  // from its cells (call for dead instances before they are freed)
    void flush() {
        if (!dirty_.empty()) flush_dirty();
    }

    // What a cell keeps of an instance: its box and what the tests reject candidates by, so most are
    // passed over without touching the instance itself.
    static constexpr int16_t kAnyObj = INT16_MIN;  // the object index did not fit: match on the instance
    struct Entry {
        float l, t, r, b;  // the box, rounded outward
        Instance* inst;
        int16_t x0, y0;  // first cell of the instance's range
        int16_t obj;     // the object index (kAnyObj when it does not fit)
        bool solid;      // the solid flag when linked; an instance that becomes solid is queued again
    };

    // Calls f(Instance*), or f(const Entry&), once for every instance whose box may overlap `box` (dead
    // ones included: callers filter and make the exact test). A caller that looks only for instances with
    // the solid flag (and tests the flag itself) passes `solids_only`: the index then re-buckets the
    // instances waiting in the dirty list only when one of them may be solid, as the others' places do not
    // matter to it; every instance with the solid flag then has it in its entries.
    template <class F>
    void query(const BBox& box, F&& f, bool solids_only = false) {
        if (!solids_only || solid_waiting_) flush();
        auto call = [&](const Entry& e) {
            if constexpr (std::is_invocable_v<F&, const Entry&>)
                f(e);
            else
                f(e.inst);
        };
        const float l = float(box.left) - 1, t = float(box.top) - 1, r = float(box.right) + 1,
                    b = float(box.bottom) + 1;
        for (const Entry& e : overflow_)
            if (e.l < r && l < e.r && e.t < b && t < e.b) call(e);
        if (cols_ == 0) return;
        int x0, y0, x1, y1;
        cell_range(box, x0, y0, x1, y1);
        if (x1 - x0 > 64 || y1 - y0 > 64) {  // a huge query: look at every boxed instance
            for (Instance* i : members_)
                if (i->sp_state_ == 1) call(Entry{0, 0, 0, 0, i, 0, 0, kAnyObj, true});
            return;
        }
        if (x0 == x1 && y0 == y1) {  // one cell: every entry there is reported from it
            const size_t c = size_t(y0) * size_t(cols_) + size_t(x0);
            if (solids_only && boxes_.solids(c) == 0) return;
            boxes_.each(c, [&](const Entry& e) {
                if (e.l < r && l < e.r && e.t < b && t < e.b) call(e);
            });
            return;
        }
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx) {
                const size_t c = size_t(cy) * size_t(cols_) + size_t(cx);
                if (!solids_only || boxes_.solids(c)) boxes_.prefetch(c);
            }
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx) {
                const size_t c = size_t(cy) * size_t(cols_) + size_t(cx);
                if (solids_only && boxes_.solids(c) == 0) continue;
                boxes_.each(c, [&](const Entry& e) {
                    if (!(e.l < r && l < e.r && e.t < b && t < e.b)) return;
                    // an instance in several cells is reported from the first cell both ranges share
                    if (cx != std::max<int>(e.x0, x0) || cy != std::max<int>(e.y0, y0)) return;
                    call(e);
                });
            }
    }

    // Whether an instance with the solid flag may overlap `box`: false when no cell the box covers counts
    // one and the overflow list is empty (the instances waiting in the dirty list re-bucketed first when
    // one of them may be solid), so a free-place test answers without looking at any entry.
    bool solids_near(const BBox& box) {
        if (solid_waiting_) flush();
        if (!overflow_.empty() || cols_ == 0) return true;
        int x0, y0, x1, y1;
        cell_range(box, x0, y0, x1, y1);
        if (x1 - x0 > 64 || y1 - y0 > 64) return true;
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                if (boxes_.solids(size_t(cy) * size_t(cols_) + size_t(cx))) return true;
        return false;
    }

    // The nearest instance to (px, py) among those whose type `want` accepts (want[object_index] != 0),
    // `exclude` left out; of several at the same distance the oldest. Null when there is none. The point
    // must be finite. `want_mask` has type_bit(t) set for every type t that `want` accepts.
    Instance* nearest(double px, double py, const std::vector<char>& want, uint64_t want_mask,
                      const Instance* exclude);
    // Types share 64 bits: a cell whose summary misses every bit of the wanted types holds none of them.
    static uint64_t type_bit(int obj) { return uint64_t(1) << (unsigned(obj) & 63u); }

    // Bounds of the grid in room pixels (outside them instances live in the overflow lists).
    double grid_left() const { return ox_; }
    double grid_top() const { return oy_; }
    double grid_right() const { return ox_ + cols_ * kCell; }
    double grid_bottom() const { return oy_ + rows_ * kCell; }

private:
    static Entry entry(const BBox& b, Instance* i, int x0, int y0);
    struct Point {
        double x, y;
        Instance* inst;
        int obj;
        bool solid = false;  // not kept for points: their cells count no solids
    };

    // Cells of a few entries each in one array; a cell with more keeps the rest in a side list. Each cell
    // also counts its entries with the solid flag, so a search for solids skips the others untouched.
    template <class E>
    class Cells {
    public:
        static constexpr uint32_t kInline = 4;
        void assign(size_t n) {
            blocks_.assign(n, Block{});
            count_.assign(n, 0);
            solids_.assign(n, 0);
            spill_.assign(n, {});
        }
        void clear() { assign(count_.size()); }
        uint32_t size(size_t c) const { return count_[c]; }
        uint32_t solids(size_t c) const { return solids_[c]; }
        E& at(size_t c, uint32_t k) { return k < kInline ? blocks_[c].e[k] : spill_[c][k - kInline]; }
        void set(size_t c, uint32_t k, const E& e) {
            E& old = at(c, k);
            solids_[c] = solids_[c] - uint32_t(old.solid) + uint32_t(e.solid);
            old = e;
        }
        void push(size_t c, const E& e) {
            solids_[c] += uint32_t(e.solid);
            uint32_t n = count_[c]++;
            if (n < kInline)
                blocks_[c].e[n] = e;
            else
                spill_[c].push_back(e);
        }
        // The slot of i in cell c (looked up from `hint` first), or size(c) when it is not there.
        uint32_t find(size_t c, const Instance* i, uint32_t hint) {
            const uint32_t n = count_[c];
            if (hint < n && at(c, hint).inst == i) return hint;
            for (uint32_t k = 0; k < n; ++k)
                if (at(c, k).inst == i) return k;
            return n;
        }
        void erase(size_t c, uint32_t k) {
            solids_[c] -= uint32_t(at(c, k).solid);
            uint32_t last = --count_[c];
            if (k != last) at(c, k) = at(c, last);
            if (last >= kInline) spill_[c].pop_back();
        }
        template <class F>
        void each(size_t c, F&& f) const {
            const uint32_t n = count_[c];
            if (n == 0) return;
            const Block& bl = blocks_[c];
            const uint32_t m = n < kInline ? n : kInline;
            for (uint32_t k = 0; k < m; ++k) f(bl.e[k]);
            if (n > kInline)
                for (const E& e : spill_[c]) f(e);
        }
        void prefetch(size_t c) const {
            if (count_[c]) __builtin_prefetch(&blocks_[c]);
        }

    private:
        struct alignas(64) Block {
            E e[kInline];
        };
        std::vector<Block> blocks_;
        std::vector<uint32_t> count_;
        std::vector<uint32_t> solids_;
        std::vector<std::vector<E>> spill_;
    };

    // The cell of an offset from the grid origin in cells: negatives and NaN go to the first, offsets beyond
    // the grid to the last (truncation equals floor for the non-negative offsets in between).
    static int cell_of(double v, double last) {
        v = v > 0 ? v : 0.0;
        v = v < last ? v : last;
        return int(v);
    }
    void cell_range(const BBox& b, int& x0, int& y0, int& x1, int& y1) const {
        constexpr double inv = 1.0 / kCell;
        x0 = cell_of((b.left - ox_) * inv, last_col_);
        y0 = cell_of((b.top - oy_) * inv, last_row_);
        x1 = cell_of((b.right - ox_) * inv, last_col_);
        y1 = cell_of((b.bottom - oy_) * inv, last_row_);
    }
    bool outside_grid(const BBox& b) const {
        return b.left < gl_ || b.top < gt_ || b.right > gr_ || b.bottom > gb_;
    }
    int point_cell(double px, double py) const;  // -1 outside the grid
    void flush_dirty();
    void unlink(Instance* i);
    void link(Instance* i);
    void relink_box(Instance* i);
    void point_unlink(Instance* i);
    void point_update(Instance* i);
    void members_add(Instance* i);
    void members_drop(Instance* i);

    Cells<Entry> boxes_;
    std::vector<Entry> overflow_;     // boxes outside the grid or too large for it
    std::vector<Instance*> members_;  // every instance linked with a box (grid or overflow)
    Cells<Point> points_;
    std::vector<uint64_t> point_types_;  // per point cell: type_bit of every instance there, or-ed
    std::vector<Point> point_overflow_;
    std::vector<Instance*> dirty_;
    bool solid_waiting_ = false;  // an instance in dirty_ may have the solid flag
    std::vector<Instance*> work_;
    int cols_ = 0, rows_ = 0, pcols_ = 0, prows_ = 0;
    double ox_ = 0, oy_ = 0;
    double gl_ = 0, gt_ = 0, gr_ = 0, gb_ = 0;  // the grid's bounds in room pixels
    double last_col_ = -1, last_row_ = -1;      // the last cell of a row and of a column
};

}  // namespace eng
