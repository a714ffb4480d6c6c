// The base of every object type. Events are virtual functions with empty defaults; a child that runs its
// parent's event calls `Base::event()` where it wants it, one that replaces it does not.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/tracked.hpp"
#include "engine/core/types.hpp"
#include "engine/core/value.hpp"

namespace eng {

class World;
class Archive;

// Kinds of asynchronous event, delivered to every instance that handles the kind.
enum class AsyncKind { Http, Dialog, Network, Social, Ads, Save, System };

struct AsyncEvent {
    AsyncKind kind = AsyncKind::System;
    ValueMap data;  // "id", "status", "result", ... as each service fills it
    double num(const std::string& k, double def = 0) const {
        auto it = data.find(k);
        return it == data.end() ? def : it->second.num();
    }
    std::string str(const std::string& k) const {
        auto it = data.find(k);
        return it == data.end() ? std::string() : it->second.str();
    }
    bool has(const std::string& k) const { return data.count(k) != 0; }
};

// The four built-in motion fields are coupled: speed/direction and hspeed/vspeed describe one vector.
class Motion {
public:
    enum Kind : uint8_t { H, V, S, D };
    Motion(Instance* o, Kind k) : o_(o), k_(k) {}
    Motion(const Motion&) = delete;
    operator double() const;
    Motion& operator=(double v);
    Motion& operator=(const Motion& m) { return *this = double(m); }
    Motion& operator+=(double d) { return *this = double(*this) + d; }
    Motion& operator-=(double d) { return *this = double(*this) - d; }
    Motion& operator*=(double d) { return *this = double(*this) * d; }
    Motion& operator/=(double d) { return *this = double(*this) / d; }
    double operator-() const { return -double(*this); }

private:
    Instance* o_;
    Kind k_;
};

struct BBox {
    double left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    bool valid = false;
    bool overlaps(const BBox& o) const {
        return valid && o.valid && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// The twelve alarm countdowns. They read and write like a std::array of doubles; any write access (an
// element taken for writing, fill, assignment) also marks the owner's alarms as possibly running, so the
// alarm pass passes over instances whose alarms are all idle without reading them.
class AlarmArray {
public:
    explicit AlarmArray(uint8_t* armed) : armed_(armed) { v_.fill(-1); }
    AlarmArray(const AlarmArray&) = default;
    AlarmArray& operator=(const AlarmArray& o) {
        *armed_ = 1;
        v_ = o.v_;
        return *this;
    }
    double& operator[](size_t k) {
        *armed_ = 1;
        return v_[k];
    }
    const double& operator[](size_t k) const { return v_[k]; }
    void fill(double v) {
        *armed_ = 1;
        v_.fill(v);
    }
    static constexpr size_t size() { return kAlarmCount; }
    double* begin() {
        *armed_ = 1;
        return v_.data();
    }
    double* end() { return v_.data() + kAlarmCount; }
    const double* begin() const { return v_.data(); }
    const double* end() const { return v_.data() + kAlarmCount; }
    bool operator==(const AlarmArray& o) const { return v_ == o.v_; }
    const std::array<double, kAlarmCount>& values() const { return v_; }

private:
    friend class World;
    std::array<double, kAlarmCount> v_;
    uint8_t* armed_;
};

// Laid out by heat: the first cache line holds what the step, alarm and previous-position passes read
// (liveness, the alarm flag, the object index, position and previous position), the second what the
// draw-order and animation passes read (liveness again, visibility, depth, id, image index and speed, the
// sprite), the third the shape of the collision box, the fourth the placed box; the rest (the built-in
// motion, the spatial index's bookkeeping), and each type's own fields, follow.
class alignas(64) Instance {
    friend class World;
    friend class Motion;
    friend class SpatialIndex;
    friend class SnapshotIO;
    friend void instance_touch(Instance* owner);
    friend void instance_touch(Instance* owner, const void* field);

    void set_motion_component(Motion::Kind k, double v);
    void refresh_shape() const;  // the box around the origin, read from the sprite bank
    void arm_motion();           // joins the world's list of instances the motion pass visits

    // ---- line 0 (after the table of events) ----
    bool alive_ = false;
    uint8_t alarm_armed_ = 0;  // an alarm may be running (cleared by the alarm pass when none is)

public:
    ObjIndex object_index = -1;
    Tracked<double> x{this, 0}, y{this, 0};
    double xprevious = 0, yprevious = 0;

    // ---- line 1: what the draw list and the animation pass read, so they read no other line ----
private:
    bool drawn_alive_ = false;     // alive_ again, written with it (World::set_alive)
    bool ends_animation_ = false;  // its type has an animation-end event (set as it joins the world)

public:
    bool visible = true;
    double depth = 0;
    InstanceId id = noone;
    double image_index = 0, image_speed = 1;
    Tracked<int> sprite_index{this, -1};

    // ---- line 2: what the box needs ----
private:
    alignas(64) bool dirty_ = false;     // waiting in the spatial index's dirty list
    mutable bool bbox_stale_ = true;     // sprite, mask, scale or angle changed: the box must be recomputed
    mutable bool box_moved_ = true;      // the position changed since the cached box was placed
    mutable bool shape_sprite_ = false;  // the shape comes from a sprite (else the box is empty, at 0)
    uint8_t sp_state_ = 0;               // spatial index: 0 unlinked, 1 in grid cells, 2 in the overflow list
    bool hovered_ = false;               // pointer over it, for enter/leave events
    bool was_outside_room_ = false;
    bool was_outside_view_ = false;
    bool motion_listed_ = false;  // in the world's list for the motion pass
    mutable BBox shape_;          // the box relative to the position
    double spd_ = 0;

    // ---- line 3 ----
    alignas(64) mutable BBox bbox_;
    mutable uint64_t shape_generation_ = 0;  // of the sprite bank the shape was read from
    World* world_ = nullptr;
    double dir_ = 0;

    // ---- line 4: the built-in motion's components, the rest of the spatial index's bookkeeping, and the
    // solid flag ----
    double hs_ = 0, vs_ = 0;
    int16_t cell_x0_ = 0, cell_y0_ = 0, cell_x1_ = -1, cell_y1_ = -1;
    uint32_t member_slot_ = 0;
    uint32_t box_slot_ = 0;  // where its entry was put in its first cell (or the overflow list): a hint
    int pt_cell_ = -2;       // cell of the position (-1 overflow, -2 not linked)
    uint32_t pt_slot_ = 0;   // a hint as box_slot_

public:
    // Reads and writes as a bool; a write that changes it queues the instance in the spatial index, whose
    // entries keep a copy of the flag for the free-place tests.
    Tracked<bool> solid{this, false};
    // Read and written as numbers; a write that changes them puts the instance in the motion pass's list.
    Tracked<double> friction{this, 0}, gravity{this, 0};

public:
    static constexpr ObjIndex kIndex = -1;
    static constexpr const char* kName = "Instance";

    Instance() = default;
    virtual ~Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // ---- events ----
    virtual void create() {}
    virtual void destroy() {}
    virtual void cleanUp() {}
    virtual void beginStep() {}
    virtual void alarmEvent(int /*n*/) {}
    virtual void step() {}
    virtual void endStep() {}
    virtual void draw();  // default: the instance's own sprite (draw_self)
    virtual void drawEnd() {}
    virtual void drawGui() {}
    virtual void drawGuiEnd() {}
    virtual void roomStart() {}
    virtual void roomEnd() {}
    virtual void animationEnd() {}
    virtual void outsideRoom() {}
    virtual void outsideView0() {}
    virtual void userEvent(int /*n*/) {}
    virtual void keyPressed(int /*vk*/) {}   // once for each key that went down this frame
    virtual void keyHeld(int /*vk*/) {}      // every frame for each key held
    virtual void keyReleased(int /*vk*/) {}  // once for each key that went up this frame
    virtual void mouseEnter() {}
    virtual void mouseLeave() {}
    virtual void leftPressed() {}   // the left button went down with the pointer over this instance
    virtual void leftReleased() {}  // the left button went up with the pointer over this instance
    virtual void leftHeld() {}      // the left button is held with the pointer over this instance
    virtual void globalLeftPressed() {}
    virtual void globalLeftReleased() {}
    virtual void mouseWheelUp() {}
    virtual void mouseWheelDown() {}
    virtual void asyncEvent(const AsyncEvent& /*e*/) {}

    // What the run snapshot keeps of this type, and what --dump-state shows. Call the parent's first.
    virtual void fields(Archive& /*a*/) {}

    // ---- built-in fields (the hot ones are declared at the top: visible, object_index, x, y,
    // xprevious, yprevious, depth, id, image_index, image_speed, sprite_index; solid, friction and gravity
    // after the spatial index's bookkeeping) ----
    double xstart = 0, ystart = 0;
    Motion hspeed{this, Motion::H}, vspeed{this, Motion::V}, speed{this, Motion::S},
        direction{this, Motion::D};
    double gravity_direction = 270;
    Tracked<double> image_xscale{this, 1}, image_yscale{this, 1}, image_angle{this, 0};
    int image_blend = 0xFFFFFF;
    double image_alpha = 1;
    Tracked<int> mask_index{this, -1};
    bool persistent = false;
    AlarmArray alarm{&alarm_armed_};

    // ---- queries ----
    bool alive() const { return alive_; }
    bool is(ObjIndex type) const;  // this type or a descendant of it
    World& world() const { return *world_; }
    int image_number() const;
    double sprite_width() const;
    double sprite_height() const;
    double sprite_xoffset() const;
    double sprite_yoffset() const;
    // The collision box at the current position (exclusive right/bottom); invalid when there is no mask.
    const BBox& bbox() const;
    BBox bbox_at(double nx, double ny) const;
    // Script-style edges: right and bottom are the last pixel inside (exclusive edge minus one).
    double bbox_left() const { return bbox().left; }
    double bbox_top() const { return bbox().top; }
    double bbox_right() const { return bbox().right - 1; }
    double bbox_bottom() const { return bbox().bottom - 1; }

    // ---- collision queries with this instance's mask (obj may be a type, an instance id, or `all`) ----
    bool place_meeting(double px, double py, double obj) const;
    template <class T>
    bool place_meeting(double px, double py) const {
        return place_meeting(px, py, T::kIndex);
    }
    bool place_free(double px, double py) const;  // no instance with the solid flag there
    bool place_empty(double px, double py, double obj = all) const { return !place_meeting(px, py, obj); }
    Instance* instance_place(double px, double py, double obj) const;  // the oldest one there
    template <class T>
    T* instance_place(double px, double py) const {
        return static_cast<T*>(instance_place(px, py, T::kIndex));
    }
    std::vector<Instance*> instance_place_list(double px, double py, double obj) const;  // creation order
    // Gap between collision boxes (0 when they touch or overlap) to the nearest instance of obj;
    // 1000000 when there is none.
    double distance_to_object(double obj) const;
    double distance_to_instance(const Instance& o) const;
    double distance_to_point(double px, double py) const;
    // Built-in motion helpers.
    void motion_set(double dir, double spd);
    void motion_add(double dir, double spd);
    void move_towards_point(double px, double py, double spd);
    // Bounces the built-in motion off instances with the solid flag when the next step would meet one:
    // simply, axis by axis (each blocked axis reversed, both where only the diagonal is blocked), or
    // `precise`ly, mirrored on the normal of the surface found around the instance (shapes as the solid
    // tests see them), so that only the part of the motion into the surface turns round.
    void move_bounce_solid(bool precise);

    // Runs one of this instance's user events now (as the game's scripts do with another instance's).
    void event_user(int n) { userEvent(n); }

    // Engine bookkeeping (not for game code).
    void set_motion_raw(double h, double v, double s, double d) {
        hs_ = h;
        vs_ = v;
        spd_ = s;
        dir_ = d;
        arm_motion();
    }
    double motion_h() const { return hs_; }
    double motion_v() const { return vs_; }
    double motion_s() const { return spd_; }
    double motion_d() const { return dir_; }
};

// Casts with a type test that includes descendants; null when the instance is not of that type.
template <class T>
T* as(Instance* i) {
    return (i && i->is(T::kIndex)) ? static_cast<T*>(i) : nullptr;
}

}  // namespace eng
