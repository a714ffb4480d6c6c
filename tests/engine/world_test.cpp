// The engine's frame order, room changes, instance life cycle and iteration rules.
#include <algorithm>

#include "world_fixture.hpp"

using namespace enginetest;

namespace {
struct Suicidal : Base {
    static constexpr eng::ObjIndex kIndex = 9;
    static constexpr const char* kName = "Suicidal";
    void create() override { eng::world().destroy(this); }
};
// Destroys its victim in its own animation-end event.
struct Reaper : Tracer {
    static constexpr eng::ObjIndex kIndex = 10;
    static constexpr const char* kName = "Reaper";
    eng::Instance* victim = nullptr;
    void animationEnd() override {
        Tracer::animationEnd();
        if (victim) eng::world().destroy(victim);
        victim = nullptr;
    }
};
struct Missing : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 30;  // never registered
};
struct Orphan : Missing {
    static constexpr eng::ObjIndex kIndex = 7;
    static constexpr const char* kName = "Orphan";
};
std::vector<std::string> only(const std::string& tag) {
    std::vector<std::string> v;
    for (auto& s : trace())
        if (s.rfind(tag + ":", 0) == 0) v.push_back(s.substr(tag.size() + 1));
    return v;
}
}  // namespace

TEST_F(EngineTest, FrameRunsEventsInTheDocumentedOrder) {
    w->start(0);
    Tracer* a = make<Tracer>(0, 0, "a");
    make<Plain>(8, 8, "p");  // overlaps a: a's collision event runs
    a->alarm[0] = 1;
    a->image_speed = 1;  // sprite 0 has one frame: the animation wraps every frame
    w->post_async(eng::AsyncEvent{eng::AsyncKind::Http, {{"id", 7}}});
    trace().clear();
    frame();
    std::vector<std::string> want = {"begin",   "alarm0", "step",   "collide:p", "end",   "draw",
                                     "drawend", "gui",    "guiend", "animend",   "async7"};
    EXPECT_EQ(only("a"), want);
}

TEST_F(EngineTest, InstancesRunByObjectIndexThenCreationAndOrderCanBeOverridden) {
    w->start(0);
    make<Later>(0, 0, "late1");
    make<Tracer>(0, 0, "t1");
    make<Tracer>(0, 0, "t2");
    trace().clear();
    frame();
    std::vector<std::string> steps;
    for (auto& s : trace())
        if (s.size() > 5 && s.substr(s.size() - 5) == ":step") steps.push_back(s);
    EXPECT_EQ(steps, (std::vector<std::string>{"t1:step", "t2:step", "late1:step"}));

    // Room Start of the Tracer type after every other type (a controller that must see the room set up).
    eng::Registry r2;
    r2.add<Base>();
    r2.add<Tracer, Base>().set_order(eng::Ev::RoomStart, 100);
    r2.add<Later, Tracer>();
    eng::World w2(r2);
    eng::set_current_world(&w2);
    eng::RoomDef d;
    d.index = 0;
    d.name = "r";
    eng::Placement p1, p2;
    p1.obj = Tracer::kIndex;
    p2.obj = Later::kIndex;
    d.instances = {p1, p2};
    w2.add_room(d);
    trace().clear();
    w2.start(0);
    std::vector<std::string> starts;
    for (auto& s : trace())
        if (s.find("roomstart") != std::string::npos) starts.push_back(s);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(w2.list(Later::kIndex).size(), 1u);
    eng::set_current_world(w.get());
}

TEST_F(EngineTest, AlarmsCountDownFireOnceAndRuleForFractionsHolds) {
    w->start(0);
    struct Case {
        double value;
        int fires_in_frame;  // 0 = never
    } cases[] = {{1, 1}, {3, 3}, {0.2, 1}, {13.33, 14}, {0, 0}, {-1, 0}};
    for (auto c : cases) {
        Tracer* t = make<Tracer>(0, 0, "x");
        Plain* quiet = make<Plain>(500, 400, "q");  // no handler: still counts down
        t->alarm[2] = c.value;
        quiet->alarm[5] = c.value;
        trace().clear();
        int fired_at = 0;
        for (int f = 1; f <= 20; ++f) {
            frame();
            if (!fired_at && std::count(trace().begin(), trace().end(), "x:alarm2")) fired_at = f;
        }
        EXPECT_EQ(fired_at, c.fires_in_frame) << "alarm " << c.value;
        EXPECT_EQ(std::count(trace().begin(), trace().end(), "x:alarm2"), c.fires_in_frame ? 1 : 0);
        if (c.value > 0) {
            EXPECT_EQ(t->alarm[2], -1);
            EXPECT_EQ(quiet->alarm[5], -1);
        }
        w->destroy(t, false);
        w->destroy(quiet, false);
    }
}

TEST_F(EngineTest, AnAlarmArmedByAnotherAlarmWaitsForTheNextFrame) {
    w->start(0);
    Tracer* t = make<Tracer>(0, 0, "r");
    t->on_alarm = [](Tracer& self, int n) {
        if (n == 0) self.alarm[1] = 1;
    };
    t->alarm[0] = 1;
    trace().clear();
    frame();
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "r:alarm1"), 0);
    frame();
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "r:alarm1"), 1);
}

// The alarm pass passes over an instance whose alarms have all run out; every way of writing an alarm (an
// element, fill, a loop over them, a copy of another instance's, a restored snapshot) makes it count again.
TEST_F(EngineTest, AnAlarmWrittenAfterTheOthersRanOutCountsDown) {
    w->start(0);
    Tracer* source = make<Tracer>(0, 0, "src");
    source->alarm[4] = 50;
    struct Way {
        const char* name;
        std::function<void(Tracer&)> write;
    };
    const Way ways[] = {
        {"element", [](Tracer& i) { i.alarm[4] = 2; }},
        {"fill", [](Tracer& i) { i.alarm.fill(2); }},
        {"loop",
         [](Tracer& i) {
             for (double& v : i.alarm) v = 2;
         }},
        {"copy",
         [&](Tracer& i) {
             source->alarm[4] = 2;
             i.alarm = source->alarm;
         }},
        {"snapshot",
         [&](Tracer& i) {
             i.alarm[4] = 2;
             auto bytes = w->snapshot();
             i.alarm[4] = -1;
             std::string why;
             ASSERT_TRUE(w->restore(bytes, &why)) << why;
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string tag = way.name;
        Tracer* t = make<Tracer>(0, 0, tag);
        t->alarm[0] = 1;
        for (int f = 0; f < 3; ++f) frame();  // the alarm runs out in the first; then nothing runs
        way.write(*t);
        t = w->find<Tracer>(t->id);  // a restored snapshot made the instance anew
        ASSERT_NE(t, nullptr);
        t->tag = tag;
        trace().clear();
        frame();
        EXPECT_EQ(std::count(trace().begin(), trace().end(), tag + ":alarm4"), 0);
        frame();
        EXPECT_EQ(std::count(trace().begin(), trace().end(), tag + ":alarm4"), 1);
        w->destroy(t, false);
        source = w->find<Tracer>(source->id);
    }
}

// The first instance of a type made inside an event loop (here an alarm, as a decal settling into a layer
// it has to make) must not disturb the loop's own list of instances.
TEST_F(EngineTest, AnEventMayMakeTheFirstInstanceOfAnyType) {
    w->start(0);
    for (int i = 0; i < 40; ++i) {
        Tracer* t = make<Tracer>(0, 0, "a");
        t->alarm[0] = 1;
        t->on_alarm = [this](Tracer&, int) { make<Plain>(0, 0); };
    }
    frame();
    EXPECT_EQ(w->count(Plain::kIndex), 40);
}

TEST_F(EngineTest, CreateAndDestroyDuringIteration) {
    w->start(0);
    for (int i = 0; i < 3; ++i) make<Tracer>(0, 0, "w" + std::to_string(i));
    int visited = 0;
    w->with<Tracer>([&](Tracer& t) {
        ++visited;
        make<Tracer>(0, 0, "new");  // not visited by this loop
        if (t.tag == "w0") {
            // destroying a later one skips it
            for (auto* i : w->list(Tracer::kIndex))
                if (static_cast<Tracer*>(i)->tag == "w1") w->destroy(i);
        }
    });
    EXPECT_EQ(visited, 2);
    EXPECT_EQ(w->count(Tracer::kIndex), 2 + 2);  // w1 gone, two made by the loop

    // A destroyed instance is gone at once for every query, and writes to it stay harmless.
    Tracer* t = make<Tracer>(100, 100, "gone");
    double id = t->id;
    w->destroy(t);
    EXPECT_FALSE(w->exists(id));
    EXPECT_EQ(w->find(id), nullptr);
    t->x = 5;  // harmless until the frame reclaims it
    EXPECT_EQ(static_cast<Tracer*>(w->nearest(100, 100, Tracer::kIndex))->tag.substr(0, 1), std::string("w"));
    EXPECT_TRUE(std::count(trace().begin(), trace().end(), "gone:destroy"));
    EXPECT_TRUE(std::count(trace().begin(), trace().end(), "gone:cleanup"));
    frame();

    // An instance that destroys itself in its own Create: the maker may still write to it.
    eng::Registry r2;
    r2.add<Base>();
    r2.add<Suicidal, Base>();
    eng::World w2(r2);
    eng::set_current_world(&w2);
    eng::RoomDef d;
    d.index = 0;
    w2.add_room(d);
    w2.start(0);
    auto* s = w2.create<Suicidal>(1, 1);
    ASSERT_NE(s, nullptr);
    s->counter = 3;
    EXPECT_FALSE(w2.exists(s->id));
    w2.frame();
    EXPECT_EQ(w2.live_count(), 0u);
    eng::set_current_world(w.get());
}

// The animation pass reads an instance's liveness from beside its image index: an instance destroyed by an
// earlier one's animation-end event is passed over, and the pass goes on to the next.
TEST_F(EngineTest, AnInstanceDestroyedByAnAnimationEndIsNotAnimated) {
    eng::Registry r2;
    r2.add<Base>();
    r2.add<Tracer, Base>();
    r2.add<Reaper, Tracer>();
    ASSERT_TRUE(r2.finalize());
    eng::World w2(r2);
    eng::set_current_world(&w2);
    eng::RoomDef d;
    d.index = 0;
    w2.add_room(d);
    w2.start(0);
    auto* a = w2.create<Reaper>(0, 0);
    auto* v = w2.create<Tracer>(0, 0);
    auto* z = w2.create<Tracer>(0, 0);
    a->tag = "a";
    v->tag = "v";
    z->tag = "z";
    for (eng::Instance* i :
         {static_cast<eng::Instance*>(a), static_cast<eng::Instance*>(v), static_cast<eng::Instance*>(z)}) {
        i->sprite_index = 1;  // four frames
        i->image_speed = 2;
        i->image_index = 3;
    }
    a->victim = v;
    trace().clear();
    w2.frame();
    EXPECT_EQ(only("v"), (std::vector<std::string>{"begin", "step", "end", "draw", "drawend", "gui", "guiend",
                                                   "destroy", "cleanup"}));
    EXPECT_EQ(v->image_index, 3);  // written by no pass after it died
    EXPECT_EQ(z->image_index, 1);
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "z:animend"), 1);
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "a:animend"), 1);
    eng::set_current_world(w.get());
}

TEST_F(EngineTest, IdsAreNeverReusedAndAnObjectIndexMeansItsOldestInstance) {
    w->start(0);
    Tracer* a = make<Tracer>(0, 0, "a");
    Later* l = make<Later>(0, 0, "l");
    double first = a->id;
    EXPECT_GE(first, eng::kFirstInstanceId);
    w->destroy(a);
    frame();
    Tracer* b = make<Tracer>(0, 0, "b");
    EXPECT_GT(b->id, l->id);
    // Tracer's oldest instance (descendants included) is now the Later one.
    EXPECT_EQ(w->resolve(Tracer::kIndex), l);
    EXPECT_EQ(w->count(Base::kIndex), 2);
    EXPECT_EQ(w->resolve(eng::noone), nullptr);
}

TEST_F(EngineTest, RoomChangeWaitsForTheEventAndSkipsTheRestOfTheFrame) {
    eng::RoomDef d = *w->room_def(1);
    eng::Placement pl;
    pl.obj = Tracer::kIndex;
    pl.x = 10;
    pl.y = 20;
    pl.code = [](eng::Instance& i) { note(static_cast<Tracer&>(i).tag + ":code"); };
    d.instances = {pl};
    d.creation_code = [] { note("room1:creation"); };
    w->add_room(d);
    w->start(0);
    Tracer* asker = make<Tracer>(0, 0, "asker");
    Later* later = make<Later>(0, 0, "later");
    Tracer* keeper = make<Tracer>(0, 0, "keeper");
    keeper->persistent = true;
    const double later_id = later->id, keeper_id = keeper->id;
    asker->on_step = [&](Tracer&) {
        eng::room_goto(2);
        eng::room_goto(1);  // the last request of the event wins
        note("asker:after-goto");
    };
    trace().clear();
    frame();
    EXPECT_EQ(w->room(), 1);
    auto& t = trace();
    auto pos = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) - t.begin(); };
    // the asker's event ran to its end; no later Step, no End Step, no drawing in the old room
    EXPECT_LT(pos("asker:after-goto"), pos("asker:roomend"));
    EXPECT_EQ(std::count(t.begin(), t.end(), "later:step"), 0);
    EXPECT_EQ(std::count(t.begin(), t.end(), "asker:end"), 0);
    EXPECT_EQ(std::count(t.begin(), t.end(), "keeper:draw"), 0);
    // Room End for all, removal with Clean Up but no Destroy, the persistent one kept
    EXPECT_TRUE(std::count(t.begin(), t.end(), "later:roomend"));
    EXPECT_TRUE(std::count(t.begin(), t.end(), "later:cleanup"));
    EXPECT_EQ(std::count(t.begin(), t.end(), "later:destroy"), 0);
    EXPECT_TRUE(w->exists(keeper_id));
    EXPECT_FALSE(w->exists(later_id));
    // placed instance: Create, then its own code; then the room's code; then Room Start for everyone
    EXPECT_LT(pos("b:create"), pos("b:code"));
    EXPECT_LT(pos("b:code"), pos("room1:creation"));
    EXPECT_LT(pos("room1:creation"), pos("keeper:roomstart"));
    EXPECT_LT(pos("room1:creation"), pos("b:roomstart"));
    auto placed = w->list(Tracer::kIndex);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1]->x, 10);
    // the next frame runs in the new room
    trace().clear();
    frame();
    EXPECT_TRUE(std::count(t.begin(), t.end(), "keeper:step"));
}

TEST_F(EngineTest, PersistenceCanBeSwitchedOnAtRunTime) {
    w->start(0);
    Tracer* a = make<Tracer>(0, 0, "a");
    a->on_step = [](Tracer& self) {
        self.persistent = true;
        eng::room_goto(2);
    };
    frame();
    EXPECT_EQ(w->room(), 2);
    EXPECT_TRUE(w->exists(a->id));
}

TEST_F(EngineTest, ACollisionEventCanBePerformedOnDemand) {
    w->start(0);
    Tracer* a = make<Tracer>(0, 0, "a");
    Plain* far = make<Plain>(300, 300, "far");
    trace().clear();
    EXPECT_TRUE(w->perform_collision(*a, *far));
    EXPECT_FALSE(w->perform_collision(*far, *a));  // Plain declares no collision events
    EXPECT_EQ(trace(), (std::vector<std::string>{"a:collide:far"}));
}

TEST_F(EngineTest, CollisionWithASolidPutsBothBackFirst) {
    w->start(0);
    Tracer* a = make<Tracer>(0, 0, "a");
    Plain* p = make<Plain>(40, 0, "p");
    p->solid = true;
    a->hspeed = 30;  // built-in motion carries it into p this frame
    trace().clear();
    frame();
    bool seen = std::count(trace().begin(), trace().end(), "a:collide:p") > 0;
    EXPECT_TRUE(seen);
    EXPECT_EQ(a->x, 0);  // back at its previous position
    EXPECT_EQ(p->x, 40);
}

TEST_F(EngineTest, SpeedDirectionAndComponentsStayCoupled) {
    w->start(0);
    Plain* p = make<Plain>(0, 0);
    p->speed = 2;
    p->direction = 90;
    EXPECT_NEAR(p->hspeed, 0, 1e-12);
    EXPECT_NEAR(p->vspeed, -2, 1e-12);
    p->hspeed = 3;
    p->vspeed = 4;
    EXPECT_DOUBLE_EQ(p->speed, 5);
    EXPECT_NEAR(p->direction, 360 - 53.130102354, 1e-6);
    p->friction = 1;
    frame();  // friction first, then the move
    EXPECT_DOUBLE_EQ(p->speed, 4);
    EXPECT_NEAR(p->x, 2.4, 1e-9);
    EXPECT_NEAR(p->y, 3.2, 1e-9);
    p->speed = -2;  // negative speed moves backwards
    EXPECT_NEAR(p->hspeed, -1.2, 1e-9);
}

// The motion pass visits only instances with motion; one that stood still must move again as soon as any of
// speed, friction or gravity is written, also after a snapshot is restored.
TEST_F(EngineTest, BuiltInMotionResumesWhenWrittenAgain) {
    w->start(0);
    Plain* p = make<Plain>(0, 0);
    Plain* q = make<Plain>(100, 0);
    frame();  // neither moves
    p->gravity = 0.5;
    p->gravity_direction = 270;  // down
    q->hspeed = 1;
    frame();
    EXPECT_DOUBLE_EQ(p->y, 0.5);
    EXPECT_DOUBLE_EQ(q->x, 101);
    q->hspeed = 0;
    frame();
    EXPECT_DOUBLE_EQ(q->x, 101);
    q->motion_set(0, 2);
    frame();
    EXPECT_DOUBLE_EQ(q->x, 103);
    q->friction = 1;
    frame();  // slowed to 1, then moved
    frame();  // slowed to 0
    EXPECT_DOUBLE_EQ(q->x, 104);
    const double pid = p->id;
    const std::vector<uint8_t> bytes = w->snapshot();
    ASSERT_TRUE(w->restore(bytes));
    frame();
    Plain* r = w->find<Plain>(pid);
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->vspeed, 3);  // still falling: 0.5 more in each of the six frames
    EXPECT_DOUBLE_EQ(r->y, 10.5);
}

TEST_F(EngineTest, RealsCompareEqualWithinTheToleranceButOrderExactly) {
    double v = 0;
    for (int i = 0; i < 10; ++i) v += 0.1;
    EXPECT_TRUE(v < 1);
    EXPECT_TRUE(eng::eq(v, 1));
    EXPECT_TRUE(eng::eq(1, 1.000009));
    EXPECT_FALSE(eng::eq(1, 1.00001));
}

TEST_F(EngineTest, RegistryRejectsUnknownParentsAndCycles) {
    eng::Registry r;
    r.add<Orphan, Missing>();  // Missing itself is never registered
    EXPECT_FALSE(r.finalize());
    EXPECT_TRUE(reg.is_a(Later::kIndex, Base::kIndex));
    EXPECT_FALSE(reg.is_a(Base::kIndex, Later::kIndex));
    EXPECT_EQ(reg.parent_of(Later::kIndex), Tracer::kIndex);
}

// Larger depth first, a layer before instances at its depth, then creation order; the order follows every
// change of depth, visibility and membership from one frame to the next, and a frame without changes draws
// as the one before.
TEST_F(EngineTest, DrawOrderFollowsDepthLayersAndCreationFromFrameToFrame) {
    w->start(0);
    Tracer* a = make<Tracer>(0, 0, "a");
    Tracer* b = make<Tracer>(0, 0, "b");
    Tracer* c = make<Later>(0, 0, "c");
    c->depth = 10;
    w->add_layer(0, [] { note("L:draw"); });
    auto drawn = [&] {
        trace().clear();
        frame();
        std::vector<std::string> v;
        for (auto& s : trace())
            if (s.size() > 5 && s.substr(s.size() - 5) == ":draw") v.push_back(s.substr(0, s.size() - 5));
        return v;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(drawn(), (V{"c", "L", "a", "b"}));
    EXPECT_EQ(drawn(), (V{"c", "L", "a", "b"}));
    a->depth = -5;
    EXPECT_EQ(drawn(), (V{"c", "L", "b", "a"}));
    b->visible = false;
    EXPECT_EQ(drawn(), (V{"c", "L", "a"}));
    w->destroy(c);
    make<Tracer>(0, 0, "d");
    EXPECT_EQ(drawn(), (V{"L", "d", "a"}));
    b->visible = true;
    EXPECT_EQ(drawn(), (V{"L", "b", "d", "a"}));
    b->depth = 0.5;
    EXPECT_EQ(drawn(), (V{"b", "L", "d", "a"}));
}
