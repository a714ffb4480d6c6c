#include "engine/collide/spatial.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
constexpr double kMargin = 512;
constexpr int kMaxSpan = 24;  // boxes wider than this many cells go to the overflow list
// A position may land in the cell next to the one its coordinate strictly belongs to when the subtraction
// of the grid origin rounds; distance bounds of cells are widened by this much so they stay lower bounds.
constexpr double kSlack = 1.0 / 1024;

template <class E>
size_t find_in(const std::vector<E>& v, const Instance* i, size_t hint) {
    if (hint < v.size() && v[hint].inst == i) return hint;
    for (size_t k = 0; k < v.size(); ++k)
        if (v[k].inst == i) return k;
    return v.size();
}

template <class E>
void swap_remove(std::vector<E>& v, size_t k) {
    if (k >= v.size()) return;
    v[k] = v.back();
    v.pop_back();
}

}  // namespace

SpatialIndex::Entry SpatialIndex::entry(const BBox& b, Instance* i, int x0, int y0) {
    const ObjIndex o = i->object_index;
    Entry e{};
    e.l = float(b.left);
    e.t = float(b.top);
    e.r = float(b.right);
    e.b = float(b.bottom);
    e.inst = i;
    e.x0 = int16_t(x0);
    e.y0 = int16_t(y0);
    e.obj = o >= 0 && o <= INT16_MAX ? int16_t(o) : kAnyObj;
    e.solid = i->solid;
    return e;
}

void SpatialIndex::reset(double room_w, double room_h) {
    // Nothing stays queued across a reset: whoever resets queues the instances it keeps again.
    for (Instance* i : dirty_) i->dirty_ = false;
    dirty_.clear();
    solid_waiting_ = false;
    for (Instance* i : members_) i->sp_state_ = 0;
    for (size_t c = 0; c < size_t(pcols_) * size_t(prows_); ++c)
        points_.each(c, [](const Point& p) { p.inst->pt_cell_ = -2; });
    for (auto& p : point_overflow_) p.inst->pt_cell_ = -2;
    members_.clear();
    overflow_.clear();
    point_overflow_.clear();
    ox_ = -kMargin;
    oy_ = -kMargin;
    auto cells = [](double extent, double cell) {
        double n = std::ceil((std::max(extent, 1.0) + 2 * kMargin) / cell);
        return n < kMaxCells ? int(n) : kMaxCells;  // NaN sizes take the largest grid as well
    };
    cols_ = cells(room_w, kCell);
    rows_ = cells(room_h, kCell);
    boxes_.assign(size_t(cols_) * size_t(rows_));
    last_col_ = double(cols_ - 1);
    last_row_ = double(rows_ - 1);
    gl_ = grid_left();
    gt_ = grid_top();
    gr_ = grid_right();
    gb_ = grid_bottom();
    pcols_ = int(std::ceil(cols_ * kCell / kPointCell));
    prows_ = int(std::ceil(rows_ * kCell / kPointCell));
    points_.assign(size_t(pcols_) * size_t(prows_));
    point_types_.assign(size_t(pcols_) * size_t(prows_), 0);
}

int SpatialIndex::point_cell(double px, double py) const {
    const double fx = (px - ox_) / kPointCell, fy = (py - oy_) / kPointCell;
    if (!(fx >= 0 && fx < pcols_ && fy >= 0 && fy < prows_)) return -1;
    return int(fy) * pcols_ + int(fx);
}

void SpatialIndex::members_add(Instance* i) {
    i->member_slot_ = uint32_t(members_.size());
    members_.push_back(i);
}

void SpatialIndex::members_drop(Instance* i) {
    size_t slot = i->member_slot_;
    if (slot < members_.size() && members_[slot] == i) {
        members_[slot] = members_.back();
        members_[slot]->member_slot_ = uint32_t(slot);
        members_.pop_back();
    }
}

void SpatialIndex::unlink(Instance* i) {
    if (i->sp_state_ == 0) return;
    if (i->sp_state_ == 1) {
        for (int cy = i->cell_y0_; cy <= i->cell_y1_; ++cy)
            for (int cx = i->cell_x0_; cx <= i->cell_x1_; ++cx) {
                const size_t c = size_t(cy) * size_t(cols_) + size_t(cx);
                uint32_t k = boxes_.find(c, i, i->box_slot_);
                if (k < boxes_.size(c)) boxes_.erase(c, k);
            }
    } else {
        swap_remove(overflow_, find_in(overflow_, i, i->box_slot_));
    }
    members_drop(i);
    i->sp_state_ = 0;
}

void SpatialIndex::link(Instance* i) {
    const BBox& b = i->bbox();
    if (!b.valid) return;
    members_add(i);
    int x0, y0, x1, y1;
    cell_range(b, x0, y0, x1, y1);
    if (cols_ == 0 || outside_grid(b) || x1 - x0 > kMaxSpan || y1 - y0 > kMaxSpan) {
        i->box_slot_ = uint32_t(overflow_.size());
        overflow_.push_back(entry(b, i, 0, 0));
        i->sp_state_ = 2;
        return;
    }
    // Rounding to float may move an edge by a fraction of a pixel; queries widen their box by a pixel.
    const Entry e = entry(b, i, x0, y0);
    i->box_slot_ = boxes_.size(size_t(y0) * size_t(cols_) + size_t(x0));
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) boxes_.push(size_t(cy) * size_t(cols_) + size_t(cx), e);
    i->cell_x0_ = int16_t(x0);
    i->cell_y0_ = int16_t(y0);
    i->cell_x1_ = int16_t(x1);
    i->cell_y1_ = int16_t(y1);
    i->sp_state_ = 1;
}

void SpatialIndex::relink_box(Instance* i) {
    const BBox& b = i->bbox();
    if (!b.valid) {
        unlink(i);
        return;
    }
    int x0, y0, x1, y1;
    cell_range(b, x0, y0, x1, y1);
    const bool in_grid = cols_ != 0 && !outside_grid(b) && x1 - x0 <= kMaxSpan && y1 - y0 <= kMaxSpan;
    const Entry e = entry(b, i, x0, y0);
    if (i->sp_state_ == 2 && !in_grid) {  // still outside: refresh the stored box
        size_t k = find_in(overflow_, i, i->box_slot_);
        if (k < overflow_.size()) {
            overflow_[k] = e;
            i->box_slot_ = uint32_t(k);
            return;
        }
    }
    if (i->sp_state_ != 1 || !in_grid) {
        unlink(i);
        link(i);
        return;
    }
    if (x0 == i->cell_x0_ && y0 == i->cell_y0_ && x1 == i->cell_x1_ && y1 == i->cell_y1_) {
        // same cells (the usual step of a moving instance): refresh the stored boxes in place
        if (x0 == x1 && y0 == y1) {
            const size_t c = size_t(y0) * size_t(cols_) + size_t(x0);
            const uint32_t k = boxes_.find(c, i, i->box_slot_);
            if (k < boxes_.size(c)) {
                boxes_.set(c, k, e);
                i->box_slot_ = k;
            } else {
                boxes_.push(c, e);
            }
            return;
        }
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx) {
                const size_t c = size_t(cy) * size_t(cols_) + size_t(cx);
                const bool first = cy == y0 && cx == x0;
                uint32_t k = boxes_.find(c, i, first ? i->box_slot_ : 0);
                if (k < boxes_.size(c)) {
                    boxes_.set(c, k, e);
                    if (first) i->box_slot_ = k;
                } else {
                    boxes_.push(c, e);
                }
            }
        return;
    }
    // Other cells of the grid: move the entries; its place in the member list stays.
    for (int cy = i->cell_y0_; cy <= i->cell_y1_; ++cy)
        for (int cx = i->cell_x0_; cx <= i->cell_x1_; ++cx) {
            const size_t c = size_t(cy) * size_t(cols_) + size_t(cx);
            uint32_t k = boxes_.find(c, i, i->box_slot_);
            if (k < boxes_.size(c)) boxes_.erase(c, k);
        }
    i->box_slot_ = boxes_.size(size_t(y0) * size_t(cols_) + size_t(x0));
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) boxes_.push(size_t(cy) * size_t(cols_) + size_t(cx), e);
    i->cell_x0_ = int16_t(x0);
    i->cell_y0_ = int16_t(y0);
    i->cell_x1_ = int16_t(x1);
    i->cell_y1_ = int16_t(y1);
}

void SpatialIndex::point_unlink(Instance* i) {
    if (i->pt_cell_ == -2) return;
    if (i->pt_cell_ == -1) {
        swap_remove(point_overflow_, find_in(point_overflow_, i, i->pt_slot_));
    } else {
        const size_t c = size_t(i->pt_cell_);
        uint32_t k = points_.find(c, i, i->pt_slot_);
        if (k < points_.size(c)) {
            points_.erase(c, k);
            uint64_t m = 0;
            points_.each(c, [&](const Point& p) { m |= type_bit(p.obj); });
            point_types_[c] = m;
        }
    }
    i->pt_cell_ = -2;
}

void SpatialIndex::point_update(Instance* i) {
    const double px = i->x, py = i->y;
    const int cell = point_cell(px, py);
    if (cell == i->pt_cell_) {  // same cell: refresh the stored position
        if (cell == -1) {
            size_t k = find_in(point_overflow_, i, i->pt_slot_);
            if (k < point_overflow_.size()) {
                point_overflow_[k].x = px;
                point_overflow_[k].y = py;
                i->pt_slot_ = uint32_t(k);
                return;
            }
        } else {
            uint32_t k = points_.find(size_t(cell), i, i->pt_slot_);
            if (k < points_.size(size_t(cell))) {
                Point& p = points_.at(size_t(cell), k);
                p.x = px;
                p.y = py;
                i->pt_slot_ = k;
                return;
            }
        }
    }
    point_unlink(i);
    const Point p{px, py, i, i->object_index};
    i->pt_cell_ = cell;
    if (cell == -1) {
        i->pt_slot_ = uint32_t(point_overflow_.size());
        point_overflow_.push_back(p);
    } else {
        i->pt_slot_ = points_.size(size_t(cell));
        points_.push(size_t(cell), p);
        point_types_[size_t(cell)] |= type_bit(p.obj);
    }
}

void SpatialIndex::remove(Instance* i) {
    unlink(i);
    point_unlink(i);
    if (i->dirty_) {  // queued once at most (mark_dirty never queues an instance twice)
        auto it = std::find(dirty_.begin(), dirty_.end(), i);
        if (it != dirty_.end()) dirty_.erase(it);
        i->dirty_ = false;
    }
}

void SpatialIndex::flush_dirty() {
    work_.swap(dirty_);
    solid_waiting_ = false;
    for (Instance* i : work_) {
        i->dirty_ = false;
        if (!i->alive()) {
            unlink(i);
            point_unlink(i);
            continue;
        }
        point_update(i);
        relink_box(i);
    }
    work_.clear();
}

Instance* SpatialIndex::nearest(double px, double py, const std::vector<char>& want, uint64_t want_mask,
                                const Instance* exclude) {
    flush();
    Instance* best = nullptr;
    double bd = 0;
    auto consider = [&](const Point& p) {
        if (size_t(p.obj) >= want.size() || !want[size_t(p.obj)] || p.inst == exclude) return;
        const double dx = p.x - px, dy = p.y - py;
        const double dd = dx * dx + dy * dy;
        if (!best || dd < bd || (dd == bd && p.inst->id < best->id)) {
            best = p.inst;
            bd = dd;
        }
    };
    for (const Point& p : point_overflow_) consider(p);
    if (pcols_ == 0 || prows_ == 0) return best;

    // Rings of cells around the point's cell, until the best found is provably the nearest: a cell is
    // skipped when even its nearest edge is further than the best so far, and the search stops when every
    // cell not yet seen lies beyond it. Ties are kept (only strictly further cells are passed over), so the
    // oldest of several at one distance wins as in a full scan.
    auto clamp_cell = [](double f, int n) { return f < 0 ? 0 : f >= n ? n - 1 : int(f); };
    const double fx = px - ox_, fy = py - oy_;  // the point from the grid origin
    constexpr double inv = 1.0 / kPointCell;    // a power of two: the same as dividing
    const int cx = clamp_cell(fx * inv, pcols_), cy = clamp_cell(fy * inv, prows_);
    // Squared gap from the point to a column (or row) of cells, narrowed by the slack (at most one of the
    // two sides can be positive).
    auto gap2 = [](double f, int c) {
        const double before = c * kPointCell - kSlack - f, after = f - (c + 1) * kPointCell - kSlack;
        const double g = before > 0 ? before : after > 0 ? after : 0.0;
        return g * g;
    };
    auto scan = [&](int x, int y, double gy2) {
        const size_t c = size_t(y) * size_t(pcols_) + size_t(x);
        if (!(point_types_[c] & want_mask)) return;  // empty, or none of the wanted types there
        if (best && gap2(fx, x) + gy2 > bd) return;
        points_.each(c, consider);
    };
    for (int k = 0;; ++k) {
        const int x0 = cx - k, x1 = cx + k, y0 = cy - k, y1 = cy + k;
        if (k == 0) {
            scan(cx, cy, 0);
        } else {
            // A row or column of the ring further than the best so far is passed over whole.
            const int lo = std::max(x0, 0), hi = std::min(x1, pcols_ - 1);
            if (y0 >= 0) {
                const double gy2 = gap2(fy, y0);
                if (!best || gy2 <= bd)
                    for (int x = lo; x <= hi; ++x) scan(x, y0, gy2);
            }
            if (y1 < prows_) {
                const double gy2 = gap2(fy, y1);
                if (!best || gy2 <= bd)
                    for (int x = lo; x <= hi; ++x) scan(x, y1, gy2);
            }
            const bool left = x0 >= 0 && (!best || gap2(fx, x0) <= bd);
            const bool right = x1 < pcols_ && (!best || gap2(fx, x1) <= bd);
            if (left || right)
                for (int y = std::max(y0 + 1, 0); y <= std::min(y1 - 1, prows_ - 1); ++y) {
                    const double gy2 = best ? gap2(fy, y) : 0;
                    if (left) scan(x0, y, gy2);
                    if (right) scan(x1, y, gy2);
                }
        }
        if (x0 <= 0 && y0 <= 0 && x1 >= pcols_ - 1 && y1 >= prows_ - 1) return best;  // the whole grid seen
        if (!best) continue;
        // The nearest any unseen cell can be: the distance to the closest open side of the block seen.
        double lb = std::numeric_limits<double>::infinity();
        if (x0 > 0) lb = std::min(lb, fx - (x0 * kPointCell + kSlack));
        if (x1 < pcols_ - 1) lb = std::min(lb, ((x1 + 1) * kPointCell - kSlack) - fx);
        if (y0 > 0) lb = std::min(lb, fy - (y0 * kPointCell + kSlack));
        if (y1 < prows_ - 1) lb = std::min(lb, ((y1 + 1) * kPointCell - kSlack) - fy);
        if (lb > 0 && lb * lb > bd) return best;
    }
}

}  // namespace eng
