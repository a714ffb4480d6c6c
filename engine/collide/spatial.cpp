#include "engine/collide/spatial.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr double kMargin = 512;
constexpr int kMaxSpan = 48;  // boxes wider than this many cells go to the overflow list
}  // namespace

void SpatialIndex::reset(double room_w, double room_h) {
    for (Instance* i : members_) i->sp_state_ = 0;
    for (Instance* i : overflow_) i->sp_state_ = 0;
    members_.clear();
    overflow_.clear();
    ox_ = -kMargin;
    oy_ = -kMargin;
    cols_ = int(std::ceil((std::max(room_w, 1.0) + 2 * kMargin) / kCell));
    rows_ = int(std::ceil((std::max(room_h, 1.0) + 2 * kMargin) / kCell));
    cells_.assign(size_t(cols_) * size_t(rows_), {});
}

void SpatialIndex::cell_range(const BBox& b, int& x0, int& y0, int& x1, int& y1) const {
    auto cx = [&](double v) { return int(std::floor((v - ox_) / kCell)); };
    auto cy = [&](double v) { return int(std::floor((v - oy_) / kCell)); };
    x0 = std::clamp(cx(b.left), 0, cols_ - 1);
    y0 = std::clamp(cy(b.top), 0, rows_ - 1);
    x1 = std::clamp(cx(b.right), 0, cols_ - 1);
    y1 = std::clamp(cy(b.bottom), 0, rows_ - 1);
}

void SpatialIndex::add(Instance* i) {
    if (!i->dirty_) {
        i->dirty_ = true;
        dirty_.push_back(i);
    }
}

void SpatialIndex::unlink(Instance* i) {
    if (i->sp_state_ == 0) return;
    if (i->sp_state_ == 1) {
        for (int cy = i->cell_y0_; cy <= i->cell_y1_; ++cy)
            for (int cx = i->cell_x0_; cx <= i->cell_x1_; ++cx) {
                auto& v = cells_[size_t(cy) * size_t(cols_) + size_t(cx)];
                auto it = std::find(v.begin(), v.end(), i);
                if (it != v.end()) {
                    *it = v.back();
                    v.pop_back();
                }
            }
    } else {
        auto it = std::find(overflow_.begin(), overflow_.end(), i);
        if (it != overflow_.end()) {
            *it = overflow_.back();
            overflow_.pop_back();
        }
    }
    // members_: swap-pop by slot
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
        overflow_.push_back(i);
        i->sp_state_ = 2;
        return;
    }
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) cells_[size_t(cy) * size_t(cols_) + size_t(cx)].push_back(i);
    i->cell_x0_ = x0;
    i->cell_y0_ = y0;
    i->cell_x1_ = x1;
    i->cell_y1_ = y1;
    i->sp_state_ = 1;
}

void SpatialIndex::remove(Instance* i) {
    unlink(i);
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
            continue;
        }
        const BBox& b = i->bbox();
        if (i->sp_state_ == 1 && b.valid) {
            int x0, y0, x1, y1;
            bool outside =
                b.left < grid_left() || b.top < grid_top() || b.right > grid_right() || b.bottom > grid_bottom();
            cell_range(b, x0, y0, x1, y1);
            if (!outside && x0 == i->cell_x0_ && y0 == i->cell_y0_ && x1 == i->cell_x1_ && y1 == i->cell_y1_)
                continue;  // same cells: nothing to move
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
