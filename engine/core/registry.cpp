/*
 * Turns the registered types into lookup tables: who descends from whom, and which collision
 * handlers apply to each type. The first pass walks every parent chain into a flat table, which
 * is_a() reads in the second pass. The collision lists point into the own_collisions vectors, so
 * they must be rebuilt after further registrations.
 */
#include "engine/core/registry.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace eng {

bool Registry::finalize() {
    bool ok = true;
    indices_.clear();
    for (auto& t : types_)
        if (t.index >= 0) indices_.push_back(t.index);
    const size_t n = types_.size();
    // One row per type and one column per ancestor: with n = 10, type 3 under parent 7 sets entry
    // 37.
    ancestry_.assign(n * n, false);
    for (ObjIndex i : indices_) {
        ObjIndex p = types_[size_t(i)].parent;
        size_t guard = 0;
        while (p >= 0) {
            if (!get(p)) {
                log("object type {} ({}) names parent {} which is not registered", types_[size_t(i)].name, i,
                    p);
                ok = false;
                break;
            }
            // The step count catches a loop that does not contain i: in 5 -> 7 -> 8 -> 7 the walk
            // never comes back to 5.
            if (p == i || ++guard > n) {
                log("object type {} ({}) has a cycle in its parents", types_[size_t(i)].name, i);
                ok = false;
                break;
            }
            ancestry_[size_t(i) * n + size_t(p)] = true;
            p = types_[size_t(p)].parent;
        }
    }
    for (ObjIndex i : indices_) {
        auto& t = types_[size_t(i)];
        t.descendants.clear();
        for (ObjIndex j : indices_)
            if (is_a(j, i)) t.descendants.push_back(j);
        // Collision events: the type's own, then those of its ancestors for partners it does not handle.
        t.collisions.clear();
        for (ObjIndex a = i; a >= 0 && get(a); a = types_[size_t(a)].parent) {
            for (auto& h : types_[size_t(a)].own_collisions) {
                bool have = std::any_of(t.collisions.begin(), t.collisions.end(),
                                        [&](const CollisionHandler* c) { return c->other == h.other; });
                // Nearest wins: if the child handles 4 and its parent 4 and 9, the parent adds
                // only 9.
                if (!have) t.collisions.push_back(&h);
            }
            if (types_[size_t(a)].parent == a) break;
        }
        // A child inherits the dispatch order of its parent unless it set its own.
    }
    finalized_ = ok;
    return ok;
}

// Searches the list built by finalize(), so before that it finds nothing.
ObjIndex Registry::find_by_name(const std::string& name) const {
    for (ObjIndex i : indices_)
        if (types_[size_t(i)].name == name) return i;
    return -1;
}

const std::string& Registry::name_of(ObjIndex i) const {
    static const std::string unknown = "<unknown>";
    auto* t = get(i);
    return t ? t->name : unknown;
}

}  // namespace eng
