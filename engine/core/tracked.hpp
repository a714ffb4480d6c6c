// Built-in fields whose writes the engine must notice (position, sprite, mask, scale, angle: everything
// that moves an instance's collision box). They read and write like plain numbers; a write tells the owner
// so the spatial index stays exact without scanning every instance.
//
// They cannot be copied into `auto` variables: write `double px = other.x;`.
#pragma once
#include <fmt/format.h>

#include <ostream>

namespace eng {

class Instance;
void instance_touch(Instance* owner);  // everything that shapes the box changed (defined with Instance)
void instance_touch(Instance* owner, const void* field);  // one tracked field of the owner changed

template <class T>
class Tracked {
public:
    Tracked(Instance* owner, T v) : v_(v), owner_(owner) {}
    Tracked(const Tracked&) = delete;

    operator T() const { return v_; }
    T get() const { return v_; }

    Tracked& operator=(T n) {
        if (n != v_) {
            v_ = n;
            instance_touch(owner_, this);
        }
        return *this;
    }
    Tracked& operator=(const Tracked& o) { return *this = o.v_; }
    Tracked& operator+=(T d) { return *this = T(v_ + d); }
    Tracked& operator-=(T d) { return *this = T(v_ - d); }
    Tracked& operator*=(T d) { return *this = T(v_ * d); }
    Tracked& operator/=(T d) { return *this = T(v_ / d); }
    Tracked& operator++() { return *this = T(v_ + 1); }
    Tracked& operator--() { return *this = T(v_ - 1); }
    T operator++(int) {
        T old = v_;
        *this = T(v_ + 1);
        return old;
    }
    T operator--(int) {
        T old = v_;
        *this = T(v_ - 1);
        return old;
    }
    T operator-() const { return -v_; }

    // Restores a value without notifying (used by the snapshot loader before the index exists).
    void raw_set(T n) { v_ = n; }

private:
    T v_;
    Instance* owner_;
};

template <class T>
std::ostream& operator<<(std::ostream& os, const Tracked<T>& t) {
    return os << t.get();
}

}  // namespace eng

template <class T>
struct fmt::formatter<eng::Tracked<T>> : fmt::formatter<T> {
    template <class Ctx>
    auto format(const eng::Tracked<T>& t, Ctx& ctx) const {
        return fmt::formatter<T>::format(t.get(), ctx);
    }
};
