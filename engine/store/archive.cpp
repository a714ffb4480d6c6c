/*
 * Moves named fields through one of three modes: Save appends tagged binary to out_, Load reads
 * the same layout back from in_, and Dump appends JSON to json_. Each binary field starts with a
 * kind byte and a 32-bit hash of its name, which a load checks, so fields must be read in the
 * order they were written. The first failure sticks and makes later reads fail, so a caller may
 * run a whole field list and then ask failed(). Numbers keep the machine's byte order.
 */
#include "engine/store/archive.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {
// These values are part of the snapshot bytes, so renumbering one makes older snapshots fail to
// load. kEnd closes objects and lists alike.
enum Tag : uint8_t {
    kReal = 1,
    kInt = 2,
    kUint = 3,
    kBool = 4,
    kString = 5,
    kBegin = 6,
    kEnd = 7,
    kList = 8
};

// 32-bit FNV-1a; a null name hashes no bytes and yields the starting value, the same on save and
// load.
uint32_t name_hash(const char* name) {
    uint32_t h = 2166136261u;
    if (name)
        for (const char* p = name; *p; ++p) {
            h ^= uint8_t(*p);
            h *= 16777619u;
        }
    return h;
}

void json_escape(std::string& out, const std::string& s) {
    out += '"';
    // Unsigned, so bytes from 0x80 up, as in UTF-8 text, pass through instead of counting as
    // control characters.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    out += '"';
}
}  // namespace

// Passing one block's result as h for the next gives the same hash as both blocks in one run.
uint64_t fnv64(const uint8_t* data, size_t n, uint64_t h) {
    for (size_t i = 0; i < n; ++i) {
        h ^= data[i];
        h *= 1099511628211ull;
    }
    return h;
}

void Archive::fail(const std::string& why) {
    // Keeps the first reason, since what fails afterwards tends to follow from it.
    if (!failed_) {
        failed_ = true;
        error_ = why;
    }
}

void Archive::put(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    out_.insert(out_.end(), b, b + n);
}

bool Archive::get(void* p, size_t n) {
    if (failed_) return false;
    if (pos_ + n > in_size_) {
        fail("the data ends early");
        return false;
    }
    std::memcpy(p, in_ + pos_, n);
    pos_ += n;
    return true;
}

// A double takes 13 bytes in all: 1 for the kind, 4 for the hash and 8 for the value.
void Archive::tag(uint8_t kind, const char* name) {
    uint32_t h = name_hash(name);
    if (mode_ == Mode::Save) {
        put(&kind, 1);
        put(&h, 4);
    } else if (mode_ == Mode::Load) {
        uint8_t k = 0;
        uint32_t hh = 0;
        if (!get(&k, 1) || !get(&hh, 4)) return;
        if (k != kind || hh != h) fail(std::string("unexpected data at field ") + (name ? name : "(entry)"));
    }
}

// Writes the comma and key due before a value. The outermost value gets neither, so a dump needs
// one enclosing object or list.
void Archive::json_key(const char* name) {
    if (!json_count_.empty()) {
        if (json_count_.back()++ > 0) json_ += ',';
    }
    if (!json_is_list_.empty() && !json_is_list_.back() && name) {
        json_escape(json_, name);
        json_ += ':';
    } else if (!json_is_list_.empty() && !json_is_list_.back()) {
        json_ += "\"\":";
    }
}

void Archive::io(const char* name, double& v) {
    if (mode_ == Mode::Dump) {
        json_key(name);
        // JSON has no infinity or NaN, so those become null; 17 significant digits are enough to
        // read back the same double.
        if (std::isfinite(v)) {
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.17g", v);
            json_ += buf;
        } else {
            json_ += "null";
        }
        return;
    }
    tag(kReal, name);
    if (mode_ == Mode::Save)
        put(&v, 8);
    else if (!get(&v, 8))
        v = 0;
}

void Archive::io(const char* name, int64_t& v) {
    if (mode_ == Mode::Dump) {
        json_key(name);
        json_ += std::to_string(v);
        return;
    }
    tag(kInt, name);
    if (mode_ == Mode::Save)
        put(&v, 8);
    else if (!get(&v, 8))
        v = 0;
}

void Archive::io(const char* name, uint64_t& v) {
    if (mode_ == Mode::Dump) {
        json_key(name);
        json_ += std::to_string(v);
        return;
    }
    tag(kUint, name);
    if (mode_ == Mode::Save)
        put(&v, 8);
    else if (!get(&v, 8))
        v = 0;
}

void Archive::io(const char* name, bool& v) {
    if (mode_ == Mode::Dump) {
        json_key(name);
        json_ += v ? "true" : "false";
        return;
    }
    tag(kBool, name);
    uint8_t b = v ? 1 : 0;
    if (mode_ == Mode::Save) {
        put(&b, 1);
    } else {
        if (!get(&b, 1)) b = 0;
        v = b != 0;
    }
}

void Archive::io(const char* name, std::string& v) {
    if (mode_ == Mode::Dump) {
        json_key(name);
        json_escape(json_, v);
        return;
    }
    tag(kString, name);
    uint32_t n = uint32_t(v.size());
    if (mode_ == Mode::Save) {
        put(&n, 4);
        put(v.data(), v.size());
        return;
    }
    if (!get(&n, 4)) {
        v.clear();
        return;
    }
    // Compared before assign, so a damaged length does not read past the buffer; pos_ never
    // exceeds in_size_, so the subtraction does not wrap.
    if (n > in_size_ - pos_) {
        fail("a text runs past the end of the data");
        v.clear();
        return;
    }
    v.assign(reinterpret_cast<const char*>(in_ + pos_), n);
    pos_ += n;
}

void Archive::begin(const char* name) {
    if (mode_ == Mode::Dump) {
        json_key(name);
        json_ += '{';
        json_count_.push_back(0);
        json_is_list_.push_back(false);
        return;
    }
    tag(kBegin, name);
}

void Archive::end() {
    if (mode_ == Mode::Dump) {
        json_ += '}';
        json_count_.pop_back();
        json_is_list_.pop_back();
        return;
    }
    // A load that lists fewer fields than were saved meets a leftover field here and fails.
    tag(kEnd, nullptr);
}

size_t Archive::begin_list(const char* name, size_t n) {
    if (mode_ == Mode::Dump) {
        json_key(name);
        json_ += '[';
        json_count_.push_back(0);
        json_is_list_.push_back(true);
        return n;
    }
    tag(kList, name);
    uint64_t v = n;
    if (mode_ == Mode::Save) {
        put(&v, 8);
        return n;
    }
    if (!get(&v, 8)) return 0;
    if (v > in_size_) {  // every entry takes at least a byte
        fail("a list claims more entries than the data holds");
        return 0;
    }
    return size_t(v);
}

void Archive::end_list() {
    if (mode_ == Mode::Dump) {
        json_ += ']';
        json_count_.pop_back();
        json_is_list_.pop_back();
        return;
    }
    tag(kEnd, nullptr);
}

}  // namespace eng
