// Collision queries. A target `obj` is an object type (descendants included), an instance id, or `all`.
// Boxes come from the sprite bank's collision boxes scaled by the instance's image scale; a sprite marked
// precise is tested by its painted shape where the query asks for precise tests (and always in
// instance-to-instance overlaps).
#pragma once
#include <vector>

#include "engine/core/instance.hpp"

namespace eng {

// Does instance `i` count as a target?
bool matches(const Instance& i, double obj);
// Point inside the instance's shape (its box, or its painted shape when `precise` and the sprite is precise).
bool point_in_shape(const Instance& i, double px, double py, bool precise);
// Do a (placed at ax, ay) and b overlap?
bool shapes_overlap(const Instance& a, double ax, double ay, const Instance& b);
// Every live instance matching obj that a's mask at (x, y) overlaps, except a itself, in creation order.
void collect_overlaps(const Instance& a, double x, double y, double obj, std::vector<Instance*>& out);

Instance* instance_position(double x, double y, double obj);
Instance* collision_point(double x, double y, double obj, bool precise, const Instance* notme);
Instance* collision_rectangle(double x1, double y1, double x2, double y2, double obj, bool precise,
                              const Instance* notme);
Instance* collision_circle(double cx, double cy, double r, double obj, bool precise, const Instance* notme);
Instance* collision_line(double x1, double y1, double x2, double y2, double obj, bool precise,
                         const Instance* notme);
// Every instance the segment meets; `ordered` sorts them by distance from (x1, y1), else creation order.
std::vector<Instance*> collision_line_list(double x1, double y1, double x2, double y2, double obj,
                                           bool precise, const Instance* notme, bool ordered);
std::vector<Instance*> collision_rectangle_list(double x1, double y1, double x2, double y2, double obj,
                                                bool precise, const Instance* notme);
std::vector<Instance*> collision_circle_list(double cx, double cy, double r, double obj, bool precise,
                                             const Instance* notme);

// Gap between two boxes: 0 when they touch or overlap.
double box_gap(const BBox& a, const BBox& b);

}  // namespace eng
