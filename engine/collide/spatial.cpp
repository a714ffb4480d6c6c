#include "engine/collide/spatial.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr double kMargin = 512;
constexpr int kMaxSpan = 24;  // boxes wider than this many cells go to the overflow list

}  // namespace

void SpatialIndex::reset(double room_w, double room_h) {
    for (Instance* i : members_) i->sp_state_ = 0;
    for (auto& c : points_)
        for (auto& p : c) p.inst->pt_cell_ = -2;
    for (auto& p : point_overflow_) p.inst->pt_cell_ = -2;
    members_.clear();
    overflow_.clear();
    point_overflow_.clear();
    ox_ = -kMargin;
    oy_ = -kMargin;
    cols_ = int(std::ceil((std::max(room_w, 1.0) + 2 * kMargin) / kCell));
    rows_ = int(std::ceil((std::max(room_h, 1.0) + 2 * kMargin) / kCell));
    cells_.assign(size_t(cols_) * size_t(rows_), {});
    pcols_ = int(std::ceil(cols_ * kCell / kPointCell));
    prows_ = int(std::ceil(rows_ * kCell / kPointCell));
    points_.assign(size_t(pcols_) * size_t(prows_), {});
}

void SpatialIndex::cell_range(const BBox& b, int& x0, int& y0, int& x1, int& y1) const {
    // Truncation equals floor for the non-negative offsets inside the grid; outside it both clamp alike.
    constexpr double inv = 1.0 / kCell;
    auto cell = [](double v, int hi) {
        if (!(v > 0)) return 0;
        if (v >= hi) return hi - 1;
        int c = int(v);
        return c > hi - 1 ? hi - 1 : c;
    };
    x0 = cell((b.left - ox_) * inv, cols_);
    y0 = cell((b.top - oy_) * inv, rows_);
    x1 = cell((b.right - ox_) * inv, cols_);
    y1 = cell((b.bottom - oy_) * inv, rows_);
}

SpatialIndex::Entry SpatialIndex::entry_for(Instance* i, const BBox& b, int x0, int y0) {
    // Rounding to float may move an edge by a fraction of a pixel; queries widen their box by a pixel.
    return Entry{float(b.left), float(b.top), float(b.right), float(b.bottom), i, int16_t(x0), int16_t(y0)};
}

void SpatialIndex::unlink(Instance* i) {
    if (i->sp_state_ == 0) return;
    auto drop = [i](std::vector<Entry>& v) {
        for (size_t k = 0; k < v.size(); ++k)
            if (v[k].inst == i) {
                v[k] = v.back();
                v.pop_back();
                return;
            }
    };
    if (i->sp_state_ == 1) {
        for (int cy = i->cell_y0_; cy <= i->cell_y1_; ++cy)
            for (int cx = i->cell_x0_; cx <= i->cell_x1_; ++cx) drop(cells_[size_t(cy) * size_t(cols_) + size_t(cx)]);
    } else {
        drop(overflow_);
    }
    size_t slot = i->member_slot_;
    if (slot < members_.size() && members_[slot] == i) {
        members_[slot] = members_.back();
        members_[slot]->member_slot_ = slot;
        members_.pop_back();
    }
    i->sp_state_ = 0;
}

void SpatialIndex::link(Instance* i) {
    const BBox& b = i->bbox();
    if (!b.valid) return;
    i->member_slot_ = members_.size();
    members_.push_back(i);
    bool outside = b.left < grid_left() || b.top < grid_top() || b.right > grid_right() || b.bottom > grid_bottom();
    int x0, y0, x1, y1;
    cell_range(b, x0, y0, x1, y1);
    if (outside || x1 - x0 > kMaxSpan || y1 - y0 > kMaxSpan || cols_ == 0) {
        overflow_.push_back(entry_for(i, b, 0, 0));
        i->sp_state_ = 2;
        return;
    }
    Entry e = entry_for(i, b, x0, y0);
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) cells_[size_t(cy) * size_t(cols_) + size_t(cx)].push_back(e);
    i->cell_x0_ = x0;
    i->cell_y0_ = y0;
    i->cell_x1_ = x1;
    i->cell_y1_ = y1;
    i->sp_state_ = 1;
}

void SpatialIndex::point_unlink(Instance* i) {
    if (i->pt_cell_ == -2) return;
    auto& v = i->pt_cell_ == -1 ? point_overflow_ : points_[size_t(i->pt_cell_)];
    size_t s = i->pt_slot_;
    if (s < v.size() && v[s].inst == i) {
        v[s] = v.back();
        v[s].inst->pt_slot_ = s;
        v.pop_back();
    }
    i->pt_cell_ = -2;
}

void SpatialIndex::point_link(Instance* i) {
    double px = i->x, py = i->y;
    int cx = int(std::floor((px - ox_) / kPointCell)), cy = int(std::floor((py - oy_) / kPointCell));
    int cell = (cx < 0 || cy < 0 || cx >= pcols_ || cy >= prows_) ? -1 : cy * pcols_ + cx;
    if (cell == i->pt_cell_) {  // same cell: refresh the stored position
        auto& v = cell == -1 ? point_overflow_ : points_[size_t(cell)];
        v[i->pt_slot_].x = px;
        v[i->pt_slot_].y = py;
        return;
    }
    point_unlink(i);
    auto& v = cell == -1 ? point_overflow_ : points_[size_t(cell)];
    i->pt_cell_ = cell;
    i->pt_slot_ = v.size();
    v.push_back(Point{px, py, i->object_index, i});
}

void SpatialIndex::remove(Instance* i) {
    unlink(i);
    point_unlink(i);
    if (i->dirty_) {
        auto it = std::find(dirty_.begin(), dirty_.end(), i);
        if (it != dirty_.end()) dirty_.erase(it);
        i->dirty_ = false;
    }
}

void SpatialIndex::flush() {
    if (dirty_.empty()) return;
    std::vector<Instance*> work;
    work.swap(dirty_);
    for (Instance* i : work) {
        i->dirty_ = false;
        if (!i->alive()) {
            unlink(i);
            point_unlink(i);
            continue;
        }
        point_link(i);
        const BBox& b = i->bbox();
        if (i->sp_state_ == 1 && b.valid) {
            int x0, y0, x1, y1;
            bool outside =
                b.left < grid_left() || b.top < grid_top() || b.right > grid_right() || b.bottom > grid_bottom();
            cell_range(b, x0, y0, x1, y1);
            if (!outside && x0 == i->cell_x0_ && y0 == i->cell_y0_ && x1 == i->cell_x1_ && y1 == i->cell_y1_) {
                // same cells: refresh the stored boxes in place
                Entry e = entry_for(i, b, x0, y0);
                for (int cy = y0; cy <= y1; ++cy)
                    for (int cx = x0; cx <= x1; ++cx)
                        for (Entry& c : cells_[size_t(cy) * size_t(cols_) + size_t(cx)])
                            if (c.inst == i) {
                                c = e;
                                break;
                            }
                continue;
            }
        }
        unlink(i);
        link(i);
    }
    if (dirty_.empty()) {
        work.clear();
        dirty_.swap(work);
    }
}

}  // namespace eng
