/*
 * Answers which instances touch a point, rectangle, circle, line or another instance, and how far
 * apart instances are. Most queries go through gather, which narrows candidates by bounding box
 * and then applies a test supplied by the caller. For sprites with precise masks that test samples
 * the painted pixels; for others the box is the shape. Results come sorted by instance id, so the
 * single-result functions return the lowest id, not the nearest instance. The Instance members for
 * placement and bouncing build on the same shape tests.
 */
#include "engine/collide/collide.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/world.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace eng {

namespace {

// A mask index of 0 or more replaces the drawn sprite for collisions. The result can be null,
// which callers have to check.
const SpriteInfo* mask_sprite(const Instance& i) {
    int m = i.mask_index >= 0 ? int(i.mask_index) : int(i.sprite_index);
    return sprites().get(m);
}

bool is_precise(const Instance& i) {
    const SpriteInfo* s = mask_sprite(i);
    return s && s->precise && !s->masks.empty();
}

// The painted shape of a precise sprite at a point in room coordinates.
bool mask_at(const Instance& i, double px, double py) {
    // Undoes the sprite's placement in order: position, rotation, scale, then origin. The order
    // matters, because scale and origin apply along the sprite's own axes.
    const SpriteInfo* s = mask_sprite(i);
    if (!s) return false;
    double dx = px - i.x, dy = py - i.y;
    double ang = i.image_angle;
    if (ang != 0) {  // undo the counter-clockwise rotation
        // With y pointing down, a point 10 above the origin is (0, -10). At an angle of 90 it
        // becomes (10, 0), the sprite's right side, which that rotation turned upward.
        double c = dcos(ang), sn = dsin(ang);
        double rx = dx * c - dy * sn;
        double ry = dx * sn + dy * c;
        dx = rx;
        dy = ry;
    }
    double xs = i.image_xscale, ys = i.image_yscale;
    // A sprite scaled to nothing has no painted area, and the divisions below need a scale other
    // than zero. A negative scale is fine and mirrors the lookup.
    if (xs == 0 || ys == 0) return false;
    double lx = dx / xs + s->xorig, ly = dy / ys + s->yorig;
    // A plain cast would turn -0.3 into 0 and count a point just outside as the first column.
    int ix = int(std::floor(lx)), iy = int(std::floor(ly));
    if (ix < 0 || iy < 0 || ix >= s->width || iy >= s->height) return false;
    if (ix < s->bbox_left || ix > s->bbox_right || iy < s->bbox_top || iy > s->bbox_bottom) return false;
    // A single mask serves all frames. Otherwise the image index wraps round in both directions:
    // with 4 masks, 5.7 gives frame 1 and -1 gives frame 3.
    int f = s->masks.size() == 1 ? 0 : int(std::floor(i.image_index)) % int(s->masks.size());
    if (f < 0) f += int(s->masks.size());
    const auto& m = s->masks[size_t(f)];
    size_t at = size_t(iy) * size_t(s->width) + size_t(ix);
    return at < m.size() && m[at] != 0;
}

// Left and top belong to the box, right and bottom do not, so a point on the edge shared by two
// adjoining boxes lies in just one of them.
bool box_contains(const BBox& b, double px, double py) {
    return b.valid && px >= b.left && px < b.right && py >= b.top && py < b.bottom;
}

// Cuts the segment's parameter range from 0 to 1 by each of the four edges and reports a hit if
// something remains. For a segment from x 0 to 10 and a box from 4 to 6, t0 rises to 0.4 and t1
// drops to 0.6. Edges count as inside here, unlike in box_contains.
bool segment_hits_box(double x1, double y1, double x2, double y2, const BBox& b) {
    if (!b.valid) return false;
    double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
    auto clip = [&](double p, double q) {
        // The segment runs parallel to this edge, so it is either on the inner side along its
        // whole length or outside.
        if (p == 0) return q >= 0;
        double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            if (r > t0) t0 = r;
        } else {
            if (r < t0) return false;
            if (r < t1) t1 = r;
        }
        return true;
    };
    return clip(-dx, x1 - b.left) && clip(dx, b.right - x1) && clip(-dy, y1 - b.top) &&
           clip(dy, b.bottom - y1) && t0 <= t1;
}

// The shared search: obj may be an instance id, an object index or all. The pred test runs last,
// after the cheap checks, because it may sample many pixels. Without a current world or a valid
// area, out is left as it was.
template <class Pred>
void gather(const BBox& area, double obj, const Instance* notme, Pred&& pred, std::vector<Instance*>& out) {
    World* w = current_world();
    if (!w || !area.valid) return;
    if (obj >= kFirstInstanceId) {
        Instance* i = w->find(obj);
        if (i && i != notme && i->bbox().overlaps(area) && pred(*i)) out.push_back(i);
        return;
    }
    const Registry& reg = w->registry();
    w->spatial().query(area, [&](const SpatialIndex::Entry& e) {
        // the entry's object index rejects most candidates without loading them
        if (obj != all && e.obj != SpatialIndex::kAnyObj && !reg.is_a(e.obj, ObjIndex(obj))) return;
        Instance* i = e.inst;
        // The entry's object index is just a first filter, and entries marked kAnyObj pass it, so
        // the instance itself is checked again here, and its own box below.
        if (!i->alive() || i == notme || !matches(*i, obj)) return;
        if (!i->bbox().overlaps(area)) return;
        if (pred(*i)) out.push_back(i);
    });
    // Puts results in an order that does not depend on how the index stores its entries. The whole
    // vector is sorted, including anything the caller already had in it.
    std::sort(out.begin(), out.end(), [](const Instance* a, const Instance* b) { return a->id < b->id; });
}

// Accepts the corners in any order. Coordinates name whole pixels, so the far side gets 1 added:
// 10 to 19 covers ten pixels and ends at 20.
BBox rect_box(double x1, double y1, double x2, double y2) {
    BBox b;
    b.left = std::min(x1, x2);
    b.right = std::max(x1, x2) + 1;
    b.top = std::min(y1, y2);
    b.bottom = std::max(y1, y2) + 1;
    b.valid = true;
    return b;
}

}  // namespace

// The test for all comes before the range checks. Other negative values match nothing.
bool matches(const Instance& i, double obj) {
    if (obj == all) return true;
    if (obj >= kFirstInstanceId) return i.id == obj;
    if (obj < 0) return false;
    return i.is(ObjIndex(obj));
}

bool point_in_shape(const Instance& i, double px, double py, bool precise) {
    if (!box_contains(i.bbox(), px, py)) return false;
    if (precise && is_precise(i)) return mask_at(i, px, py);
    return true;
}

// Tests a as if it stood at (ax, ay), against b where it is. Without a precise mask on either
// side, overlapping boxes are the answer; otherwise one pixel centre covered by both shapes is
// enough.
bool shapes_overlap(const Instance& a, double ax, double ay, const Instance& b) {
    a.bbox();
    BBox ab = a.bbox_at(ax, ay);
    const BBox& bb = b.bbox();
    if (!ab.overlaps(bb)) return false;
    bool pa = is_precise(a), pb = is_precise(b);
    if (!pa && !pb) return true;
    // Sample the pixel centres of the overlap.
    double l = std::max(ab.left, bb.left), r = std::min(ab.right, bb.right);
    double t = std::max(ab.top, bb.top), bo = std::min(ab.bottom, bb.bottom);
    // mask_at works from a's real position, so sample points are shifted back by this offset. If a
    // is at x 100 and is tested at 105, the sample at 110.5 looks up 105.5.
    double offx = ax - a.x, offy = ay - a.y;
    // The first centre can lie before the overlap's edge and is then skipped. An overlap from 10.6
    // to 11.4 contains no pixel centre and so does not count as a hit between precise shapes.
    for (double py = std::floor(t) + 0.5; py < bo; py += 1) {
        if (py < t) continue;
        for (double px = std::floor(l) + 0.5; px < r; px += 1) {
            if (px < l) continue;
            bool in_a = pa ? mask_at(a, px - offx, py - offy) : true;
            if (!in_a) continue;
            bool in_b = pb ? mask_at(b, px, py) : true;
            if (in_b) return true;
        }
    }
    return false;
}

void collect_overlaps(const Instance& a, double x, double y, double obj, std::vector<Instance*>& out) {
    a.bbox();
    BBox box = a.bbox_at(x, y);
    if (!box.valid) return;
    gather(
        box, obj, &a, [&](Instance& b) { return shapes_overlap(a, x, y, b); }, out);
}

Instance* collision_point(double x, double y, double obj, bool precise, const Instance* notme) {
    std::vector<Instance*> out;
    // The area extends by the smallest possible step past the point. With half-open edges, a box
    // of zero width would contain nothing.
    BBox area{x, y, std::nextafter(x, 1e300), std::nextafter(y, 1e300), true};
    gather(
        area, obj, notme, [&](Instance& i) { return point_in_shape(i, x, y, precise); }, out);
    return out.empty() ? nullptr : out.front();
}

Instance* instance_position(double x, double y, double obj) {
    return collision_point(x, y, obj, true, nullptr);
}

std::vector<Instance*> collision_rectangle_list(double x1, double y1, double x2, double y2, double obj,
                                                bool precise, const Instance* notme) {
    std::vector<Instance*> out;
    BBox area = rect_box(x1, y1, x2, y2);
    gather(
        area, obj, notme,
        [&](Instance& i) {
            // gather has already established that the boxes overlap, so nothing more is needed
            // unless the painted shape matters.
            if (!precise || !is_precise(i)) return true;
            const BBox& b = i.bbox();
            double l = std::max(area.left, b.left), r = std::min(area.right, b.right);
            double t = std::max(area.top, b.top), bo = std::min(area.bottom, b.bottom);
            for (double py = std::floor(t) + 0.5; py < bo; py += 1)
                for (double px = std::floor(l) + 0.5; px < r; px += 1)
                    if (px >= l && py >= t && mask_at(i, px, py)) return true;
            return false;
        },
        out);
    return out;
}

// Collects the full list and takes its first entry, so it costs as much as the list itself.
Instance* collision_rectangle(double x1, double y1, double x2, double y2, double obj, bool precise,
                              const Instance* notme) {
    auto v = collision_rectangle_list(x1, y1, x2, y2, obj, precise, notme);
    return v.empty() ? nullptr : v.front();
}

std::vector<Instance*> collision_circle_list(double cx, double cy, double r, double obj, bool precise,
                                             const Instance* notme) {
    std::vector<Instance*> out;
    BBox area{cx - r, cy - r, cx + r + 1, cy + r + 1, true};
    gather(
        area, obj, notme,
        [&](Instance& i) {
            const BBox& b = i.bbox();
            // The point of the box nearest to the centre decides. For a centre at (0, 0), radius 5
            // and a nearest corner at (3, 4), 9 + 16 = 25 still counts as touching.
            double nx = clamp(cx, b.left, b.right), ny = clamp(cy, b.top, b.bottom);
            if ((nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) > r * r) return false;
            if (!precise || !is_precise(i)) return true;
            // Scans the instance's whole box, so the cost grows with the sprite's size rather than
            // the circle's. The distance is compared first because it is cheaper than the mask
            // lookup.
            for (double py = std::floor(b.top) + 0.5; py < b.bottom; py += 1)
                for (double px = std::floor(b.left) + 0.5; px < b.right; px += 1)
                    if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r && mask_at(i, px, py))
                        return true;
            return false;
        },
        out);
    return out;
}

Instance* collision_circle(double cx, double cy, double r, double obj, bool precise, const Instance* notme) {
    auto v = collision_circle_list(cx, cy, r, obj, precise, notme);
    return v.empty() ? nullptr : v.front();
}

std::vector<Instance*> collision_line_list(double x1, double y1, double x2, double y2, double obj,
                                           bool precise, const Instance* notme, bool ordered) {
    std::vector<Instance*> out;
    BBox area = rect_box(std::floor(x1), std::floor(y1), std::floor(x2), std::floor(y2));
    // One pixel of margin on each side lets boxes that merely touch the line through as
    // candidates; segment_hits_box then decides exactly.
    area.left -= 1;
    area.top -= 1;
    area.right += 1;
    area.bottom += 1;
    gather(
        area, obj, notme,
        [&](Instance& i) {
            if (!segment_hits_box(x1, y1, x2, y2, i.bbox())) return false;
            if (!precise || !is_precise(i)) return true;
            double len = point_distance(x1, y1, x2, y2);
            // Samples lie at most half a pixel apart: a length of 10 gives 20 steps and 21 points.
            // The minimum of 1 avoids dividing by zero when both ends coincide.
            int steps = std::max(1, int(std::ceil(len * 2)));
            for (int k = 0; k <= steps; ++k) {
                double t = double(k) / steps;
                if (mask_at(i, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)) return true;
            }
            return false;
        },
        out);
    // Sorts by the distance from the line's start to each instance's position, not to where the
    // line meets it. The stable sort keeps equal distances in id order.
    if (ordered)
        std::stable_sort(out.begin(), out.end(), [&](const Instance* a, const Instance* b) {
            return point_distance(x1, y1, a->x, a->y) < point_distance(x1, y1, b->x, b->y);
        });
    return out;
}

Instance* collision_line(double x1, double y1, double x2, double y2, double obj, bool precise,
                         const Instance* notme) {
    auto v = collision_line_list(x1, y1, x2, y2, obj, precise, notme, false);
    return v.empty() ? nullptr : v.front();
}

// Gives 0 for boxes that touch or overlap. Gaps of 3 across and 4 down give 5, the distance
// between the nearest corners.
double box_gap(const BBox& a, const BBox& b) {
    double dx = std::max({0.0, b.left - a.right, a.left - b.right});
    double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
    return std::hypot(dx, dy);
}

// ---- Instance members ----

bool Instance::place_meeting(double px, double py, double obj) const {
    return instance_place(px, py, obj) != nullptr;
}

Instance* Instance::instance_place(double px, double py, double obj) const {
    std::vector<Instance*> out;
    collect_overlaps(*this, px, py, obj, out);
    return out.empty() ? nullptr : out.front();
}

std::vector<Instance*> Instance::instance_place_list(double px, double py, double obj) const {
    std::vector<Instance*> out;
    collect_overlaps(*this, px, py, obj, out);
    return out;
}

// An instance with no valid box or no world has nothing to collide with and counts as free. The
// solids_near check skips the full query when no solid could be in reach.
bool Instance::place_free(double px, double py) const {
    const BBox box = bbox_at(px, py);
    if (!box.valid || !world_) return true;
    SpatialIndex& sp = world_->spatial();
    if (!sp.solids_near(box)) return true;
    bool hit = false;
    sp.query(
        box,
        [&](const SpatialIndex::Entry& e) {
            // The hit flag makes the remaining entries cheap once a blocker is found. An entry
            // marked solid is still just a candidate: the instance's own flag is read below.
            if (hit || !e.solid) return;  // an instance without the flag in its entry has none
            Instance* o = e.inst;
            if (!o->alive() || o == this || !o->solid) return;
            if (shapes_overlap(*this, px, py, *o)) hit = true;
        },
        true);
    return !hit;
}

double Instance::distance_to_instance(const Instance& o) const {
    const BBox& a = bbox();
    const BBox& b = o.bbox();
    if (a.valid && b.valid) return box_gap(a, b);
    // An instance without a valid box is measured as a single point at its position.
    BBox pa = a.valid ? a : BBox{x, y, x, y, true};
    BBox pb = b.valid ? b : BBox{o.x, o.y, o.x, o.y, true};
    return box_gap(pa, pb);
}

// Returns 1000000 when there is nothing to measure to. The any flag lets the first candidate set
// the result even if it is farther away than that.
double Instance::distance_to_object(double obj) const {
    if (!world_) return 1000000;
    if (obj >= kFirstInstanceId) {
        Instance* o = world_->find(obj);
        return o ? distance_to_instance(*o) : 1000000;
    }
    double best = 1000000;
    bool any = false;
    std::vector<Instance*> candidates;
    if (obj == all) {
        for (Instance* o : world_->all_in_order())
            if (o->alive()) candidates.push_back(o);
    } else {
        candidates = world_->list(ObjIndex(obj));
    }
    for (Instance* o : candidates) {
        if (o == this) continue;
        double d = distance_to_instance(*o);
        if (!any || d < best) best = d;
        any = true;
    }
    return best;
}

double Instance::distance_to_point(double px, double py) const {
    const BBox& a = bbox();
    if (!a.valid) return point_distance(x, y, px, py);
    BBox p{px, py, px, py, true};
    return box_gap(a, p);
}

void Instance::motion_set(double dir, double spd) {
    // Stored before the speed is set, so the call below already sees the new direction.
    dir_ = wrap_angle(dir);
    set_motion_component(Motion::S, spd);
}

void Instance::motion_add(double dir, double spd) {
    // Both sums are taken before either component is set, so the first call cannot affect the
    // second sum.
    double h = hs_ + lengthdir_x(spd, dir), v = vs_ + lengthdir_y(spd, dir);
    set_motion_component(Motion::H, h);
    set_motion_component(Motion::V, v);
}

void Instance::move_towards_point(double px, double py, double spd) {
    motion_set(point_direction(x, y, px, py), spd);
}

// Changes the motion but not the position, and does nothing while the next step is free. The
// copies h and v are altered while hs_ and vs_ keep the old motion for the probes and the final
// comparison.
void Instance::move_bounce_solid(bool precise) {
    double nx = x + hs_, ny = y + vs_;
    if (place_free(nx, ny)) return;
    double h = hs_, v = vs_;
    if (precise) {
        // The surface's normal: away from the directions, every 10 degrees, in which a step of the
        // motion's length (at least a pixel) is blocked. The motion is mirrored on it; a motion already
        // leaving the surface, or no surface found (blocked all round, or nowhere), turns straight back.
        const double reach = std::max(1.0, std::hypot(hs_, vs_));
        double sx = 0, sy = 0;
        for (int k = 0; k < 36; ++k) {
            // The sine is negated because y grows downward. The blocked directions add up to a
            // vector pointing into the obstacle, and the normal is its opposite: for a wall on the
            // right, ux is -1 and uy is 0.
            const double cx = dcos(k * 10.0), cy = -dsin(k * 10.0);
            if (!place_free(x + cx * reach, y + cy * reach)) {
                sx += cx;
                sy += cy;
            }
        }
        const double len = std::hypot(sx, sy);
        double ux = len > 1e-9 ? -sx / len : 0, uy = len > 1e-9 ? -sy / len : 0;
        // Rounding of the sampled directions is no slant: a wall along an axis mirrors one component exactly.
        if (std::abs(ux) < 1e-9) ux = 0;
        if (std::abs(uy) < 1e-9) uy = 0;
        // Negative when the motion heads into the surface. The mirroring below is meant for that
        // case alone.
        const double dot = h * ux + v * uy;
        if (len <= 1e-9 || dot >= 0) {
            h = -h;
            v = -v;
        } else if (ux == 0) {
            v = -v;
        } else if (uy == 0) {
            h = -h;
        } else {
            // Takes away twice the part of the motion that lies along the normal, which keeps the
            // speed. For motion (5, 0) and normal (-0.6, -0.8), dot is -3 and the result is (1.4,
            // -4.8), again of length 5.
            h -= 2 * dot * ux;
            v -= 2 * dot * uy;
        }
    } else {
        if (!place_free(nx, y)) h = -h;
        if (!place_free(x, ny)) v = -v;
        // Each axis is free on its own but the diagonal step is blocked, as when meeting an outer
        // corner head-on, so both components turn round.
        if (h == hs_ && v == vs_) {
            h = -h;
            v = -v;
        }
    }
    set_motion_component(Motion::H, h);
    set_motion_component(Motion::V, v);
}

}  // namespace eng
