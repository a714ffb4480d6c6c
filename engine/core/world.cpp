/*
 * Runs a room-based game world: it adopts instances, hands them events, moves and collides them,
 * draws them and reclaims the dead. One call of frame() takes the instances through a fixed series
 * of passes, and start() must have entered a room before the first one. A room change asked for by
 * an event is only noted in pending_; the passes stop once they see it, and do_room_change()
 * carries it out near the end of the frame. Destroying an instance merely marks it dead, and
 * reap() drops it from the lists between passes, so loops by index survive events that create and
 * destroy.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/collide/collide.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/mathx.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/gfx/tiles.hpp"
#include "engine/input/input.hpp"
#include "engine/random/random.hpp"
#include "engine/services/dialog.hpp"

namespace eng {

namespace {
// Set by the first World built and cleared by that world's destructor, unless set_current_world()
// has changed it meanwhile.
World* g_world = nullptr;
// Bounds the loop in do_room_change(), so rooms whose events keep sending the player on cannot
// hang a frame.
constexpr int kMaxChainedRoomChanges = 16;
}  // namespace

// Valid only while there is a current world; current_world() is the form that can answer null.
World& world() {
    return *g_world;
}
World* current_world() {
    return g_world;
}
void set_current_world(World* w) {
    g_world = w;
}

// ---- Instance pieces that need the world ----

void instance_touch(Instance* o) {
    if (!o) return;
    o->bbox_stale_ = true;
    // An instance already flagged dirty_ is not reported a second time.
    if (o->alive_ && !o->dirty_) o->world_->spatial().mark_dirty(o);  // a live instance has its world
}

void instance_touch(Instance* o, const void* field) {
    if (!o) return;
    // A move keeps the box's shape; only the sprite, mask, scale and angle change it.
    if (field == &o->x || field == &o->y) {
        // Only the position is out of date, so bbox() can shift the cached shape_ instead of
        // working out scale and rotation again.
        o->box_moved_ = true;
    } else if (field == &o->friction || field == &o->gravity) {  // the motion pass must visit it
        // Neither field affects the box, so the spatial index is not told.
        o->arm_motion();
        return;
    } else if (field == &o->solid) {  // the box stays; the index notes a solid instance waiting
        // Reported even when dirty_ is already set, unlike a move or a change of shape.
        if (o->alive_) o->world_->spatial().mark_dirty(o);
        return;
    } else {
        o->bbox_stale_ = true;
    }
    if (o->alive_ && !o->dirty_) o->world_->spatial().mark_dirty(o);  // a live instance has its world
}

// Without a world there is no registry to ask about parents, so only the exact type matches.
bool Instance::is(ObjIndex type) const {
    if (type == object_index) return true;
    return world_ && world_->registry().is_a(object_index, type);
}

Motion::operator double() const {
    switch (k_) {
        case H:
            return o_->hs_;
        case V:
            return o_->vs_;
        case S:
            return o_->spd_;
        default:
            return o_->dir_;
    }
}

// Goes through the instance because the four parts depend on each other: writing one recomputes
// the rest.
Motion& Motion::operator=(double v) {
    o_->set_motion_component(k_, v);
    return *this;
}

// Puts the instance on the list run_motion() walks. It does nothing before the instance has a
// world, which is why adopt() calls it again.
void Instance::arm_motion() {
    if (motion_listed_ || !world_) return;
    motion_listed_ = true;
    auto& list = world_->moving_;
    // The list is meant to be in ascending id order. Adding 7 after 5 and 9 only raises the flag,
    // and run_motion() sorts once before its next walk.
    if (!list.empty() && list.back()->id > id) world_->moving_unsorted_ = true;
    list.push_back(this);
}

void Instance::set_motion_component(Motion::Kind k, double v) {
    // Armed whatever the value is; run_motion() drops the instance again if it turns out to have
    // no motion.
    arm_motion();
    switch (k) {
        case Motion::H:
        case Motion::V:
            (k == Motion::H ? hs_ : vs_) = v;
            spd_ = std::hypot(hs_, vs_);
            // The direction is kept when both components reach zero. With hs_ 3 and vs_ 0, setting
            // hs_ to 0 leaves direction 0, so a later speed of 3 heads the same way again.
            if (hs_ != 0 || vs_ != 0) dir_ = point_direction(0, 0, hs_, vs_);
            break;
        case Motion::S:
            // A negative speed is stored as it is and moves the instance backwards: -4 at
            // direction 0 gives hs_ -4. Speeds derived from the components are never negative,
            // since they come from hypot.
            spd_ = v;
            hs_ = lengthdir_x(spd_, dir_);
            vs_ = lengthdir_y(spd_, dir_);
            break;
        case Motion::D:
            // Remembered even at speed zero, where both components stay 0, so the speed can be set
            // afterwards.
            dir_ = wrap_angle(v);
            hs_ = lengthdir_x(spd_, dir_);
            vs_ = lengthdir_y(spd_, dir_);
            break;
    }
}

int Instance::image_number() const {
    return sprite_get_number(sprite_index);
}
double Instance::sprite_width() const {
    // A mirrored instance still has a positive width: a 32 pixel sprite at xscale -2 gives 64.
    return sprite_get_width(sprite_index) * std::fabs(double(image_xscale));
}
double Instance::sprite_height() const {
    return sprite_get_height(sprite_index) * std::fabs(double(image_yscale));
}
double Instance::sprite_xoffset() const {
    // The origin as the bank holds it, without the instance's scale, or 0 when there is no such
    // sprite.
    auto* s = sprites().get(sprite_index);
    return s ? s->xorig : 0;
}
double Instance::sprite_yoffset() const {
    auto* s = sprites().get(sprite_index);
    return s ? s->yorig : 0;
}

// Works lazily: writes only raise flags, and the box is computed when someone reads it. The
// returned reference is to the cached box, which the next read after a move overwrites.
const BBox& Instance::bbox() const {
    if (bbox_stale_ || box_moved_) {
        // A moved instance also picks up a change of its sprite in the bank.
        if (bbox_stale_ || shape_generation_ != SpriteBank::generation()) refresh_shape();
        if (shape_sprite_) {
            // shape_ is measured from the instance's origin, so placing it takes one addition per
            // edge.
            const double px = x, py = y;
            bbox_ =
                BBox{px + shape_.left, py + shape_.top, px + shape_.right, py + shape_.bottom, shape_.valid};
        } else {
            bbox_ = BBox{};
        }
        box_moved_ = false;
    }
    return bbox_;
}

// Answers where the box would be at another position without moving the instance or touching the
// placed box.
BBox Instance::bbox_at(double nx, double ny) const {
    // The shape as bbox() would leave it; the placed box itself waits for the next bbox().
    if (bbox_stale_ || (box_moved_ && shape_generation_ != SpriteBank::generation())) refresh_shape();
    if (!shape_sprite_) return BBox{};
    return BBox{nx + shape_.left, ny + shape_.top, nx + shape_.right, ny + shape_.bottom, shape_.valid};
}

// Rebuilds the box relative to the origin from sprite or mask, scale and angle. It is const
// because it changes cached values only.
void Instance::refresh_shape() const {
    bbox_stale_ = false;
    // The placed box no longer matches the shape, so bbox() must place it anew, also when the
    // refresh came from bbox_at().
    box_moved_ = true;
    shape_generation_ = SpriteBank::generation();
    // A mask, when set, replaces the drawn sprite for collisions.
    int m = mask_index >= 0 ? int(mask_index) : int(sprite_index);
    const SpriteInfo* s = sprites().get(m);
    shape_sprite_ = s != nullptr;
    shape_ = BBox{};
    if (!s) return;
    double xs = image_xscale, ys = image_yscale;
    // The right and bottom edges name the last pixel inside, hence the + 1. With left 0, right 15,
    // origin 8 and scale 1 this gives -8 to 8, a width of 16.
    double l = (s->bbox_left - s->xorig) * xs, r = (s->bbox_right + 1 - s->xorig) * xs;
    double t = (s->bbox_top - s->yorig) * ys, bt = (s->bbox_bottom + 1 - s->yorig) * ys;
    // A negative scale turns the edges round: the same sprite at scale -2 gives l 16 and r -16,
    // which the swap puts back in order.
    if (l > r) std::swap(l, r);
    if (t > bt) std::swap(t, bt);
    double ang = image_angle;
    if (ang != 0) {
        double c = dcos(ang), sn = dsin(ang);
        double xsx[4] = {l, r, r, l}, ysy[4] = {t, t, bt, bt};
        // The result stays axis-aligned: it is the smallest upright box around the four turned
        // corners. A box of -8..8 by -4..4 at 90 degrees becomes -4..4 by -8..8, and at angles
        // between it grows beyond the sprite's own area.
        double minx = 1e300, maxx = -1e300, miny = 1e300, maxy = -1e300;
        for (int k = 0; k < 4; ++k) {
            // rotation counter-clockwise on screen (y down)
            double rx = xsx[k] * c + ysy[k] * sn;
            double ry = -xsx[k] * sn + ysy[k] * c;
            minx = std::min(minx, rx);
            maxx = std::max(maxx, rx);
            miny = std::min(miny, ry);
            maxy = std::max(maxy, ry);
        }
        l = minx;
        r = maxx;
        t = miny;
        bt = maxy;
    }
    // A box without area, as with a scale of 0, is marked invalid.
    shape_ = BBox{l, t, r, bt, r > l && bt > t};
}

// ---- World ----

World::World(Registry& reg) : reg_(reg) {
    // The type tables below take their size from the registry, so it has to be complete first.
    if (!reg_.finalized()) reg_.finalize();
    // Sized once for every registered type, so loops over one type's list never see the outer table move.
    by_type_.resize(reg_.types().size());
    // Runs parallel to by_type_ and counts only the living, so passes can skip a type without
    // walking its list.
    live_by_type_.resize(reg_.types().size(), 0);
    spatial_.reset(room_width, room_height);
    // Only the first world makes itself current; a later one takes over through
    // set_current_world().
    if (!g_world) g_world = this;
    // A new world starts from a fresh launch's state: what the engine keeps between worlds (the frame
    // count the virtual clock reads, the game's and the cosmetic generators, particles, tiles, voices,
    // dialogs, surfaces and the drawing state) starts over.
    clock_restart_frames();
    rng_restart();
    cosmetic_rng_restart();
    particles_restart();
    tiles_restart();
    audio::restart();
    dialogs_reset();
    surfaces_restart();
}

World::~World() {
    // No destroy or clean-up event runs here; the instances are only marked dead before their
    // memory goes.
    for (Instance* i : all_) set_alive(i, false);
    if (g_world == this) g_world = nullptr;
}

void World::touch(Instance* i) {
    instance_touch(i);
}

void World::add_room(RoomDef def) {
    int i = def.index;
    if (i < 0) {
        log("a room without an index was ignored: {}", def.name);
        return;
    }
    // A room's index is its slot, so registering the same index again replaces the earlier room.
    if (size_t(i) >= rooms_.size()) rooms_.resize(size_t(i) + 1);
    rooms_[size_t(i)] = std::move(def);
    // Rebuilt from the slots, so the order ascends however the rooms were registered. The binary
    // searches in room_goto_next() and room_goto_previous() depend on that.
    room_order_.clear();
    for (auto& r : rooms_)
        if (r.index >= 0) room_order_.push_back(r.index);
}

// The pointer reaches into rooms_, so it must not be held across add_room(), which may move the
// storage.
const RoomDef* World::room_def(int index) const {
    return (index >= 0 && size_t(index) < rooms_.size() && rooms_[size_t(index)].index == index)
               ? &rooms_[size_t(index)]
               : nullptr;
}

int World::room_by_name(const std::string& name) const {
    for (auto& r : rooms_)
        if (r.index >= 0 && r.name == name) return r.index;
    return -1;
}

const std::string& World::room_name(int index) const {
    static const std::string none = "<no room>";
    auto* d = room_def(index);
    return d ? d->name : none;
}

int World::first_room() const {
    return room_order_.empty() ? -1 : room_order_.front();
}

// Only one request is held, so the last one before the change wins.
void World::request(PendingKind k, int r) {
    pending_kind_ = k;
    pending_ = r;
}

void World::room_goto(int r) {
    // An unknown room leaves an earlier request standing.
    if (!room_def(r)) {
        log("room_goto: there is no room {}", r);
        return;
    }
    request(PendingKind::Goto, r);
}

void World::room_goto_next() {
    // Finds the first index above the current one: with rooms 0, 2 and 5 and the current room 2,
    // it is 5.
    auto it = std::upper_bound(room_order_.begin(), room_order_.end(), room_);
    if (it == room_order_.end()) {
        log("room_goto_next: {} is the last room", room_name(room_));
        return;
    }
    request(PendingKind::Goto, *it);
}

void World::room_goto_previous() {
    // Lands on the current room itself, so the entry before it is the previous one: with rooms 0,
    // 2 and 5 and the current room 2, that is 0.
    auto it = std::lower_bound(room_order_.begin(), room_order_.end(), room_);
    if (it == room_order_.begin()) {
        log("room_goto_previous: {} is the first room", room_name(room_));
        return;
    }
    request(PendingKind::Goto, *(it - 1));
}

void World::room_restart() {
    // Takes the same path as a change to another room, so Room End runs and persistent instances
    // stay.
    request(PendingKind::Restart, room_);
}
void World::game_restart() {
    request(PendingKind::GameRestart, first_room());
}
void World::game_end() {
    // The current frame still runs to its end; the next frame() returns at once.
    ended_ = true;
}

// Takes ownership of a fresh instance and enters it in every list and index. It does not run the
// create event, so callers can set more fields first.
Instance* World::adopt(std::unique_ptr<Instance> up, ObjIndex obj, double x, double y, InstanceId id) {
    Instance* i = up.get();
    owned_.push_back(std::move(up));
    i->world_ = this;
    i->object_index = obj;
    const ObjectType* t = reg_.get(obj);
    i->ends_animation_ = t && t->handles[size_t(Ev::AnimationEnd)];
    i->id = id;
    // Keeps next_id_ above every id in use, also one chosen by the caller: with next_id_ 10,
    // adopting id 25 makes the next one 26.
    if (id >= next_id_) next_id_ = id + 1;
    i->x.raw_set(x);
    i->y.raw_set(y);
    i->xstart = i->xprevious = x;
    i->ystart = i->yprevious = y;
    // A speed of 1 is taken as not chosen and gives way to the sprite's own speed; any other value
    // set by the constructor stays.
    if (i->sprite_index >= 0 && i->image_speed == 1) {
        if (auto* s = sprites().get(i->sprite_index)) i->image_speed = s->speed;
    }
    set_alive(i, true);
    i->bbox_stale_ = true;
    all_.push_back(i);
    if (size_t(obj) >= by_type_.size()) {
        by_type_.resize(size_t(obj) + 1);
        live_by_type_.resize(size_t(obj) + 1, 0);
    }
    // Appending may move this list's storage in the middle of a pass, which is why the passes
    // fetch each instance by index.
    by_type_[size_t(obj)].push_back(i);
    ++live_by_type_[size_t(obj)];
    by_id_[id] = i;
    spatial_.mark_dirty(i);
    i->motion_listed_ = false;
    i->arm_motion();  // its constructor may have set motion before it had a world
    return i;
}

Instance* World::create(double x, double y, ObjIndex obj) {
    const ObjectType* t = reg_.get(obj);
    if (!t || !t->factory) {
        log("instance_create: object type {} is not registered", obj);
        return nullptr;
    }
    Instance* i = adopt(t->factory(), obj, x, y, next_id_);
    // The event runs once the instance has its id, world and position. It may destroy the instance
    // at once, so the returned pointer can already be dead, though its memory is still held.
    i->create();
    return i;
}

// Marks the instance dead and runs its last events. The pointer stays in the lists until reap(),
// so a pass that is walking them is not disturbed.
void World::destroy(Instance* i, bool run_event) {
    if (!i || !i->alive_) return;
    // Comes before the events, so a destroy() call from inside them returns at the first check
    // instead of recursing.
    set_alive(i, false);
    spatial_.remove(i);  // the index holds live instances only
    --live_by_type_[size_t(i->object_index)];
    need_reap_ = true;
    if (run_event) i->destroy();
    i->cleanUp();
}

// Runs only the first handler that accepts the other instance, so the order of the type's handlers
// decides. run_collisions(), in contrast, tries each of them.
bool World::perform_collision(Instance& self, Instance& other) {
    const ObjectType* t = reg_.get(self.object_index);
    if (!t) return false;
    for (const CollisionHandler* h : t->collisions)
        if (other.is(h->other)) {
            h->fn(self, other);
            return true;
        }
    return false;
}

Instance* World::find(InstanceId id) const {
    auto it = by_id_.find(id);
    // A destroyed instance stays in by_id_ until reap(), hence the test.
    return (it != by_id_.end() && it->second->alive_) ? it->second : nullptr;
}

// One number can name either an instance or a type: from kFirstInstanceId up it is an id, with its
// fraction dropped, and below that a type, which gives its oldest live instance. Negative numbers
// name nothing.
Instance* World::resolve(double v) const {
    if (v >= kFirstInstanceId) return find(std::floor(v));
    if (v < 0) return nullptr;
    return first(ObjIndex(v));
}

// Adds up the live counters of the type and its descendants without visiting an instance.
int World::count(ObjIndex obj) const {
    const ObjectType* t = reg_.get(obj);
    if (!t) return 0;
    int n = 0;
    for (ObjIndex d : t->descendants)
        if (size_t(d) < live_by_type_.size()) n += live_by_type_[size_t(d)];
    return n;
}

// Returns a copy, so the caller may create and destroy while walking it, but has to check that
// each instance is still alive.
std::vector<Instance*> World::list(ObjIndex obj) const {
    std::vector<Instance*> out;
    const ObjectType* t = reg_.get(obj);
    if (!t) return out;
    int groups = 0;
    for (ObjIndex d : t->descendants) {
        if (size_t(d) >= by_type_.size() || live_by_type_[size_t(d)] == 0) continue;
        ++groups;
        for (Instance* i : by_type_[size_t(d)])
            if (i->alive_) out.push_back(i);
    }
    // A single type's list is already in order of adoption; only a mix of types has to be merged
    // by id.
    if (groups > 1)
        std::sort(out.begin(), out.end(), [](const Instance* a, const Instance* b) { return a->id < b->id; });
    return out;
}

Instance* World::first(ObjIndex obj) const {
    return nth(obj, 0);
}

Instance* World::nth(ObjIndex obj, int n) const {
    if (n < 0) return nullptr;
    const ObjectType* t = reg_.get(obj);
    if (!t) return nullptr;
    if (n == 0) {  // the oldest: the smallest id among the first live one of each descendant type
        Instance* best = nullptr;
        for (ObjIndex d : t->descendants) {
            if (size_t(d) >= by_type_.size() || live_by_type_[size_t(d)] == 0) continue;
            for (Instance* i : by_type_[size_t(d)])
                if (i->alive_) {
                    if (!best || i->id < best->id) best = i;
                    // Later entries of this type are younger, so the first live one is enough.
                    break;
                }
        }
        return best;
    }
    // Other positions need the full merged list, so calling this for n = 0, 1, 2 and so on
    // rebuilds it each time; list() suits a loop better.
    auto v = list(obj);
    return size_t(n) < v.size() ? v[size_t(n)] : nullptr;
}

// Compares squared distances, which order the same way as distances, and gives a tie to the
// smaller id so the answer does not depend on the order of the search.
Instance* World::nearest(double x, double y, ObjIndex obj, const Instance* exclude) const {
    const ObjectType* t = reg_.get(obj);
    if (!t) return nullptr;
    Instance* best = nullptr;
    double bd = 0;
    auto consider = [&](Instance* i) {
        if (!i->alive_ || i == exclude || !reg_.is_a(i->object_index, obj)) return;
        double dd = (i->x - x) * (i->x - x) + (i->y - y) * (i->y - y);
        if (!best || dd < bd || (dd == bd && i->id < best->id)) {
            best = i;
            bd = dd;
        }
    };
    // Few candidates (or a point that no grid holds): look at each.
    if (count(obj) <= 32 || !std::isfinite(x) || !std::isfinite(y)) {
        for (ObjIndex d : t->descendants) {
            if (size_t(d) >= by_type_.size() || live_by_type_[size_t(d)] == 0) continue;
            for (Instance* i : by_type_[size_t(d)]) consider(i);
        }
        return best;
    }
    std::vector<char>& want = want_scratch_;
    // The wanted types are kept from call to call, so repeated searches for one type skip the
    // rebuild. A change in the number of types also forces it, since the flags are indexed by
    // type.
    if (want_obj_ != obj || want.size() != by_type_.size()) {
        want.assign(by_type_.size(), 0);
        want_mask_ = 0;
        for (ObjIndex d : t->descendants)
            if (size_t(d) < want.size()) {
                want[size_t(d)] = 1;
                // Gathers the wanted types in one mask next to the exact flags, for the index to
                // use.
                want_mask_ |= SpatialIndex::type_bit(d);
            }
        want_obj_ = obj;
    }
    // The index's own search is not const, hence the cast.
    return const_cast<SpatialIndex&>(spatial_).nearest(x, y, want, want_mask_, exclude);
}

Instance* World::furthest(double x, double y, ObjIndex obj) const {
    Instance* best = nullptr;
    // Starts below zero so that an instance exactly at the point, at distance 0, can still be
    // chosen. On a tie the first one listed stays.
    double bd = -1;
    for (Instance* i : list(obj)) {
        double dd = (i->x - x) * (i->x - x) + (i->y - y) * (i->y - y);
        if (dd > bd) {
            best = i;
            bd = dd;
        }
    }
    return best;
}

size_t World::live_count() const {
    size_t n = 0;
    for (Instance* i : all_)
        if (i->alive_) ++n;
    return n;
}

int World::add_layer(double depth, std::function<void()> draw, bool persistent) {
    DrawLayer l;
    // Ids count up and are not reused, so an id kept after remove_layer() finds nothing rather
    // than another layer.
    l.id = next_layer_++;
    l.depth = depth;
    l.draw = std::move(draw);
    l.persistent = persistent;
    layers_.push_back(std::move(l));
    return layers_.back().id;
}

void World::remove_layer(int id) {
    layers_.erase(
        std::remove_if(layers_.begin(), layers_.end(), [id](const DrawLayer& l) { return l.id == id; }),
        layers_.end());
}

// Removing a layer may shift the others, so keep the id rather than this pointer.
DrawLayer* World::layer(int id) {
    for (auto& l : layers_)
        if (l.id == id) return &l;
    return nullptr;
}

void World::post_async(AsyncEvent e) {
    // Shares its lock with run_async(), so answers may be posted from another thread while a frame
    // runs.
    std::lock_guard lock(async_mutex_);
    async_.push_back(std::move(e));
}

void World::add_archive_hook(const std::string& name, std::function<void(Archive&)> fn) {
    for (auto& h : archive_hooks_)
        if (h.first == name) {
            // Registering a name again replaces the function and keeps its place among the hooks.
            h.second = std::move(fn);
            return;
        }
    archive_hooks_.emplace_back(name, std::move(fn));
}

// ---- dispatch ----

const std::vector<ObjIndex>& World::types_for(Ev ev) {
    // All events' lists are rebuilt together, on first use and whenever the registry is no longer
    // finalized.
    if (!ev_types_valid_ || !reg_.finalized()) {
        if (!reg_.finalized()) reg_.finalize();
        for (int e = 0; e < kEvCount; ++e) {
            auto& v = ev_types_[size_t(e)];
            v.clear();
            for (ObjIndex i : reg_.indices()) {
                const ObjectType* t = reg_.get(i);
                // Each type is listed for alarms, handler or not, because the counters run down in
                // either case; run_alarms() checks for the handler itself.
                if (e == int(Ev::Alarm) || t->handles[size_t(e)]) v.push_back(i);
            }
            std::stable_sort(v.begin(), v.end(), [&](ObjIndex a, ObjIndex b) {
                // Lower order numbers come first, and equal ones go by type index, so the sequence
                // is the same on each run.
                int oa = reg_.get(a)->order[size_t(e)], ob = reg_.get(b)->order[size_t(e)];
                return oa != ob ? oa < ob : a < b;
            });
        }
        ev_types_valid_ = true;
    }
    return ev_types_[size_t(ev)];
}

// Calls fn for each live instance of the types that handle the event. False means that an event
// asked for a room change and the rest were passed over.
bool World::dispatch(Ev ev, const std::function<void(Instance&)>& fn) {
    for (ObjIndex t : types_for(ev)) {
        if (size_t(t) >= by_type_.size() || live_by_type_[size_t(t)] == 0) continue;
        // The length is fixed before the loop, so an instance created by these events is not
        // reached here. If its type comes later in the list, it does get the event.
        const size_t n = by_type_[size_t(t)].size();
        for (size_t k = 0; k < n; ++k) {
            Instance* i = by_type_[size_t(t)][k];
            if (!i->alive_) continue;
            fn(*i);
            if (pending_ != kNone) return false;
        }
    }
    return true;
}

// The same walk as dispatch() for events without arguments, calling the member directly instead of
// through a std::function.
bool World::dispatch_fast(Ev ev, void (Instance::*fn)()) {
    for (ObjIndex t : types_for(ev)) {
        if (size_t(t) >= by_type_.size() || live_by_type_[size_t(t)] == 0) continue;
        const size_t n = by_type_[size_t(t)].size();
        for (size_t k = 0; k < n; ++k) {
            Instance* i = by_type_[size_t(t)][k];
            if (!i->alive_) continue;
            (i->*fn)();
            if (pending_ != kNone) return false;
        }
    }
    return true;
}

bool World::run_alarms() {
    // All twelve alarms of an instance count down first; then the events of those that ran out run in
    // ascending order. An alarm armed by one of those events waits for the next frame.
    for (ObjIndex t : types_for(Ev::Alarm)) {
        if (size_t(t) >= by_type_.size() || live_by_type_[size_t(t)] == 0) continue;
        const bool handles = reg_.get(t)->handles[size_t(Ev::Alarm)];
        const size_t n = by_type_[size_t(t)].size();
        for (size_t k = 0; k < n; ++k) {
            Instance* i = by_type_[size_t(t)][k];
            if (!i->alive_ || !i->alarm_armed_) continue;
            unsigned fired = 0;
            bool running = false;
            for (int a = 0; a < kAlarmCount; ++a) {
                double& al = i->alarm.v_[size_t(a)];  // not through operator[]: that would arm it again
                // An alarm set to 3 goes to 2, then 1, and fires on the third pass. Zero and
                // negative values are idle, and a fired alarm rests at -1.
                if (al > 0) {
                    al -= 1;
                    if (al <= 0) {
                        al = -1;
                        // One bit per alarm: alarms 0 and 3 running out together give 1 + 8 = 9,
                        // and their events then run as 0, 3.
                        fired |= 1u << a;
                    } else {
                        running = true;
                    }
                }
            }
            // Every alarm idle: passed over until one is written again (the events below may do so).
            if (!running) i->alarm_armed_ = 0;
            if (!fired || !handles) continue;
            // Tested at each step because an alarm's event may destroy the instance.
            for (int a = 0; a < kAlarmCount && i->alive_; ++a) {
                if (!(fired & (1u << a))) continue;
                i->alarmEvent(a);
                if (pending_ != kNone) return false;
            }
        }
    }
    return true;
}

bool World::run_keyboard() {
    Input& in = input();
    // The keys are gathered before any event runs, so each instance is given the same keys even if
    // an event changes the input.
    std::vector<int> pressed, held, released;
    for (int k = 2; k < kKeyCount; ++k) {
        if (in.key_pressed(k)) pressed.push_back(k);
        if (in.key_held(k)) held.push_back(k);
        if (in.key_released(k)) released.push_back(k);
    }
    // Held keys go first, then pressed, then released. A group without keys is skipped, which
    // saves walking the instances.
    if (!held.empty())
        if (!dispatch(Ev::KeyHeld, [&](Instance& i) {
                for (int k : held)
                    if (i.alive()) i.keyHeld(k);
            }))
            return false;
    if (!pressed.empty())
        if (!dispatch(Ev::KeyPressed, [&](Instance& i) {
                for (int k : pressed)
                    if (i.alive()) i.keyPressed(k);
            }))
            return false;
    if (!released.empty())
        if (!dispatch(Ev::KeyReleased, [&](Instance& i) {
                for (int k : released)
                    if (i.alive()) i.keyReleased(k);
            }))
            return false;
    return true;
}

bool World::run_pointer() {
    Input& in = input();
    double gx = in.pointer_gui_x(0), gy = in.pointer_gui_y(0);
    // Turns a position on the GUI layer into one in the room: with the view at x 100 and 320 wide,
    // a GUI width of 640 and the pointer at 64, it is 100 + 64 * 320 / 640 = 132.
    double mx = view.x + gx * view.w / in.gui_w, my = view.y + gy * view.h / in.gui_h;
    // The button state is read for each instance, so an event that clears the pointer hides the press from
    // every instance after it.
    return dispatch(Ev::Mouse, [&](Instance& i) {
        const BBox& b = i.bbox();
        // The right and bottom edges are excluded, so of two boxes that share an edge only one is
        // under the pointer.
        bool over = b.valid && mx >= b.left && mx < b.right && my >= b.top && my < b.bottom;
        if (over && !i.hovered_) {
            // Set before the event, so enter and leave are reported once per crossing and not on
            // each frame.
            i.hovered_ = true;
            i.mouseEnter();
        } else if (!over && i.hovered_) {
            i.hovered_ = false;
            i.mouseLeave();
        }
        if (!i.alive()) return;
        if (over && in.pointer_pressed(0, mb_left)) i.leftPressed();
        if (over && i.alive() && in.pointer_held(0, mb_left)) i.leftHeld();
        if (over && i.alive() && in.pointer_released(0, mb_left)) i.leftReleased();
        // The global events ignore the box, and follow the instance's own events for the same
        // press or release.
        if (i.alive() && in.pointer_pressed(0, mb_left)) i.globalLeftPressed();
        if (i.alive() && in.pointer_released(0, mb_left)) i.globalLeftReleased();
        if (i.alive() && in.wheel_up()) i.mouseWheelUp();
        if (i.alive() && in.wheel_down()) i.mouseWheelDown();
    });
}

// Applies friction, then gravity, then the resulting speed to each listed instance, in id order.
void World::run_motion() {
    if (moving_unsorted_) {
        std::sort(moving_.begin(), moving_.end(),
                  [](const Instance* a, const Instance* b) { return a->id < b->id; });
        moving_unsorted_ = false;
    }
    // No event runs here, so the list holds still; instances left with no motion leave it.
    size_t kept = 0;
    for (size_t k = 0; k < moving_.size(); ++k) {
        Instance* i = moving_[k];
        if (!i->alive_) {
            i->motion_listed_ = false;
            continue;
        }
        if (i->friction != 0 && i->spd_ != 0) {
            double s = i->spd_;
            double ns = std::fabs(s) - i->friction;
            // Friction shortens the speed towards zero and keeps its sign: with friction 0.5, 3
            // becomes 2.5, -3 becomes -2.5 and 0.3 becomes 0.
            i->set_motion_component(Motion::S, ns <= 0 ? 0 : (s < 0 ? -ns : ns));
        }
        if (i->gravity != 0) {
            double h = i->hs_ + lengthdir_x(i->gravity, i->gravity_direction);
            double v = i->vs_ + lengthdir_y(i->gravity, i->gravity_direction);
            // The instance is still flagged as listed, so the arming inside this call adds nothing
            // to the list being walked. After the second call speed and direction match both
            // components.
            i->set_motion_component(Motion::H, h);
            i->set_motion_component(Motion::V, v);
        }
        if (i->hs_ != 0) i->x += i->hs_;
        if (i->vs_ != 0) i->y += i->vs_;
        if (i->friction == 0 && i->gravity == 0 && i->hs_ == 0 && i->vs_ == 0) {
            i->motion_listed_ = false;
            continue;
        }
        // Packs the survivors to the front in the same walk; kept never passes k, so no unread
        // entry is overwritten.
        moving_[kept++] = i;
    }
    moving_.resize(kept);
}

// Looks for collisions from the side of each type that has handlers. When both types of a pair
// have one, each gets its turn in its own type's loop.
bool World::run_collisions() {
    std::vector<Instance*> hits;
    for (ObjIndex t : reg_.indices()) {
        const ObjectType* ty = reg_.get(t);
        if (ty->collisions.empty() || size_t(t) >= by_type_.size() || live_by_type_[size_t(t)] == 0) continue;
        const size_t n = by_type_[size_t(t)].size();
        for (size_t k = 0; k < n; ++k) {
            Instance* a = by_type_[size_t(t)][k];
            for (const CollisionHandler* h : ty->collisions) {
                if (!a->alive_) break;
                hits.clear();
                // Looked up again for each handler, so a move made by an earlier one counts.
                collect_overlaps(*a, a->x, a->y, h->other, hits);
                for (Instance* b : hits) {
                    if (!a->alive_) break;
                    if (!b->alive_) continue;
                    // If either is solid, both return to where the frame began before the handler
                    // runs. An instance that went from x 10 to 14 is at 10 again when its handler
                    // reads it.
                    if (a->solid || b->solid) {
                        a->x = a->xprevious;
                        a->y = a->yprevious;
                        b->x = b->xprevious;
                        b->y = b->yprevious;
                    }
                    h->fn(*a, *b);
                    if (pending_ != kNone) return false;
                }
            }
        }
    }
    return true;
}

void World::run_outside() {
    auto outside_of = [](const Instance& i, double l, double t, double r, double b) {
        const BBox& bb = i.bbox();
        // With a valid box the instance must have left entirely; merely touching the border from
        // outside counts as out. Without one its position decides.
        if (bb.valid) return bb.right <= l || bb.left >= r || bb.bottom <= t || bb.top >= b;
        return i.x < l || i.x >= r || i.y < t || i.y >= b;
    };
    if (!dispatch(Ev::OutsideRoom, [&](Instance& i) {
            bool out = outside_of(i, 0, 0, room_width, room_height);
            // The flag lets the event run once per departure; coming back inside arms it again.
            if (out && !i.was_outside_room_) {
                i.was_outside_room_ = true;
                i.outsideRoom();
            } else if (!out) {
                i.was_outside_room_ = false;
            }
        }))
        return;
    // The result is not needed here, since frame() looks at pending_ afterwards.
    dispatch(Ev::OutsideView0, [&](Instance& i) {
        bool out = outside_of(i, view.x, view.y, view.x + view.w, view.y + view.h);
        if (out && !i.was_outside_view_) {
            i.was_outside_view_ = true;
            i.outsideView0();
        } else if (!out) {
            i.was_outside_view_ = false;
        }
    });
}

bool World::run_draw(Ev ev, void (Instance::*fn)(), bool with_layers, size_t slot) {
    // What is to be drawn is compared with last frame's list as it is gathered; a new list is written (and
    // sorted) only from the first difference on.
    DrawOrder& cache = draw_orders_[slot];
    const std::vector<DrawItem>& last = cache.gathered;
    std::vector<DrawItem>& items = draw_scratch_;
    size_t same = 0;  // items equal to last frame's so far, while `changed` is false
    bool changed = false;
    auto add = [&](const DrawItem& it) {
        if (!changed) {
            if (same < last.size() && last[same] == it) {
                ++same;
                return;
            }
            changed = true;
            // Everything before the first difference is copied from last frame's list. If that was
            // A B C and now A C comes, A is copied and C is appended.
            items.assign(last.begin(), last.begin() + std::ptrdiff_t(same));
        }
        items.push_back(it);
    };
    for (ObjIndex t : types_for(ev)) {
        if (size_t(t) >= by_type_.size() || live_by_type_[size_t(t)] == 0) continue;
        for (Instance* i : by_type_[size_t(t)])
            if (i->drawn_alive_ && i->visible) add({i->depth, uint64_t(i->id), i, nullptr});
    }
    if (with_layers)
        for (auto& l : layers_) add({l.depth, 0, nullptr, &l});
    // A list that merely became shorter shows no difference in add(); only its length tells.
    if (!changed && same != last.size()) {  // fewer than last frame
        changed = true;
        items.assign(last.begin(), last.begin() + std::ptrdiff_t(same));
    }
    if (changed) {
        cache.gathered.swap(items);
        items.clear();
        // The gathered order is kept beside the sorted one because next frame's comparison runs in
        // gathering order.
        cache.sorted = cache.gathered;
        // Larger depth first; layers before instances at the same depth; then creation order.
        std::stable_sort(cache.sorted.begin(), cache.sorted.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.depth != b.depth) return a.depth > b.depth;
            if ((a.layer != nullptr) != (b.layer != nullptr)) return a.layer != nullptr;
            return a.order < b.order;
        });
    }
    // With nothing changed, this is last frame's sorted list, used again without sorting.
    for (const DrawItem& it : cache.sorted) {
        if (it.layer) {
            if (it.layer->draw) it.layer->draw();
            continue;
        }
        // An earlier draw event may have destroyed or hidden this one after the list was made.
        if (!it.inst->alive_ || !it.inst->visible) continue;
        (it.inst->*fn)();
        if (pending_ != kNone) return false;
    }
    return true;
}

void World::run_animation() {
    const SpriteBank& bank = sprites();
    // Instances created by an animation end event start animating in the next frame.
    const size_t n = all_.size();
    for (size_t k = 0; k < n; ++k) {
        Instance* i = all_[k];
        if (!i->drawn_alive_ || i->image_speed == 0) continue;
        const SpriteInfo* s = bank.get(i->sprite_index);
        if (!s || s->frames <= 0) continue;
        const double frames = s->frames;
        i->image_index += i->image_speed;
        bool ended = false;
        // Carries the excess over: with 4 frames, 3.5 plus a speed of 1 gives 4.5 and wraps to
        // 0.5. The fmod is needed only when one step skips more than a whole cycle, as 10 becomes
        // 6 and then 2.
        if (i->image_index >= frames) {
            i->image_index -= frames;
            if (i->image_index >= frames) i->image_index = std::fmod(i->image_index, frames);
            ended = true;
        } else if (i->image_index < 0) {
            // Playing backwards wraps the other way: with 4 frames, 0.5 minus 1 gives -0.5 and
            // becomes 3.5.
            i->image_index += frames;
            if (i->image_index < 0) i->image_index = std::fmod(i->image_index, frames) + frames;
            ended = true;
        }
        if (ended && i->ends_animation_) {
            i->animationEnd();
            if (pending_ != kNone) return;
        }
    }
}

void World::run_async() {
    std::deque<AsyncEvent> q;
    {
        std::lock_guard lock(async_mutex_);
        // The queue is taken whole and the lock released before any event runs, so an event may
        // itself post; such an answer waits for the next frame.
        q.swap(async_);
    }
    for (auto& e : q) {
        if (!dispatch(Ev::Async, [&](Instance& i) { i.asyncEvent(e); })) {
            // Answers that arrive after a room change request are delivered next frame.
            std::lock_guard lock(async_mutex_);
            size_t at = size_t(&e - &q.front()) + 1;
            for (size_t j = q.size(); j > at; --j) async_.push_front(q[j - 1]);
            return;
        }
    }
}

// Shrinks the lists that destroy() leaves alone, so it must not run while a pass is walking them.
void World::reap() {
    if (!need_reap_) return;
    need_reap_ = false;
    for (Instance* i : all_)
        if (!i->alive_) {
            spatial_.remove(i);
            by_id_.erase(i->id);
        }
    // This list has to be cleared too, or it would still point at an instance when its memory is
    // freed by a later reclaim.
    moving_.erase(std::remove_if(moving_.begin(), moving_.end(), [](Instance* i) { return !i->alive_; }),
                  moving_.end());
    all_.erase(std::remove_if(all_.begin(), all_.end(), [](Instance* i) { return !i->alive_; }), all_.end());
    for (auto& v : by_type_)
        v.erase(std::remove_if(v.begin(), v.end(), [](Instance* i) { return !i->alive_; }), v.end());
    // The memory of reclaimed instances is kept until the next reclaim, so a pointer held from the frame
    // in which an instance died still reads as not alive instead of pointing at freed memory.
    graveyard_.clear();
    for (auto& up : owned_)
        if (!up->alive_) graveyard_.push_back(std::move(up));
    owned_.erase(
        std::remove_if(owned_.begin(), owned_.end(), [](const std::unique_ptr<Instance>& i) { return !i; }),
        owned_.end());
}

void World::remove_all(bool keep_persistent) {
    // A copy, since a clean-up event may create instances and so grow all_. Those newcomers are
    // not in the copy and stay.
    std::vector<Instance*> order = all_;
    for (Instance* i : order) {
        if (!i->alive_ || (keep_persistent && i->persistent)) continue;
        set_alive(i, false);
        spatial_.remove(i);
        --live_by_type_[size_t(i->object_index)];
        need_reap_ = true;
        // Leaving a room runs only the clean-up event; the destroy event belongs to destroy().
        i->cleanUp();
    }
    reap();
    layers_.erase(std::remove_if(layers_.begin(), layers_.end(),
                                 [&](const DrawLayer& l) { return !keep_persistent || !l.persistent; }),
                  layers_.end());
}

void World::enter_room(int r) {
    const RoomDef* def = room_def(r);
    if (!def) {
        log("there is no room {}; staying in {}", r, room_name(room_));
        return;
    }
    // The room's number, size and view are in place before anything is created, so create events
    // can read them.
    room_ = r;
    room_width = def->width;
    room_height = def->height;
    view = View{0, 0, def->view_w, def->view_h, def->view_enabled};
    spatial_.reset(room_width, room_height);
    for (Instance* i : all_)
        if (i->alive_) {
            // The index was just emptied for the new room, so the instances that came along have
            // to be entered again.
            i->bbox_stale_ = true;
            spatial_.mark_dirty(i);
        }
    for (const Placement& p : def->instances) {
        const ObjectType* t = reg_.get(p.obj);
        if (!t || !t->factory) {
            log("room {} places object type {} which is not registered", def->name, p.obj);
            continue;
        }
        // Done by hand instead of through create(), because the placement's scale, angle, image
        // and blend must be set before the create event can see them.
        Instance* i = adopt(t->factory(), p.obj, p.x, p.y, next_id_);
        i->image_xscale = p.xscale;
        i->image_yscale = p.yscale;
        i->image_angle = p.angle;
        i->image_index = p.image_index;
        i->image_blend = p.blend;
        i->create();
        // Each placement is finished, its own code included, before the next is adopted, so code
        // that runs early does not find instances placed later.
        if (p.code) p.code(*i);
    }
    if (def->creation_code) def->creation_code();
    // Runs once the room is complete, for persistent instances as well, and is left out when the
    // room is already about to be left.
    if (pending_ == kNone) dispatch_fast(Ev::RoomStart, &Instance::roomStart);
}

void World::do_room_change() {
    changing_room_ = true;
    for (int guard = 0; pending_ != kNone && guard < kMaxChainedRoomChanges; ++guard) {
        PendingKind kind = pending_kind_;
        int target = pending_;
        // Cleared before any event runs, so that a new request can be told from the one being
        // served and Room End is not cut short by it.
        pending_ = kNone;
        if (kind == PendingKind::GameRestart) {
            remove_all(false);
            if (hooks.game_restart) hooks.game_restart();
            // Drops whatever the clean-up events or the hook asked for: a restarted game begins in
            // the first room.
            pending_ = kNone;
            target = first_room();
        } else {
            dispatch_fast(Ev::RoomEnd, &Instance::roomEnd);
            if (pending_ != kNone) {  // asked again during Room End: the last request wins
                target = pending_;
                pending_ = kNone;
            }
            remove_all(true);
        }
        enter_room(target);
    }
    // After 16 changes in a row the remaining request is dropped and the game stays in the room
    // entered last.
    if (pending_ != kNone) {
        log("room changes kept chaining; stopped in {}", room_name(room_));
        pending_ = kNone;
    }
    changing_room_ = false;
}

void World::start(int r) {
    changing_room_ = true;
    enter_room(r);
    changing_room_ = false;
    // No Room End precedes the first room, but its creation events may already ask for another
    // one.
    if (pending_ != kNone) do_room_change();
    reap();
}

// Carries out a waiting room change and reclaims the dead outside a frame.
void World::settle() {
    if (pending_ != kNone) do_room_change();
    reap();
}

void World::frame() {
    if (ended_) return;
    if (hooks.begin_frame) hooks.begin_frame();
    for (Instance* i : all_)
        if (i->alive_) {
            // Recorded before any event, so run_collisions() can put solid instances back to where
            // they stood at the start of the frame.
            i->xprevious = i->x;
            i->yprevious = i->y;
        }
    // Each pass answers false once a room change is asked for, and the && then skips the ones
    // after it.
    bool ok = dispatch_fast(Ev::BeginStep, &Instance::beginStep) && run_alarms() && run_keyboard() &&
              run_pointer() && dispatch_fast(Ev::Step, &Instance::step);
    if (ok) {
        run_motion();
        ok = run_collisions();
    }
    if (ok) ok = dispatch_fast(Ev::EndStep, &Instance::endStep);
    if (ok) {
        run_outside();
        ok = pending_ == kNone;
    }
    if (ok) {
        // Clears the dead out before the draw lists are gathered.
        reap();
        if (hooks.begin_draw) hooks.begin_draw();
        ok = run_draw(Ev::Draw, &Instance::draw, true, 0) &&
             run_draw(Ev::DrawEnd, &Instance::drawEnd, false, 1);
        if (ok) {
            if (hooks.begin_gui) hooks.begin_gui();
            ok = run_draw(Ev::DrawGui, &Instance::drawGui, false, 2) &&
                 run_draw(Ev::DrawGuiEnd, &Instance::drawGuiEnd, false, 3);
        }
        // Runs even when drawing was cut short, so each begin_draw is matched by an end_draw.
        if (hooks.end_draw) hooks.end_draw();
    }
    if (ok) {
        run_animation();
        ok = pending_ == kNone;
    }
    if (ok) run_async();
    // Done here, when no pass is walking the lists. The frame is still counted and the clock
    // advanced, even if it was cut short.
    if (pending_ != kNone) do_room_change();
    reap();
    ++frames_;
    clock_advance_frame();
    if (hooks.end_frame) hooks.end_frame();
}

// Folds the index and name of each registered type into one number, to tell whether two builds
// know the same types. The order of the registry's indices matters, while instances and rooms play
// no part; overflow simply wraps, as unsigned arithmetic does.
uint64_t World::signature() const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    for (ObjIndex i : reg_.indices()) {
        mix(uint64_t(i));
        // The step through uint8_t keeps characters above 127 from being sign-extended, so the
        // result is the same whether char is signed or not.
        for (char c : reg_.name_of(i)) mix(uint64_t(uint8_t(c)));
    }
    return h;
}

}  // namespace eng
