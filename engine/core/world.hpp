// The world: the instances, the rooms, and the frame.
//
// Frame order (one call of frame(), 60 per second):
//   1. xprevious/yprevious := x/y for every instance
//   2. Begin Step
//   3. Alarms: each running alarm (value > 0) counts down by 1, also while the game is paused and whether or
//      not the type has a handler; when it reaches 0 or below it is set to -1 and its event runs. A
//      fractional value therefore fires in the frame its countdown crosses 0 (13.33 fires in the 14th frame,
//      0.2 in the 1st). A value of 0 or below is idle.
//   4. Keyboard events (pressed, held, released; keys in ascending code), then pointer events
//   5. Step
//   6. Built-in motion: friction, gravity, then x += hspeed, y += vspeed
//   7. Collision events, for each pair of overlapping instances whose types declare them; when either is
//      solid both go back to their previous positions first
//   8. End Step, then Outside Room / Outside View 0
//   9. Dead instances reclaimed
//  10. Draw (larger depth first, background layers interleaved by depth), Draw End, Draw GUI, Draw GUI End
//  11. Animation: image_index += image_speed, Animation End when it wraps
//  12. Asynchronous events (HTTP, dialogs, network, services)
// Within an event, instances run by (the type's order for that event, object index, creation order).
//
// A room change (room_goto and friends) takes effect when the event that asked for it has finished: no
// further event of the frame runs (no drawing either), Room End runs for every instance, non-persistent
// instances are removed (Clean Up runs, Destroy does not), the new room's placed instances are created in
// their fixed order (each followed by its own set-up code), the room's creation code runs, then Room Start
// runs for every instance; the next frame starts in the new room. The last request of an event wins.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/collide/spatial.hpp"
#include "engine/core/instance.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/room.hpp"

namespace eng {

class Archive;

struct DrawLayer {
    int id = 0;
    double depth = 0;
    std::function<void()> draw;
    bool persistent = false;  // survives room changes
};

class World {
public:
    explicit World(Registry& reg);
    ~World();
    World(const World&) = delete;

    Registry& registry() { return reg_; }
    const Registry& registry() const { return reg_; }

    // ---- rooms ----
    void add_room(RoomDef def);
    const RoomDef* room_def(int index) const;
    int room_by_name(const std::string& name) const;  // -1 when unknown
    const std::string& room_name(int index) const;
    int first_room() const;
    int room() const { return room_; }
    double room_width = 320, room_height = 180;
    View view;  // view 0

    // Enters `r` at once (the first room of a run of the program, or a test's starting point).
    void start(int r);
    void room_goto(int r);
    void room_goto_next();
    void room_goto_previous();
    void room_restart();
    void game_restart();  // every instance removed, the restart hook called, then the first room entered
    void game_end();
    bool ended() const { return ended_; }
    bool room_change_pending() const { return pending_ != kNone; }

    // ---- instances ----
    // Runs Create at once; the new instance does not join an event loop already running. Answers null for
    // an unknown type (with a message in the log).
    Instance* create(double x, double y, ObjIndex obj);
    template <class T>
    T* create(double x, double y) {
        return static_cast<T*>(create(x, y, T::kIndex));
    }
    // Destroy runs at once (unless run_event is false), then Clean Up; from the start of its Destroy event
    // the instance takes no further part: no query or loop finds it. Its memory lives to the end of the
    // frame, so writes to it stay harmless.
    void destroy(Instance* i, bool run_event = true);
    // Runs self's collision event with `other` now, as if they touched (answers false when self's type has
    // no collision event for other's type).
    bool perform_collision(Instance& self, Instance& other);
    Instance* find(InstanceId id) const;
    template <class T>
    T* find(InstanceId id) const {
        return as<T>(find(id));
    }
    // A number that names an object type (below the first instance id) stands for its oldest instance.
    Instance* resolve(double id_or_obj) const;
    bool exists(double id_or_obj) const { return resolve(id_or_obj) != nullptr; }
    int count(ObjIndex obj) const;
    std::vector<Instance*> list(ObjIndex obj) const;  // live instances of obj and descendants, creation order
    Instance* first(ObjIndex obj) const;
    Instance* nth(ObjIndex obj, int n) const;
    Instance* nearest(double x, double y, ObjIndex obj, const Instance* exclude = nullptr) const;
    Instance* furthest(double x, double y, ObjIndex obj) const;
    size_t live_count() const;
    const std::vector<Instance*>& all_in_order() const { return all_; }  // includes dead until reclaimed

    // `with`: visits live instances of obj (descendants included) in creation order. Instances created by
    // the body are not visited; instances destroyed during the loop are skipped.
    template <class F>
    void with(ObjIndex obj, F&& f) {
        for (Instance* i : list(obj))
            if (i->alive()) f(*i);
    }
    template <class T, class F>
    void with(F&& f) {
        for (Instance* i : list(T::kIndex))
            if (i->alive()) f(*static_cast<T*>(i));
    }

    // ---- frame ----
    void frame();
    uint64_t frame_count() const { return frames_; }
    bool in_room_change() const { return changing_room_; }
    // Performs a pending room change now (between frames; the driver does this after input and tests use it).
    void settle();

    // Background layers drawn in depth order among the instances (tile layers, room shells).
    int add_layer(double depth, std::function<void()> draw, bool persistent = false);
    void remove_layer(int id);
    DrawLayer* layer(int id);

    // Asynchronous events are queued from any thread and delivered at the end of the frame.
    void post_async(AsyncEvent e);

    // ---- hooks for the other engine modules and the game ----
    struct Hooks {
        std::function<void()> begin_frame;      // before step 1 (input sampling happens before frame())
        std::function<void()> begin_draw;       // before the Draw events
        std::function<void()> begin_gui;        // before the Draw GUI events
        std::function<void()> end_draw;         // after Draw GUI End
        std::function<void()> end_frame;        // after the asynchronous events (audio tick)
        std::function<void()> game_restart;     // resets the game's globals for game_restart
        std::function<void(Archive&)> globals;  // the game's globals, for snapshots and dumps
        std::function<void()> quit;             // the window is closing, between two frames: last words
    } hooks;
    // Extra state saved in snapshots (tile layers, audio, ...), by name.
    void add_archive_hook(const std::string& name, std::function<void(Archive&)> fn);

    // ---- snapshot ----
    // The whole running game: globals, random generator, current room and view, every instance.
    std::vector<uint8_t> snapshot() const;
    // Restores a snapshot; a damaged or mismatched one is refused (the world stays as it was) with a reason.
    bool restore(const std::vector<uint8_t>& bytes, std::string* why = nullptr);
    bool save_snapshot(const std::string& path, std::string* why = nullptr) const;
    bool load_snapshot(const std::string& path, std::string* why = nullptr);
    uint64_t checksum() const;  // of the game state (the snapshot's payload)
    void dump_json(std::string& out) const;

    // A number that identifies this build's object table; snapshots carry it.
    uint64_t signature() const;

    SpatialIndex& spatial() { return spatial_; }
    void touch(Instance* i);

private:
    static constexpr int kNone = -1000000;
    friend class SnapshotIO;

    enum class PendingKind { Goto, Restart, GameRestart };
    // Liveness is kept twice: beside the position for the step passes, beside the depth for the draw list.
    static void set_alive(Instance* i, bool a) {
        i->alive_ = a;
        i->drawn_alive_ = a;
    }
    bool dispatch(Ev ev, const std::function<void(Instance&)>& fn);
    bool dispatch_fast(Ev ev, void (Instance::*fn)());
    const std::vector<ObjIndex>& types_for(Ev ev);
    bool run_alarms();
    bool run_keyboard();
    bool run_pointer();
    void run_motion();
    bool run_collisions();
    void run_outside();
    bool run_draw(Ev ev, void (Instance::*fn)(), bool with_layers, size_t slot);
    void run_animation();
    void run_async();
    void reap();
    void do_room_change();
    void enter_room(int r);
    void remove_all(bool keep_persistent);
    void request(PendingKind k, int r);
    Instance* adopt(std::unique_ptr<Instance> inst, ObjIndex obj, double x, double y, InstanceId id);

    Registry& reg_;
    std::vector<RoomDef> rooms_;  // by index
    std::vector<int> room_order_;
    int room_ = -1;
    int pending_ = kNone;
    PendingKind pending_kind_ = PendingKind::Goto;
    bool ended_ = false;
    bool changing_room_ = false;
    uint64_t frames_ = 0;

    std::vector<std::unique_ptr<Instance>> owned_;
    std::vector<std::unique_ptr<Instance>> graveyard_;  // reclaimed last time
    std::vector<Instance*> all_;                        // creation order
    std::vector<std::vector<Instance*>> by_type_;       // creation order per object index
    std::vector<int> live_by_type_;
    std::unordered_map<double, Instance*> by_id_;
    double next_id_ = kFirstInstanceId;
    bool need_reap_ = false;
    // The instances the motion pass visits: every instance whose built-in motion, friction or gravity was
    // written since the pass last found them all zero (and every new one), by creation order once sorted.
    std::vector<Instance*> moving_;
    bool moving_unsorted_ = false;
    friend class Instance;

    std::array<std::vector<ObjIndex>, kEvCount> ev_types_;
    bool ev_types_valid_ = false;

    std::vector<DrawLayer> layers_;
    int next_layer_ = 1;

    // The drawing order of each draw event. When the instances and layers to draw, with their depths, are
    // the same as the last frame's, the order sorted then is used again.
    struct DrawItem {
        double depth;
        uint64_t order;
        Instance* inst;
        const DrawLayer* layer;
        bool operator==(const DrawItem&) const = default;
    };
    struct DrawOrder {
        std::vector<DrawItem> gathered, sorted;
    };
    std::array<DrawOrder, 4> draw_orders_;  // Draw, Draw End, Draw GUI, Draw GUI End
    std::vector<DrawItem> draw_scratch_;

    std::mutex async_mutex_;
    std::deque<AsyncEvent> async_;

    std::vector<std::pair<std::string, std::function<void(Archive&)>>> archive_hooks_;
    SpatialIndex spatial_;
    mutable std::vector<char> want_scratch_;
    mutable ObjIndex want_obj_ = -1;
    mutable uint64_t want_mask_ = 0;
};

// The world the game's scripts act on.
World& world();
World* current_world();
void set_current_world(World* w);

}  // namespace eng
