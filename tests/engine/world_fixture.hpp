// A small world of test types for the engine tests.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/store/archive.hpp"

namespace enginetest {

inline std::vector<std::string>& trace() {
    // One list shared by all the files that include this header; it outlives each test, so SetUp
    // clears it.
    static std::vector<std::string> t;
    return t;
}
inline void note(const std::string& s) {
    trace().push_back(s);
}

// Sprite 0: a 16x16 box with its origin at the top-left corner; sprite 1: 4 frames.
inline void add_test_sprites() {
    // Width, height and origin are left at the SpriteInfo defaults, so the box tests rest on
    // those.
    eng::SpriteInfo s;
    s.index = 0;
    s.name = "sprBox";
    eng::sprites().add(s);
    eng::SpriteInfo a;
    a.index = 1;
    a.name = "sprAnim";
    // With four frames, an image index of 3 at speed 2 reaches 5, wraps to 1 and ends the
    // animation once.
    a.frames = 4;
    eng::sprites().add(a);
}

struct Base : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 1;
    static constexpr const char* kName = "Base";
    Base() { sprite_index = 0; }
    std::string tag = "b";
    double counter = 0;
    // A subtype that saves more must call this first, or tag and counter drop out of its
    // snapshots.
    void fields(eng::Archive& a) override { a("tag", tag)("counter", counter); }
};

// Records every event it receives.
struct Tracer : Base {
    static constexpr eng::ObjIndex kIndex = 2;
    static constexpr const char* kName = "Tracer";
    void create() override { note(tag + ":create"); }
    void destroy() override { note(tag + ":destroy"); }
    void cleanUp() override { note(tag + ":cleanup"); }
    void beginStep() override { note(tag + ":begin"); }
    void alarmEvent(int n) override {
        note(tag + ":alarm" + std::to_string(n));
        // The event is noted before the callback runs, so whatever the callback notes comes after
        // it. Calling an empty std::function would throw, hence the test.
        if (on_alarm) on_alarm(*this, n);
    }
    void step() override {
        note(tag + ":step");
        if (on_step) on_step(*this);
    }
    void endStep() override { note(tag + ":end"); }
    void draw() override { note(tag + ":draw"); }
    void drawEnd() override { note(tag + ":drawend"); }
    void drawGui() override { note(tag + ":gui"); }
    void drawGuiEnd() override { note(tag + ":guiend"); }
    void roomStart() override { note(tag + ":roomstart"); }
    void roomEnd() override { note(tag + ":roomend"); }
    void animationEnd() override { note(tag + ":animend"); }
    void asyncEvent(const eng::AsyncEvent& e) override { note(tag + ":async" + e.str("id")); }
    void onOther(Base& o) { note(tag + ":collide:" + o.tag); }
    // The callbacks are not in fields(), so an instance made anew by a restored snapshot has none
    // until the test sets them again.
    std::function<void(Tracer&)> on_step;
    std::function<void(Tracer&, int)> on_alarm;
};

// A second traced type with a larger index (runs after Tracer within an event).
struct Later : Tracer {
    static constexpr eng::ObjIndex kIndex = 3;
    static constexpr const char* kName = "Later";
};

// Handles no events, so it leaves nothing in the trace itself and serves as a silent partner for
// collisions.
struct Plain : Base {
    static constexpr eng::ObjIndex kIndex = 4;
    static constexpr const char* kName = "Plain";
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log_set_quiet(true);
        add_test_sprites();
        trace().clear();
        reg.add<Base>();
        reg.add<Tracer, Base>().collide(&Tracer::onOther);
        reg.add<Later, Tracer>();
        reg.add<Plain, Base>();
        // A failure here ends SetUp and skips the test body; TearDown still runs, with w null.
        ASSERT_TRUE(reg.finalize());
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
        for (int r = 0; r < 3; ++r) {
            eng::RoomDef d;
            d.index = r;
            d.name = "room" + std::to_string(r);
            d.width = 640;
            d.height = 480;
            w->add_room(d);
        }
    }
    void TearDown() override {
        // The world is destroyed while it is still the current one; the pointer is then cleared so
        // it does not dangle into the next test.
        w.reset();
        eng::set_current_world(nullptr);
    }
    // Runs one frame with no input.
    void frame() {
        eng::RawInput raw;
        eng::input().begin_frame(raw);
        w->frame();
    }
    template <class T>
    T* make(double x, double y, const std::string& tag = "t") {
        // Create has already run when the tag is set, so it is traced as "b:create" whatever tag
        // is passed. The world owns the instance.
        T* t = w->create<T>(x, y);
        t->tag = tag;
        return t;
    }

    // Declared before w, so it is destroyed after the world built on it.
    eng::Registry reg;
    std::unique_ptr<eng::World> w;
};

}  // namespace enginetest
