/*
 * Turns a list of points into a polyline with a running distance table, then maps a fraction of
 * the total length to a point on it. The constructor does all the sampling and measuring, so at()
 * needs just a binary search and one interpolation. A follower adds its speed divided by the path
 * length each frame and keeps a bare pointer to the path, which must therefore outlive it.
 */
#include "engine/core/path.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/types.hpp"

namespace eng {

namespace {
constexpr int kSamples = 16;  // curve points per segment of a smooth path

// Catmull-Rom curve: t = 0 gives p1 and t = 1 gives p2, while p0 and p3 only bend the curve
// between them.
double catmull(double p0, double p1, double p2, double p3, double t) {
    const double t2 = t * t, t3 = t2 * t;
    return 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
}
}  // namespace

Path::Path(std::vector<PathPoint> points, bool smooth) : points_(std::move(points)) {
    if (points_.empty()) return;
    if (!smooth || points_.size() < 3) {
        line_ = points_;
    } else {
        const size_t n = points_.size();
        for (size_t i = 0; i + 1 < n; ++i) {
            const PathPoint& a = points_[i == 0 ? 0 : i - 1];
            const PathPoint& b = points_[i];
            const PathPoint& c = points_[i + 1];
            const PathPoint& d = points_[std::min(i + 2, n - 1)];
            for (int s = 0; s < kSamples; ++s) {
                const double t = double(s) / kSamples;
                line_.push_back({catmull(a.x, b.x, c.x, d.x, t), catmull(a.y, b.y, c.y, d.y, t)});
            }
        }
        // The samples of a segment stop at t = 15/16, so the last point is added here; three
        // points give 2 * 16 + 1 = 33.
        line_.push_back(points_.back());
    }
    dist_.assign(line_.size(), 0);
    for (size_t i = 1; i < line_.size(); ++i)
        dist_[i] = dist_[i - 1] + std::hypot(line_[i].x - line_[i - 1].x, line_[i].y - line_[i - 1].y);
    length_ = dist_.back();
}

PathPoint Path::at(double position) const {
    if (line_.empty()) return {};
    if (line_.size() == 1 || length_ <= 0) return line_.front();
    const double d = std::clamp(position, 0.0, 1.0) * length_;
    // The first entry beyond d is never entry 0, which holds 0, so i - 1 is valid. With distances
    // 0, 30, 70, position 0.5 gives d = 35, i = 2 and f = 5 / 40.
    const auto it = std::upper_bound(dist_.begin(), dist_.end(), d);
    if (it == dist_.end()) return line_.back();
    const size_t i = size_t(it - dist_.begin());
    const double seg = dist_[i] - dist_[i - 1];
    const double f = seg > 0 ? (d - dist_[i - 1]) / seg : 0;
    return {line_[i - 1].x + (line_[i].x - line_[i - 1].x) * f,
            line_[i - 1].y + (line_[i].y - line_[i - 1].y) * f};
}

void PathFollower::start(const Path& p, double px_per_frame, PathEnd at_end) {
    path = &p;
    position = px_per_frame < 0 ? 1 : 0;
    speed = px_per_frame;
    end = at_end;
    running = true;
}

bool PathFollower::advance() {
    if (!running || !path || path->empty()) return false;
    const double len = path->length();
    position += len > 0 ? speed / len : 1;
    bool ended = false;
    // The ends by the engine's real-comparison rule: steps summed in reals land beside 0 and 1.
    const bool far_end = position > 1 || eq(position, 1), near_end = position < 0 || eq(position, 0);
    // The sign of the speed matters: a walk that has just started at 0, or turned back at 1,
    // stands on an end without having reached it.
    if ((far_end && speed > 0) || (near_end && speed < 0)) {
        const bool at_far_end = far_end;
        position = std::clamp(position, 0.0, 1.0);
        ended = true;
        if (end == PathEnd::Stop) running = false;
        if (end == PathEnd::Restart) position = at_far_end ? 0 : 1;
        if (end == PathEnd::Reverse) speed = -speed;
    }
    return ended;
}

}  // namespace eng
