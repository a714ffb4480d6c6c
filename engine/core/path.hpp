// Paths: a list of points, joined straight or by a smooth curve through them, that an instance follows at
// a speed in pixels per frame. A follower keeps its position on the path as a fraction from 0 (the first
// point) to 1 (the last) and says what happens at the end: stop there, start over, or turn back.
#pragma once
#include <vector>

namespace eng {

struct PathPoint {
    double x = 0, y = 0;
};

class Path {
public:
    Path() = default;
    Path(std::vector<PathPoint> points, bool smooth);

    // The point at a fraction of the path's length (clamped to 0..1); an empty path answers (0, 0).
    PathPoint at(double position) const;
    double length() const { return length_; }
    bool empty() const { return points_.empty(); }

private:
    std::vector<PathPoint> points_;  // as given
    std::vector<PathPoint> line_;    // the polyline walked (the curve sampled when smooth)
    std::vector<double> dist_;       // distance along line_ at each of its points
    double length_ = 0;
};

enum class PathEnd { Stop, Restart, Reverse };

struct PathFollower {
    const Path* path = nullptr;
    double position = 0;  // 0..1
    double speed = 0;     // px per frame; negative walks backwards
    PathEnd end = PathEnd::Stop;
    bool running = false;

    void start(const Path& p, double px_per_frame, PathEnd at_end);
    // One frame along the path; answers true in the frame the end is reached.
    bool advance();
    // The point at the follower's position.
    PathPoint where() const { return path ? path->at(position) : PathPoint{}; }
};

}  // namespace eng
