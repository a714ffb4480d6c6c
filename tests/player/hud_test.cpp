// The HUD: the heart row and its lives counter, the counters' texts, the charge bar, the use of the active
// item by a tap on its slot, the shakes, the easings of the experience bar and of the pause dim.
#include "assets.hpp"
#include "core/globals.hpp"
#include "hud_fixture.hpp"
#include "items/item_flags.hpp"
#include "player/player_hit.hpp"

using namespace game;
using hudtest::HudWorld;

namespace {

class Hud : public HudWorld {};

TEST_F(Hud, HeartRowAndLives) {
    const int shield = 210, gold = 213;
    struct Case {
        const char* name;
        double hp_max, hp;
        std::vector<double> kinds, points;
        double top, lives;
        std::vector<std::pair<int, double>> hearts;  // (sprite, frame) in drawing order
        int slots;
        const char* lives_text;  // "" none
        double lives_x, lives_y;
    } cases[] = {
        {"7 of 7 half hearts, 5 left",
         7,
         5,
         {-1},
         {0},
         -1,
         0,
         {{spr::spr_UI_Corazon_, 2},
          {spr::spr_UI_Corazon_, 2},
          {spr::spr_UI_Corazon_, 1},
          {spr::spr_UI_Corazon_, 0}},
         4,
         "x1",
         79 + 16 * 4 + 6,
         14},
        {"an empty stack takes a blank slot",
         4,
         4,
         {-1},
         {0},
         0,
         -1,
         {{spr::spr_UI_Corazon_, 2}, {spr::spr_UI_Corazon_, 2}},
         3,
         "",
         0,
         0},
        {"special hearts follow the containers",
         2,
         2,
         {shield, gold},
         {2, 1},
         1,
         2,
         {{spr::spr_UI_Corazon_, 2}, {spr::spr_UI_ShieldHeart, 2}, {spr::spr_UI_GoldHeart, 1}},
         3,
         "x3",
         79 + 16 * 3 + 6,
         14},
        {"a full first row: the counter stays in that row",
         16,
         16,
         {-1},
         {0},
         -1,
         0,
         std::vector<std::pair<int, double>>(8, {spr::spr_UI_Corazon_, 2}),
         8,
         "x1",
         79 + 16 * 8 + 6,
         14},
        {"14 containers leave room for two of five",
         28,
         28,
         {shield, shield, gold, gold, gold},
         {2, 2, 2, 2, 2},
         4,
         0,
         {},
         16,
         "x1",
         79 + 16 * 8 + 6,
         24 + 18 - 10},
        {"40 half hearts: 16 containers and nothing else",
         40,
         40,
         {gold, gold},
         {2, 2},
         1,
         0,
         {},
         16,
         "x1",
         79 + 16 * 8 + 6,
         32},
    };
    for (const Case& c : cases) {
        p->HP_Max = c.hp_max;
        p->HP = c.hp;
        p->HP_Extra = c.kinds;
        p->HP_Extra_Q = c.points;
        p->HP_Extra_S = c.top;
        p->Lives = c.lives;
        const HudHeartRow row = hud_heart_row(*p);
        EXPECT_EQ(row.slots, c.slots) << c.name;
        if (!c.hearts.empty()) {
            ASSERT_EQ(row.hearts.size(), c.hearts.size()) << c.name;
            for (size_t k = 0; k < c.hearts.size(); ++k) {
                EXPECT_EQ(row.hearts[k].sprite, c.hearts[k].first) << c.name << " " << k;
                EXPECT_EQ(row.hearts[k].frame, c.hearts[k].second) << c.name << " " << k;
            }
        }
        EXPECT_EQ(row.lives_shown, *c.lives_text != 0) << c.name;
        if (row.lives_shown) {
            EXPECT_EQ(row.lives_text, c.lives_text) << c.name;
            EXPECT_EQ(row.lives_x, c.lives_x) << c.name;
            EXPECT_EQ(row.lives_y, c.lives_y) << c.name;
        }
    }
    // 14 containers and a stack of five: the two lowest stack slots take slots 14 and 15 of the second row.
    p->HP_Max = p->HP = 28;
    p->HP_Extra = {shield, gold, gold, gold, gold};
    p->HP_Extra_Q = {2, 1, 2, 2, 2};
    p->HP_Extra_S = 4;
    const HudHeartRow row = hud_heart_row(*p);
    ASSERT_EQ(row.hearts.size(), 16u);
    EXPECT_EQ(row.hearts[14].sprite, spr::spr_UI_ShieldHeart);
    EXPECT_EQ(row.hearts[15].sprite, spr::spr_UI_GoldHeart);
    EXPECT_EQ(row.hearts[15].frame, 1);
    EXPECT_EQ(row.hearts[15].x, 79 + 16 * 7);
    EXPECT_EQ(row.hearts[15].y, 24 + 18);
}

TEST_F(Hud, CountersAndChargeBar) {
    for (auto [n, text] : {std::pair{0.0, "00"}, {5.0, "05"}, {12.0, "12"}, {100.0, "100"}})
        EXPECT_EQ(hud_count_text(n), text);

    const int green = eng::make_colour_rgb(106, 190, 48), blue = eng::make_colour_rgb(83, 117, 255),
              purple = eng::make_colour_rgb(137, 49, 189);
    struct Case {
        double cargas, max, reusable, one_use;
        double f, top;
        int colour;
    } cases[] = {
        {999, 999, 0, 0, 1, 18, green},  // no active item held yet: full and green
        {4, 4, 1, 0, 1, 18, blue},
        {4, 4, 1, 1, 1, 18, blue},  // reusable wins over one-use
        {2, 2, 0, 1, 1, 18, purple},
        {0, 4, 0, 0, 0.15, 57 - 39 * 0.15,
         eng::make_colour_rgb(int(217 - 111 * 0.15), int(87 + 103 * 0.15), int(99 - 51 * 0.15))},
        {2, 4, 0, 0, 0.5, 37.5, eng::make_colour_rgb(int(217 - 55.5), int(87 + 51.5), int(99 - 25.5))},
        {0, 0, 0, 0, 1, 18, green},  // a maximum of 0 counts as full, not as a division by zero
    };
    for (const Case& c : cases) {
        const HudChargeBar b = hud_charge_bar(c.cargas, c.max, c.reusable, c.one_use);
        EXPECT_NEAR(b.f, c.f, 1e-9) << c.cargas << "/" << c.max;
        EXPECT_NEAR(b.fill_top, c.top, 1e-9) << c.cargas << "/" << c.max;
        EXPECT_EQ(b.colour, c.colour) << c.cargas << "/" << c.max;
    }
}

// A tap on the slot uses the held item only with a full charge, while the game runs; the charge then falls
// to 0, or stays full for a reusable item.
TEST_F(Hud, TapOnTheSlotUsesTheActiveItem) {
    struct Case {
        const char* name;
        double item, cargas, paused;
        bool used;
    } cases[] = {
        {"full charge", 14, 4, 0, true},
        {"charge 3 of 4", 14, 3, 0, false},
        {"paused", 14, 4, 1, false},
        {"no active item", -1, 4, 0, false},
    };
    for (const Case& c : cases) {
        global.Jugador_Item_Usable = c.item;
        global.Pausado = c.paused;
        p->Cargas = c.cargas;
        p->Cargas_Max = 4;
        p->alarm[obj_Jugador::kAlarmPose] = -1;
        click(32, 30);
        EXPECT_EQ(p->alarm[obj_Jugador::kAlarmPose] > 0, c.used) << c.name;
        EXPECT_EQ(p->Cargas, c.used ? 0 : c.cargas) << c.name;
        if (c.used) {
            EXPECT_EQ(p->Show_Item_ID, c.item);
            EXPECT_EQ(p->alarm[obj_Jugador::kAlarmPose], 30 - 1) << "the item's cast time";
        }
    }
    global.Pausado = 0;
    // Outside the slot's area (bounds excluded) nothing happens.
    p->Cargas = 4;
    global.Jugador_Item_Usable = 14;
    p->alarm[obj_Jugador::kAlarmPose] = -1;
    click(52, 30);
    click(32, 10);
    EXPECT_LE(p->alarm[obj_Jugador::kAlarmPose], 0);
    // A reusable item keeps its charge full, and a touch point other than the mouse uses it too.
    const double reusable = *std::find_if(item_reusable_ids().begin(), item_reusable_ids().end(),
                                          [](int id) { return item_flags(id).usable; });
    global.Jugador_Item_Usable = reusable;
    frame();  // the slot reads the new item's flags
    click(30, 30, 2);
    EXPECT_GT(p->alarm[obj_Jugador::kAlarmPose], 0);
    EXPECT_EQ(p->Cargas, 4);
}

// A hit reaches the HUD: the hearts flash red for exactly 10 frames.
TEST_F(Hud, AHitFlashesTheHeartsForTenFrames) {
    p->HP = 6;
    scr_jugador_common_hurt(*p, 1, nullptr);
    ASSERT_LT(p->HP, 6);
    EXPECT_EQ(hud()->alarm[control_UI::kAlarmHeartFlash], 10);
    frames(9);
    EXPECT_GT(hud()->alarm[control_UI::kAlarmHeartFlash], 0);
    frame();
    EXPECT_FALSE(hud()->alarm[control_UI::kAlarmHeartFlash] > 0);
}

TEST_F(Hud, ShakesAndEasings) {
    control_UI* u = hud();
    u->lockedsx = u->lockedsy = 3;
    u->lockedbsx = 3;
    for (double magnitude : {2, 1, 0}) {
        frame();
        EXPECT_EQ(std::abs(u->lockedsx), magnitude);
        EXPECT_EQ(std::abs(u->lockedsy), magnitude);
        EXPECT_EQ(std::abs(u->lockedbsx), magnitude);
        EXPECT_EQ(u->lockedbsy, 0);
    }
    // The experience shown closes a tenth of the gap each frame.
    p->Experience = 50;
    p->Experience2 = 0;
    frame();
    EXPECT_NEAR(p->Experience2, 5, 1e-9);
    // The dim: 0.09 on the first paused frame, a tenth of the gap to 0.9 after, never reaching it; back
    // toward 0 the same way after the resume.
    u->TogglePause();
    frame();
    EXPECT_NEAR(u->Alpha, 0.09, 1e-9);
    frame();
    EXPECT_NEAR(u->Alpha, 0.09 + 0.081, 1e-9);
    frames(200);
    EXPECT_LT(u->Alpha, 0.9);
    EXPECT_GT(u->Alpha, 0.89);
    const double paused = u->Alpha;
    u->TogglePause();
    frame();
    EXPECT_NEAR(u->Alpha, paused * 0.9, 1e-9);
    // Without a player nothing of it moves, not even the dim.
    const double before = u->Alpha;
    w->destroy(p, false);
    frame();
    EXPECT_EQ(u->Alpha, before);
}

}  // namespace
