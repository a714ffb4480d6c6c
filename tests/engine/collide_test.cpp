// Collision queries and the spatial index: answers match a brute-force check while instances move.
#include "engine/collide/collide.hpp"

#include "world_fixture.hpp"

using namespace enginetest;

TEST_F(EngineTest, PlaceQueriesUseScaledBoxesAndTheSolidFlag) {
    w->start(0);
    Tracer* a = make<Tracer>(0, 0, "a");
    Plain* wall = make<Plain>(20, 0, "wall");
    EXPECT_FALSE(a->place_meeting(4, 0, Plain::kIndex));  // [4,20) stops short of 20
    EXPECT_TRUE(a->place_meeting(5, 0, Plain::kIndex));
    EXPECT_TRUE(a->place_free(5, 0));  // not solid yet
    wall->solid = true;
    EXPECT_FALSE(a->place_free(5, 0));
    EXPECT_EQ(a->instance_place(5, 0, Base::kIndex), wall);
    EXPECT_EQ(a->distance_to_object(Plain::kIndex), 4);
    a->image_xscale = 2;  // the mask scales with the image
    EXPECT_TRUE(a->place_meeting(0, 0, Plain::kIndex));
    EXPECT_EQ(a->bbox_right(), 31);
    a->image_xscale = -1;  // mirrored: the box flips to the left of the origin
    EXPECT_EQ(a->bbox_left(), -16);
    EXPECT_TRUE(eng::collision_line(-100, 8, 100, 8, Plain::kIndex, false, nullptr) == wall);
    EXPECT_EQ(eng::collision_line(-100, 30, 100, 30, Plain::kIndex, false, nullptr), nullptr);
    EXPECT_EQ(eng::collision_point(25, 5, Base::kIndex, false, nullptr), wall);
    EXPECT_EQ(eng::collision_circle(45, 8, 10, Plain::kIndex, false, nullptr), wall);
    EXPECT_EQ(eng::collision_circle(50, 8, 10, Plain::kIndex, false, nullptr), nullptr);
    EXPECT_EQ(eng::collision_rectangle(0, 0, 19, 15, Plain::kIndex, false, nullptr), nullptr);
}

// place_free looks only at solid instances and lets the others' moves wait in the index: a solid one that
// moved, one that moved and only then took the solid flag, and one that dropped and took the flag where it
// stands, are all found as they are now.
TEST_F(EngineTest, PlaceFreeFindsSolidsWhereTheyMovedTo) {
    w->start(0);
    Tracer* a = make<Tracer>(0, 0, "a");
    Plain* s = make<Plain>(100, 0, "s");
    Plain* n = make<Plain>(200, 0, "n");
    s->solid = true;
    EXPECT_FALSE(a->place_free(100, 0));
    s->x = 300;
    n->x = 400;
    EXPECT_TRUE(a->place_free(100, 0));
    EXPECT_FALSE(a->place_free(300, 0));
    EXPECT_TRUE(a->place_free(400, 0));  // not solid
    n->x = 500;
    n->solid = true;
    EXPECT_TRUE(a->place_free(400, 0));
    EXPECT_FALSE(a->place_free(500, 0));
    EXPECT_EQ(a->instance_place(500, 0, Plain::kIndex), n);
    // The flag changed in place, with no move: dropped, taken again (written as a number), read back.
    s->solid = false;
    EXPECT_TRUE(a->place_free(300, 0));
    s->solid = 1;
    EXPECT_FALSE(a->place_free(300, 0));
    EXPECT_TRUE(s->solid && !a->solid);
}

TEST_F(EngineTest, PreciseShapesAreTestedWherePainted) {
    eng::SpriteInfo ring;
    ring.index = 5;
    ring.name = "sprRing";
    ring.precise = true;
    ring.masks.assign(1, std::vector<uint8_t>(256, 0));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (x == 0 || y == 0 || x == 15 || y == 15) ring.masks[0][size_t(y * 16 + x)] = 1;
    eng::sprites().add(ring);
    w->start(0);
    Plain* p = make<Plain>(100, 100, "ring");
    p->sprite_index = 5;
    EXPECT_EQ(eng::collision_point(108, 108, Plain::kIndex, true, nullptr), nullptr);  // the hole
    EXPECT_EQ(eng::collision_point(108, 108, Plain::kIndex, false, nullptr), p);       // its box
    EXPECT_EQ(eng::collision_point(100.5, 108, Plain::kIndex, true, nullptr), p);
    EXPECT_EQ(eng::collision_line(90, 108, 130, 108, Plain::kIndex, true, nullptr), p);
}

TEST_F(EngineTest, SpatialIndexAgreesWithBruteForceAsThingsMove) {
    w->start(0);
    eng::Random g(77);
    std::vector<Base*> items;
    for (int i = 0; i < 300; ++i) items.push_back(make<Plain>(g.random(1200) - 300, g.random(900) - 200));
    for (int round = 0; round < 30; ++round) {
        for (auto* it : items) {
            if (g.random(1) < 0.3) it->x += g.random_range(-40, 40);
            if (g.random(1) < 0.3) it->y += g.random_range(-40, 40);
            if (g.random(1) < 0.05) it->image_yscale = g.random_range(0.5, 3);
        }
        Base* probe = items[size_t(g.irandom(299))];
        double px = g.random(800), py = g.random(600);
        auto fast = probe->instance_place_list(px, py, Plain::kIndex);
        std::vector<eng::Instance*> slow;
        eng::BBox pb = probe->bbox_at(px, py);
        for (auto* o : items)
            if (o != probe && pb.overlaps(o->bbox())) slow.push_back(o);
        ASSERT_EQ(fast, slow) << "round " << round;
        auto* n = w->nearest(px, py, Plain::kIndex);
        double best = 1e300;
        for (auto* o : items) best = std::min(best, eng::point_distance(px, py, o->x, o->y));
        ASSERT_DOUBLE_EQ(eng::point_distance(px, py, n->x, n->y), best);
    }
}

// A crowded room pushes the index through all its layouts at once: cells holding more boxes than they keep
// inline, instances beyond the grid, boxes too large for it, instances without a box, and many at one spot
// (ties go to the oldest). Every answer is checked against a scan of all instances.
TEST_F(EngineTest, CrowdedIndexAnswersAsAFullScan) {
    w->start(0);  // 640 x 480: the grid reaches 512 pixels beyond each side
    eng::Random g(2024);
    std::vector<eng::InstanceId> ids;
    auto spawn = [&] {
        double r = g.random(1);
        double x = r < 0.15 ? g.random_range(-2000, 2600) : g.irandom_range(-20, 660);
        double y = r < 0.15 ? g.random_range(-2000, 2600) : g.irandom_range(-20, 500);
        Base* b = g.random(1) < 0.5 ? static_cast<Base*>(make<Plain>(x, y)) : make<Later>(x, y);
        ids.push_back(b->id);
    };
    for (int i = 0; i < 400; ++i) spawn();
    for (int i = 0; i < 40; ++i) make<Plain>(100, 100);  // one crowded cell, all at one point
    auto live = [&] {
        std::vector<Base*> v;
        for (eng::Instance* i : w->list(Base::kIndex)) v.push_back(static_cast<Base*>(i));
        return v;
    };
    for (int round = 0; round < 60; ++round) {
        for (Base* b : live()) {
            double r = g.random(1);
            if (r < 0.3)
                b->x += g.irandom_range(-70, 70);
            else if (r < 0.4)
                b->y = g.random_range(-1500, 2000);
            else if (r < 0.43)
                b->image_xscale = g.choose({0.5, 3.0, -2.0, 130.0});  // 130: wider than the grid takes
            else if (r < 0.45)
                b->sprite_index = b->sprite_index < 0 ? 0 : -1;
            else if (r < 0.46)
                w->destroy(b);
        }
        for (int i = 0; i < 8; ++i) spawn();
        std::vector<Base*> all = live();
        for (int probe = 0; probe < 12; ++probe) {
            const double px = g.irandom_range(-700, 1400), py = g.irandom_range(-700, 1300);
            const eng::ObjIndex obj = g.choose({Base::kIndex, Plain::kIndex, Tracer::kIndex});
            Base* self = all[size_t(g.irandom(double(all.size() - 1)))];
            const eng::Instance* exclude = g.random(1) < 0.5 ? self : nullptr;
            eng::Instance* best = nullptr;
            double bd = 0;
            for (Base* o : all) {
                if (o == exclude || !o->is(obj)) continue;
                double dd = (o->x - px) * (o->x - px) + (o->y - py) * (o->y - py);
                if (!best || dd < bd || (dd == bd && o->id < best->id)) best = o, bd = dd;
            }
            ASSERT_EQ(w->nearest(px, py, obj, exclude), best) << "round " << round << " probe " << probe;

            std::vector<eng::Instance*> slow;
            bool slow_free = true;
            eng::BBox sb = self->bbox_at(px, py);
            for (Base* o : all)
                if (o != self && o->is(obj) && sb.overlaps(o->bbox())) slow.push_back(o);
            for (Base* o : all)
                if (o != self && o->solid && sb.overlaps(o->bbox())) slow_free = false;
            ASSERT_EQ(self->instance_place_list(px, py, obj), slow) << "round " << round;
            ASSERT_EQ(self->place_free(px, py), slow_free) << "round " << round;

            eng::BBox area{px, py, px + g.irandom(900) + 1, py + g.irandom(300) + 1, true};
            slow.clear();
            for (Base* o : all)
                if (o->is(obj) && area.overlaps(o->bbox())) slow.push_back(o);
            ASSERT_EQ(eng::collision_rectangle_list(area.left, area.top, area.right - 1, area.bottom - 1, obj,
                                                    false, nullptr),
                      slow)
                << "round " << round;
        }
        if (round % 10 == 0)
            for (Base* b : all) b->solid = g.random(1) < 0.2;
    }
}
