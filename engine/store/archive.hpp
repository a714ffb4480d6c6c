// One field list per type serves three purposes: the run snapshot (save and load, binary) and the state
// dump (JSON). A type lists its fields once in `fields(Archive&)`:
//
//     void fields(eng::Archive& a) override {
//         parent_Pickup::fields(a);
//         a("Valor", Valor)("Magnet", Magnet);
//     }
//
// Supported: arithmetic types and enums, std::string, Tracked fields, std::vector, std::array, std::map,
// std::optional, std::pair, and any struct with a `void fields(eng::Archive&)` member.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/tracked.hpp"

namespace eng {

// Holds the state of one pass in one mode: out_ grows in Save, in_ and pos_ serve Load, json_
// grows in Dump. A type's field list must make the same calls in the same order when saving and
// loading.
class Archive {
public:
    enum class Mode { Save, Load, Dump };

    static Archive saver() { return Archive(Mode::Save); }
    // Borrows the data without copying it; the buffer must outlive the loader.
    static Archive loader(const uint8_t* data, size_t size) {
        Archive a(Mode::Load);
        a.in_ = data;
        a.in_size_ = size;
        return a;
    }
    static Archive dumper() { return Archive(Mode::Dump); }

    Mode mode() const { return mode_; }
    bool loading() const { return mode_ == Mode::Load; }
    bool saving() const { return mode_ == Mode::Save; }
    bool dumping() const { return mode_ == Mode::Dump; }

    template <class T>
    Archive& operator()(const char* name, T& v);

    // Primitives.
    void io(const char* name, double& v);
    void io(const char* name, int64_t& v);
    void io(const char* name, uint64_t& v);
    void io(const char* name, bool& v);
    void io(const char* name, std::string& v);

    // Structure: an object with named fields, or a list of unnamed entries whose size is stored.
    void begin(const char* name);
    void end();
    // Saving/dumping: writes n and answers it. Loading: answers the stored size (0 on failure).
    size_t begin_list(const char* name, size_t n);
    void end_list();

    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    void fail(const std::string& why);
    // Meaningful for a load only: true once every input byte is used. Savers and dumpers do not
    // move pos_, so they answer true.
    bool at_end() const { return pos_ == in_size_; }

    const std::vector<uint8_t>& bytes() const { return out_; }
    std::vector<uint8_t>& bytes() { return out_; }
    const std::string& json() const { return json_; }

private:
    explicit Archive(Mode m) : mode_(m) {}
    void put(const void* p, size_t n);
    bool get(void* p, size_t n);
    void tag(uint8_t kind, const char* name);
    void json_key(const char* name);

    Mode mode_;
    std::vector<uint8_t> out_;
    const uint8_t* in_ = nullptr;
    size_t in_size_ = 0, pos_ = 0;
    bool failed_ = false;
    std::string error_;
    std::string json_;
    std::vector<int> json_count_;  // entries written per open level
    // Pushed and popped together with json_count_; entries of a list get no key.
    std::vector<bool> json_is_list_;
};

// ---- value dispatch ----

template <class T, class = void>
struct has_fields : std::false_type {};
// Matches types whose fields(Archive&) can be called on an lvalue; archive_value wraps that call
// in begin and end.
template <class T>
struct has_fields<T, std::void_t<decltype(std::declval<T&>().fields(std::declval<Archive&>()))>>
    : std::true_type {};

// Declared early for the container overloads. Those defined further down are still found at
// instantiation, through Archive's namespace, so containers nest in either order.
template <class T>
void archive_value(Archive& a, const char* name, T& v);

// Works on a copy; only a load puts it back, through raw_set, so saving and dumping do not set the
// field.
template <class T>
void archive_value(Archive& a, const char* name, Tracked<T>& v) {
    T tmp = v.get();
    archive_value(a, name, tmp);
    if (a.loading()) v.raw_set(tmp);
}

template <class T>
void archive_value(Archive& a, const char* name, std::vector<T>& v) {
    size_t n = a.begin_list(name, v.size());
    if (a.loading()) {
        v.clear();
        // One byte in the data may stand for a much larger element in memory, so the count is
        // capped at 67108864 before resize.
        if (n > (1u << 26)) {
            a.fail("a list is too long");
            n = 0;
        }
        v.resize(n);
    }
    for (size_t i = 0; i < n && !a.failed(); ++i) archive_value(a, nullptr, v[i]);
    a.end_list();
}

// The elements are packed bits and cannot bind to bool&, so each passes through a local.
inline void archive_value(Archive& a, const char* name, std::vector<bool>& v) {
    size_t n = a.begin_list(name, v.size());
    if (a.loading()) v.assign(n > (1u << 26) ? 0 : n, false);
    for (size_t i = 0; i < v.size() && !a.failed(); ++i) {
        bool b = v[i];
        a.io(nullptr, b);
        v[i] = b;
    }
    a.end_list();
}

template <class T, size_t N>
void archive_value(Archive& a, const char* name, std::array<T, N>& v) {
    size_t n = a.begin_list(name, N);
    // A fixed array cannot take another size: a snapshot with 3 entries for an array of 4 fails
    // here, and the loop then leaves the elements as they were.
    if (a.loading() && n != N) a.fail(std::string("array size differs for ") + (name ? name : "?"));
    for (size_t i = 0; i < N && !a.failed(); ++i) archive_value(a, nullptr, v[i]);
    a.end_list();
}

template <class T, size_t N>
void archive_value(Archive& a, const char* name, T (&v)[N]) {
    size_t n = a.begin_list(name, N);
    if (a.loading() && n != N) a.fail(std::string("array size differs for ") + (name ? name : "?"));
    for (size_t i = 0; i < N && !a.failed(); ++i) archive_value(a, nullptr, v[i]);
    a.end_list();
}

template <class A, class B>
void archive_value(Archive& a, const char* name, std::pair<A, B>& v) {
    a.begin(name);
    archive_value(a, "first", v.first);
    archive_value(a, "second", v.second);
    a.end();
}

// Stored as a list of pairs in key order, so the order of insertion does not show in the bytes.
template <class K, class V>
void archive_value(Archive& a, const char* name, std::map<K, V>& m) {
    size_t n = a.begin_list(name, m.size());
    if (a.loading()) {
        m.clear();
        for (size_t i = 0; i < n && !a.failed(); ++i) {
            std::pair<K, V> kv;
            archive_value(a, nullptr, kv);
            m.emplace(std::move(kv));
        }
    } else {
        for (auto& kv : m) {
            // The map's key is const and io takes a plain reference, so each entry is copied
            // first.
            std::pair<K, V> tmp = kv;
            archive_value(a, nullptr, tmp);
        }
    }
    a.end_list();
}

// The flag comes first, so a load knows whether a value follows; a failed read of it gives false
// and empties the optional.
template <class T>
void archive_value(Archive& a, const char* name, std::optional<T>& v) {
    bool has = v.has_value();
    a.begin(name);
    a.io("has", has);
    if (a.loading()) {
        if (has) {
            v.emplace();
            archive_value(a, "value", *v);
        } else {
            v.reset();
        }
    } else if (has) {
        archive_value(a, "value", *v);
    }
    a.end();
}

// Picks the stored form by type. Enums and integers other than 64-bit unsigned ones travel as
// int64_t, and floats as double, so widening a field from int32_t to int64_t keeps old snapshots
// readable, while changing it to uint64_t changes the kind byte and fails the load.
template <class T>
void archive_value(Archive& a, const char* name, T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        a.io(name, v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        a.io(name, v);
    } else if constexpr (std::is_floating_point_v<T>) {
        double d = double(v);
        a.io(name, d);
        v = T(d);
    } else if constexpr (std::is_enum_v<T>) {
        int64_t i = int64_t(v);
        a.io(name, i);
        v = T(i);
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 8) {
        a.io(name, v);
    } else if constexpr (std::is_integral_v<T>) {
        int64_t i = int64_t(v);
        a.io(name, i);
        v = T(i);
    } else if constexpr (has_fields<T>::value) {
        a.begin(name);
        v.fields(a);
        a.end();
    } else {
        // The condition depends on T, so the assertion fires only when an unsupported type reaches
        // this branch.
        static_assert(sizeof(T) == 0, "this type cannot be archived: give it a fields(Archive&) member");
    }
}

template <class T>
Archive& Archive::operator()(const char* name, T& v) {
    // After a failure the rest of a chained list is skipped and those fields keep their values.
    if (!failed_) archive_value(*this, name, v);
    return *this;
}

// A 64-bit FNV-1a hash (checksums, signatures).
uint64_t fnv64(const uint8_t* data, size_t n, uint64_t h = 1469598103934665603ull);

}  // namespace eng
