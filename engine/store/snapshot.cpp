// The run snapshot: the whole running game in one versioned, checksummed file.
//
// File layout: "TWRSNAP\0", u32 format version, u64 build signature, u64 payload size, u64 payload FNV-1a,
// payload. The build signature covers the object table (indices and names) and each type's saved field list
// (kinds and names in order, as a fresh instance of the type lists them), so a snapshot of a build whose
// types save other fields is refused at the header instead of half-way through the payload. The payload is an
// Archive of: the frame, the room and its size, view 0, the id counter, the random generator, the game's
// globals, every extra engine state that registered an archive hook, and every live instance (object index,
// id, built-in fields, alarms, then the type's own fields) in creation order. Surfaces are not part of it:
// they come back as lost and their owners make them again.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/random/random.hpp"
#include "engine/store/archive.hpp"
#include "engine/store/files.hpp"

namespace eng {

namespace {
constexpr char kMagic[8] = {'T', 'W', 'R', 'S', 'N', 'A', 'P', 0};
constexpr uint32_t kVersion = 1;
constexpr size_t kHeader = 8 + 4 + 8 + 8 + 8;
constexpr double kMaxSnapshotId = 9007199254740992.0;  // 2^53: every id below it is exact in a double

void builtins(Archive& a, Instance& i) {
    double x = i.x, y = i.y, h = i.motion_h(), v = i.motion_v(), s = i.motion_s(), d = i.motion_d();
    int spr = i.sprite_index, msk = i.mask_index;
    double xs = i.image_xscale, ys = i.image_yscale, ang = i.image_angle;
    a("x", x)("y", y);
    if (a.dumping()) {
        a("depth", i.depth)("visible", i.visible)("sprite_index", spr)("image_index", i.image_index);
        return;
    }
    a("xprevious", i.xprevious)("yprevious", i.yprevious)("xstart", i.xstart)("ystart", i.ystart);
    a("hspeed", h)("vspeed", v)("speed", s)("direction", d);
    a("friction", i.friction)("gravity", i.gravity)("gravity_direction", i.gravity_direction);
    a("sprite_index", spr)("image_index", i.image_index)("image_speed", i.image_speed);
    a("image_xscale", xs)("image_yscale", ys)("image_angle", ang);
    a("image_blend", i.image_blend)("image_alpha", i.image_alpha)("mask_index", msk);
    a("depth", i.depth)("visible", i.visible)("solid", i.solid)("persistent", i.persistent);
    std::array<double, kAlarmCount> alarm = i.alarm.values();
    a("alarm", alarm);
    if (a.loading())
        for (size_t k = 0; k < alarm.size(); ++k) i.alarm[k] = alarm[k];
    if (a.loading()) {
        i.x.raw_set(x);
        i.y.raw_set(y);
        i.set_motion_raw(h, v, s, d);
        i.sprite_index.raw_set(spr);
        i.mask_index.raw_set(msk);
        i.image_xscale.raw_set(xs);
        i.image_yscale.raw_set(ys);
        i.image_angle.raw_set(ang);
    }
}
// Folds the kinds and name hashes of a saved archive's fields into h, leaving out what lies inside lists
// (how many entries a list holds is data, not layout). Layout of the saver's bytes: u8 kind, u32 name hash,
// then the value (8 bytes for numbers and list sizes, 1 for a flag, u32 length and the bytes for a text).
uint64_t fold_layout(const std::vector<uint8_t>& b, uint64_t h) {
    std::vector<uint8_t> open;  // kinds of the open levels
    size_t p = 0;
    while (p + 5 <= b.size()) {
        const uint8_t kind = b[p];
        uint32_t name = 0;
        std::memcpy(&name, b.data() + p + 1, 4);
        p += 5;
        const bool in_list = std::find(open.begin(), open.end(), uint8_t(8)) != open.end();
        if (!in_list) {
            uint8_t t[5] = {kind};
            std::memcpy(t + 1, &name, 4);
            h = fnv64(t, 5, h);
        }
        switch (kind) {
            case 1:  // real
            case 2:  // int
            case 3:  // unsigned
                p += 8;
                break;
            case 4:  // flag
                p += 1;
                break;
            case 5: {  // text
                uint32_t n = 0;
                if (p + 4 <= b.size()) std::memcpy(&n, b.data() + p, 4);
                p += 4 + size_t(n);
                break;
            }
            case 6:  // begin
                open.push_back(kind);
                break;
            case 7:  // end
                if (!open.empty()) open.pop_back();
                break;
            case 8:  // list
                p += 8;
                open.push_back(kind);
                break;
            default:
                return h;
        }
    }
    return h;
}
}  // namespace

class SnapshotIO {
public:
    static void write(const World& cw, Archive& a, bool with_id_counter = true) {
        World& w = const_cast<World&>(cw);
        a.begin(nullptr);
        uint64_t frames = w.frames_;
        a("frame", frames);
        int room = w.room_;
        if (a.dumping()) {
            std::string name = w.room_name(room);
            a("room", name);
        } else {
            a("room", room);
        }
        a("room_width", w.room_width)("room_height", w.room_height);
        a.begin("view");
        a("x", w.view.x)("y", w.view.y)("w", w.view.w)("h", w.view.h)("enabled", w.view.enabled);
        a.end();
        if (!a.dumping()) {
            // The id counter only ever grows within a process, so it is left out of the state checksum.
            double next_id = with_id_counter ? w.next_id_ : 0;
            a("next_id", next_id);
            auto st = rng().state();
            a("rng_state", st.s)("rng_seed", st.seed);
        }
        a.begin("globals");
        if (w.hooks.globals) w.hooks.globals(a);
        a.end();
        for (auto& [name, fn] : w.archive_hooks_) {
            a.begin(name.c_str());
            fn(a);
            a.end();
        }
        std::vector<Instance*> live;
        for (Instance* i : w.all_)
            if (i->alive_) live.push_back(i);
        a.begin_list("instances", live.size());
        for (Instance* i : live) {
            a.begin(nullptr);
            if (a.dumping()) {
                std::string name = w.reg_.name_of(i->object_index);
                a("object", name);
            } else {
                a("object", i->object_index);
            }
            a("id", i->id);
            builtins(a, *i);
            i->fields(a);
            a.end();
        }
        a.end_list();
        a.end();
    }

    static uint64_t signature(const World& w) {
        uint64_t h = w.signature();
        for (ObjIndex obj : w.reg_.indices()) {
            const ObjectType* t = w.reg_.get(obj);
            if (!t || !t->factory) continue;
            std::unique_ptr<Instance> fresh = t->factory();
            Archive a = Archive::saver();
            builtins(a, *fresh);
            fresh->fields(a);
            const uint64_t index = uint64_t(obj);
            h = fnv64(reinterpret_cast<const uint8_t*>(&index), sizeof index, h);
            h = fold_layout(a.bytes(), h);
        }
        return h;
    }

    static bool read(World& w, Archive& a) {
        a.begin(nullptr);
        uint64_t frames = 0;
        a("frame", frames);
        int room = -1;
        a("room", room);
        if (!a.failed() && !w.room_def(room)) a.fail("the snapshot names a room this build does not have");
        a("room_width", w.room_width)("room_height", w.room_height);
        a.begin("view");
        a("x", w.view.x)("y", w.view.y)("w", w.view.w)("h", w.view.h)("enabled", w.view.enabled);
        a.end();
        double next_id = 0;
        a("next_id", next_id);
        if (!a.failed() && !(next_id >= 0 && next_id <= kMaxSnapshotId))
            a.fail("the snapshot's id counter is out of range");
        Random::State st;
        a("rng_state", st.s)("rng_seed", st.seed);
        a.begin("globals");
        if (w.hooks.globals) w.hooks.globals(a);
        a.end();
        for (auto& [name, fn] : w.archive_hooks_) {
            a.begin(name.c_str());
            fn(a);
            a.end();
        }
        size_t n = a.begin_list("instances", 0);
        for (size_t k = 0; k < n && !a.failed(); ++k) {
            a.begin(nullptr);
            int obj = -1;
            double id = 0;
            a("object", obj)("id", id);
            if (a.failed()) break;
            const ObjectType* t = w.reg_.get(obj);
            if (!t || !t->factory) {
                a.fail("the snapshot holds an object type this build does not have: " + std::to_string(obj));
                break;
            }
            // Ids are whole numbers the world hands out; one from a damaged file could be anything a double
            // holds.
            if (!(id >= kFirstInstanceId && id <= kMaxSnapshotId && id == std::floor(id)) ||
                w.by_id_.count(id)) {
                a.fail("the snapshot holds a bad or repeated instance id");
                break;
            }
            Instance* i = w.adopt(t->factory(), obj, 0, 0, id);
            builtins(a, *i);
            i->fields(a);
            i->bbox_stale_ = true;
            a.end();
        }
        a.end_list();
        a.end();
        if (a.failed()) return false;
        if (!a.at_end()) {
            a.fail("the snapshot has data after its end");
            return false;
        }
        w.frames_ = frames;
        w.room_ = room;
        if (next_id > w.next_id_) w.next_id_ = next_id;
        rng().set_state(st);
        return true;
    }
};

std::vector<uint8_t> World::snapshot() const {
    Archive a = Archive::saver();
    SnapshotIO::write(*this, a);
    std::vector<uint8_t> out(kHeader);
    std::memcpy(out.data(), kMagic, 8);
    uint32_t ver = kVersion;
    uint64_t sig = SnapshotIO::signature(*this), size = a.bytes().size(),
             sum = fnv64(a.bytes().data(), a.bytes().size());
    std::memcpy(out.data() + 8, &ver, 4);
    std::memcpy(out.data() + 12, &sig, 8);
    std::memcpy(out.data() + 20, &size, 8);
    std::memcpy(out.data() + 28, &sum, 8);
    out.insert(out.end(), a.bytes().begin(), a.bytes().end());
    return out;
}

bool World::restore(const std::vector<uint8_t>& bytes, std::string* why) {
    auto refuse = [&](const std::string& r) {
        if (why) *why = r;
        log("snapshot refused: {}", r);
        return false;
    };
    if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, 8) != 0)
        return refuse("it is not a snapshot file");
    uint32_t ver;
    uint64_t sig, size, sum;
    std::memcpy(&ver, bytes.data() + 8, 4);
    std::memcpy(&sig, bytes.data() + 12, 8);
    std::memcpy(&size, bytes.data() + 20, 8);
    std::memcpy(&sum, bytes.data() + 28, 8);
    if (ver != kVersion) return refuse("it was written by another version of the game");
    if (sig != SnapshotIO::signature(*this))
        return refuse("it was written by a build with other object types or fields");
    if (size != bytes.size() - kHeader) return refuse("it is truncated or has extra data");
    if (fnv64(bytes.data() + kHeader, size_t(size)) != sum) return refuse("its checksum does not match");

    // Keep the present state so that a snapshot that fails half-way never leaves half a game.
    std::vector<uint8_t> backup = snapshot();
    pending_ = kNone;
    remove_all(false);
    layers_.clear();
    spatial_.reset(room_width, room_height);
    Archive a = Archive::loader(bytes.data() + kHeader, size_t(size));
    if (SnapshotIO::read(*this, a)) {
        spatial_.reset(room_width, room_height);
        for (Instance* i : all_) instance_touch(i);  // the reset emptied the dirty list: queued once each
        return true;
    }
    std::string reason = a.error();
    remove_all(false);
    layers_.clear();
    Archive b = Archive::loader(backup.data() + kHeader, backup.size() - kHeader);
    SnapshotIO::read(*this, b);
    spatial_.reset(room_width, room_height);
    for (Instance* i : all_) instance_touch(i);
    return refuse(reason);
}

bool World::save_snapshot(const std::string& path, std::string* why) const {
    auto bytes = snapshot();
    if (!write_file_atomic(path, bytes.data(), bytes.size())) {
        if (why) *why = "cannot write " + path;
        log("snapshot: cannot write {}", path);
        return false;
    }
    return true;
}

bool World::load_snapshot(const std::string& path, std::string* why) {
    std::vector<uint8_t> bytes;
    if (!read_file(path, bytes)) {
        if (why) *why = "cannot read " + path;
        log("snapshot: cannot read {}", path);
        return false;
    }
    return restore(bytes, why);
}

uint64_t World::checksum() const {
    Archive a = Archive::saver();
    SnapshotIO::write(*this, a, false);
    return fnv64(a.bytes().data(), a.bytes().size());
}

void World::dump_json(std::string& out) const {
    Archive a = Archive::dumper();
    SnapshotIO::write(*this, a);
    out = a.json();
}

}  // namespace eng
