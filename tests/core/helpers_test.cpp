/*
 * Pins down the exact results of the shared helper functions: number easing and stepping, the
 * random roll, text splitting and wrapping, speed setting, and the searches for instances in a
 * room. The first tests need no world and call the helpers with plain values, many of them through
 * small case tables. The later ones use a fixture that builds a one-room world with two object
 * types sharing one 16-pixel sprite, so every expected hit can be worked out from box edges.
 */
#include "core/helpers.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace {

using game::approach;
using game::ease;
using game::tween_to;

TEST(Helpers, ApproachAndTween) {
    struct Case {
        double a, b, amount, want;
    };
    // approach() moves by at most the amount and stops on the target: 0.2 toward 0 by 0.4 gives 0,
    // not -0.2, and -1 toward -0.5 by 2 gives -0.5.
    for (Case c : {Case{0.2, 0, 0.4, 0}, Case{5, 5, 1, 5}, Case{0, 10, 3, 3}, Case{10, 0, 3, 7},
                   Case{-1, -0.5, 2, -0.5}})
        EXPECT_DOUBLE_EQ(approach(c.a, c.b, c.amount), c.want) << c.a << " -> " << c.b;

    // tween_to() covers one part in div of the remaining distance: 0 + 10/5 = 2, then 2 + 8/5 =
    // 3.6, so its steps shrink as it nears the target.
    double a = tween_to(0, 10, 5);
    EXPECT_DOUBLE_EQ(a, 2);
    EXPECT_DOUBLE_EQ(tween_to(a, 10, 5), 3.6);
    EXPECT_DOUBLE_EQ(tween_to(10, 0, 5), 8);
    EXPECT_DOUBLE_EQ(tween_to(3, 7, 1), 7);  // div 1 reaches the target at once
    EXPECT_DOUBLE_EQ(tween_to(4, 4, 5), 4);
}

TEST(Helpers, ChanceAlwaysConsumesOneDraw) {
    // The second value of a reference generator with the same seed is what the game's generator
    // must give after one chance(). Skipping the draw for 0 or 100 percent would shift every later
    // random result of a seeded run.
    eng::Random ref(1234);
    ref.random(100);
    double second = ref.random(100);
    for (double p : {0.0, 50.0, 100.0}) {
        eng::random_set_seed(1234);
        game::chance(p);
        EXPECT_EQ(eng::random(100), second) << "chance(" << p << ") must use exactly one draw";
    }
    eng::random_set_seed(5);
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(game::chance(100));
}

TEST(Helpers, EaseCurves) {
    struct Case {
        const char* name;
        double t, want;
    };
    // Names match in any letter case, an unknown name returns t unchanged like "linear", and t is
    // clamped, so "easeoutback" at -2 gives 0.
    const Case cases[] = {
        {"easeoutbounce", 1, 1},
        {"no such curve", 1, 1},
        {"no such curve", 0.3, 0.3},
        {"instant", 0.99, 0},
        {"linear", 0.4, 0.4},
        {"easeoutback", -2, 0},
        {"easeinoutquad", 0.25, 0.125},
        {"easeoutquad", 0.5, 0.75},
        {"easeinoutcubic", 0.75, 0.9375},
        {"easeoutbounce", 0.5, 0.765625},
        {"easeinoutsine", 0.5, 0.5},
        {"EaseInQuad", 0.5, 0.25},
        {"easeInOutBounce", 0.5, 0.5},
        {"easeincirc", 0.6, 0.2},
    };
    for (const Case& c : cases) EXPECT_NEAR(ease(c.name, c.t), c.want, 1e-12) << c.name << " at " << c.t;

    // Every curve but "instant" starts near 0 and ends near 1 inside the open interval, so a wrong
    // formula shows as a jump at an end.
    const char* names[] = {"linear",           "easeinquad",     "easeoutquad",    "easeinoutquad",
                           "easeincubic",      "easeoutcubic",   "easeinoutcubic", "easeinquart",
                           "easeoutquart",     "easeinoutquart", "easeinquint",    "easeoutquint",
                           "easeinoutquint",   "easeinsine",     "easeoutsine",    "easeinoutsine",
                           "easeinexpo",       "easeoutexpo",    "easeinoutexpo",  "easeincirc",
                           "easeoutcirc",      "easeinoutcirc",  "easeinelastic",  "easeoutelastic",
                           "easeinoutelastic", "easeinback",     "easeoutback",    "easeinoutback",
                           "easeoutbounce",    "easeinbounce",   "easeinoutbounce"};
    // The tolerance leaves room for the exponential curves, whose usual formula starts at 2^-10,
    // about 0.001, instead of exactly 0.
    for (const char* n : names) {
        EXPECT_NEAR(ease(n, 1e-9), 0, 0.002) << n;
        EXPECT_NEAR(ease(n, 1 - 1e-9), 1, 0.002) << n;
    }
    // This curve overshoots its target by about a tenth before settling, so callers can get values
    // above 1 from ease().
    double peak = 0;
    for (double t = 0.01; t < 1; t += 0.01) peak = std::max(peak, ease("easeoutback", t));
    EXPECT_NEAR(peak, 1.1, 0.01);

    // The arguments are time, start, change and duration. Time past the duration is not clamped:
    // at 2 of 1 the cubic term is (2 - 1)^3 + 1 = 2, which gives 200 for a change of 100.
    EXPECT_DOUBLE_EQ(game::EaseOutCubic(2, 0, 100, 1), 200);
    EXPECT_DOUBLE_EQ(game::EaseOutCubic(0, 5, 10, 2), 5);
    EXPECT_DOUBLE_EQ(game::EaseOutCubic(2, 5, 10, 2), 15);
}

TEST(Helpers, StringExplode) {
    struct Case {
        const char* text;
        const char* sep;
        std::vector<std::string> want;
    };
    // A trailing separator adds no empty last piece, while a leading or doubled one does give an
    // empty piece. The last case has a separator of more than one byte in UTF-8, which must be cut
    // out whole.
    const Case cases[] = {
        {"5|12|7|", "|", {"5", "12", "7"}},
        {"a,,b", ",", {"a", "", "b"}},
        {"|x", "|", {"", "x"}},
        {"whole text", "|", {"whole text"}},
        {"", "|", {}},
        {"ñ¦ä¦", "¦", {"ñ", "ä"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> level;
        game::string_explode(c.text, c.sep, level);
        EXPECT_EQ(level, c.want) << c.text;
    }
    // The pieces overwrite the vector from index 0 and leave the rest: three pieces over six
    // entries keep "d", "e" and "f". A caller that reuses a vector must clear it to get only the
    // new pieces.
    std::vector<std::string> level = {"a", "b", "c", "d", "e", "f"};
    game::string_explode("1|2|3|", "|", level);
    EXPECT_EQ(level, (std::vector<std::string>{"1", "2", "3", "d", "e", "f"}));
}

TEST(Helpers, StringComma) {
    const std::pair<const char*, const char*> cases[] = {
        {"16777215", "16.777.215"}, {"123", "123"}, {"1000", "1.000"},   {"", ""}, {"999", "999"},
        {"999999", "999.999"},      {"1", "1"},     {"12345", "12.345"},
    };
    for (auto [in, want] : cases) EXPECT_EQ(game::string_comma(in), want) << in;
}

TEST(Helpers, StringWrap) {
    // Six units a character make the widths easy to follow: "aa bb" is 5 * 6 = 30 and still fits a
    // width of 30, while "aa bb cc" at 48 has to break.
    game::set_text_measure([](std::string_view line) { return 6.0 * eng::string_length(line); });
    EXPECT_EQ(game::string_wrap("nospacesatallhere", 10), "nospacesatallhere");
    EXPECT_EQ(game::string_wrap("aa bb cc", 30), "aa bb\ncc");
    EXPECT_EQ(game::string_wrap("a bbbbbbbbbb c", 30), "a\nbbbbbbbbbb\nc");  // the long word stays whole
    EXPECT_EQ(game::string_wrap("short", 300), "short");
    EXPECT_DOUBLE_EQ(game::text_width("ab\nabcd\nc"), 24);
    // The measure is shared by the whole process, so it is taken out again before other tests run.
    game::set_text_measure({});
}

TEST(Helpers, ArrayExists) {
    // Values are compared with a tolerance, so 3.000001 counts as 3.
    EXPECT_TRUE(game::array_exists(std::vector<double>{1, 2, 3.000001}, 3));
    EXPECT_FALSE(game::array_exists(std::vector<double>{}, 0));
    std::vector<std::vector<double>> grid = {{1}, {}, {4, 5, 6}};
    EXPECT_TRUE(game::array_exists(grid, 6));
    EXPECT_FALSE(game::array_exists(grid, 2));
}

// The two speed helpers work on any type with these fields. The built-in speed starts at 3 so that
// its being zeroed can be seen.
struct Mover {
    double vx = 0, vy = 0, v_max = 5, speed = 3;
};

TEST(Helpers, SetAndAddSpeed) {
    Mover m;
    game::set_speed(m, 10, 90);  // straight up the screen, clamped
    EXPECT_NEAR(m.vx, 0, 1e-9);
    EXPECT_DOUBLE_EQ(m.vy, -5);
    EXPECT_EQ(m.speed, 0);
    // Set again to show that add_speed() clears it too, while the push adds to vx and leaves the
    // clamped vy alone.
    m.speed = 2;
    game::add_speed(m, 2, 0);
    EXPECT_NEAR(m.vx, 2, 1e-9);
    EXPECT_DOUBLE_EQ(m.vy, -5);
    EXPECT_EQ(m.speed, 0);
}

// ---- instance queries against a small room ----

constexpr int kBlockSprite = 3999;

struct obj_TestBlock : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 1;
    static constexpr const char* kName = "obj_TestBlock";
    void create() override { sprite_index = kBlockSprite; }
};
struct obj_TestProbe : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 2;
    static constexpr const char* kName = "obj_TestProbe";
    void create() override { sprite_index = kBlockSprite; }
};

struct HelperRoom : ::testing::Test {
    eng::Registry reg;
    std::unique_ptr<eng::World> w;
    void SetUp() override {
        eng::SpriteInfo s;
        s.index = kBlockSprite;
        s.name = "spr_TestBlock16";
        eng::sprites().add(s);  // 16 x 16, box 0..15
        reg.add<obj_TestBlock>();
        reg.add<obj_TestProbe>();
        reg.finalize();
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
        eng::RoomDef r;
        r.index = 0;
        r.name = "room_Test";
        w->add_room(std::move(r));
        w->start(0);
    }
    void TearDown() override { eng::set_current_world(nullptr); }
};

TEST_F(HelperRoom, RangeFinder) {
    auto* probe = w->create<obj_TestProbe>(0, 0);
    EXPECT_EQ(game::range_finder(probe, 0, 100, 0, 600, obj_TestBlock::kIndex, false, true), -1);
    // The box spans y 92 to 107, so the ray along y = 100 meets it.
    w->create<obj_TestBlock>(200, 92);  // its left edge at x = 200
    double d = game::range_finder(probe, 0, 100, 0, 600, obj_TestBlock::kIndex, false, true);
    EXPECT_NEAR(d, 200, 1.0);
    // The caller itself is left out only when asked.
    EXPECT_EQ(game::range_finder(probe, 8, -50, 270, 100, obj_TestProbe::kIndex, false, true), -1);
    // The ray goes down from y = -50 and meets the probe's own top edge at 0, which is 50 away.
    EXPECT_NEAR(game::range_finder(probe, 8, -50, 270, 100, obj_TestProbe::kIndex, false, false), 50, 1.0);
}

TEST_F(HelperRoom, ListQueriesAnswerNoneInsteadOfEmpty) {
    auto* probe = w->create<obj_TestProbe>(0, 0);
    EXPECT_FALSE(game::instance_place_list(*probe, 100, 100, obj_TestBlock::kIndex).has_value());
    EXPECT_FALSE(game::collision_line_list(probe, 0, 50, 300, 50, obj_TestBlock::kIndex, false, true));
    EXPECT_EQ(game::instance_random(obj_TestBlock::kIndex), -1);

    auto* b1 = w->create<obj_TestBlock>(100, 100);
    auto* b2 = w->create<obj_TestBlock>(108, 100);
    // Placed at x = 104 the probe spans 104 to 119, overlapping both blocks (100 to 115 and 108 to
    // 123).
    auto near = game::instance_place_list(*probe, 104, 100, obj_TestBlock::kIndex);
    ASSERT_TRUE(near.has_value());
    EXPECT_EQ(*near, (std::vector<eng::Instance*>{b1, b2}));
    // The probe stands on this very spot, so an empty answer shows that the caller never finds
    // itself.
    EXPECT_FALSE(game::instance_place_list(*probe, 0, 0, obj_TestProbe::kIndex).has_value());
    auto line = game::collision_line_list(probe, 0, 104, 300, 104, obj_TestBlock::kIndex, false, true);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->size(), 2u);
    double r = game::instance_random(obj_TestBlock::kIndex);
    EXPECT_TRUE(r == b1->id || r == b2->id);
    EXPECT_EQ(game::instance_nearest_notme(*probe, 0, 0, obj_TestProbe::kIndex), nullptr);
}

TEST_F(HelperRoom, MouseOverIsStrict) {
    eng::RawInput raw;
    raw.pointer[0].gui_x = 200;  // room x 100 through the 320-wide view on the 640-wide layer
    raw.pointer[0].gui_y = 100;  // room y 50
    eng::input().begin_frame(raw);
    EXPECT_TRUE(game::mouse_over(99, 49, 101, 51));
    EXPECT_FALSE(game::mouse_over(100, 40, 120, 60));  // on the left edge
    EXPECT_FALSE(game::mouse_over(80, 50, 120, 60));   // on the top edge
    // An empty frame replaces the pointer position in the shared input, so it does not carry over
    // into later tests.
    eng::input().begin_frame(eng::RawInput{});
}

}  // namespace
