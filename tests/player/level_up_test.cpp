// Experience and level-up: the curve, the status points and the three cards picked by mouse, touch or
// gamepad, paused or not, and their leave.
#include "player/level_up.hpp"

#include "damage_fixture.hpp"

using namespace game;
using namespace damagetest;

namespace {

class LevelUp : public DamageWorld {
protected:
    std::vector<objLevelUpStat*> cards() {
        std::vector<objLevelUpStat*> out;
        eng::world().with<objLevelUpStat>([&](objLevelUpStat& c) { out.push_back(&c); });
        return out;
    }
    objLevelUpStat* card(int stat) {
        for (objLevelUpStat* c : cards())
            if (eng::eq(c->stat, stat)) return c;
        return nullptr;
    }
    // A press of the pointer over a card (its room position seen through view 0 on the interface).
    eng::RawInput press_on(const objLevelUpStat& c) {
        eng::RawInput raw;
        raw.pointer[0].gui_x = (c.x - w->view.x) * 640 / w->view.w;
        raw.pointer[0].gui_y = (c.y - w->view.y) * 360 / w->view.h;
        raw.pointer[0].down[0] = true;
        return raw;
    }
    // Pad slot 0 holding GP_ACTION and pressing `button` in this frame (after a frame without it).
    eng::RawInput pad(bool action, int button) {
        eng::RawInput raw;
        raw.pad[0].connected = true;
        if (action) raw.pad[0].down[int(global.GP_ACTION) - eng::gp::kFirstButton] = true;
        if (button > 0) raw.pad[0].down[button - eng::gp::kFirstButton] = true;
        return raw;
    }
};

TEST_F(LevelUp, TheExperienceCurve) {
    // Each step needs 50 more than the last, from 100; level 99 ends levelling; a surplus is lost.
    double total = 0;
    for (int level = 1; level < 99; ++level) {
        ASSERT_EQ(p->Level, level);
        ASSERT_EQ(p->ExperienceMax, 100 + 50 * (level - 1)) << level;
        if (level < 5) total += p->ExperienceMax;
        p->Experience = p->ExperienceMax + 30;
        player_level_up();
        ASSERT_EQ(p->Experience, 0);
    }
    EXPECT_EQ(total, 700);  // level 5 from level 1
    EXPECT_EQ(p->Level, 99);
    EXPECT_EQ(p->ExperienceMax, 99999999);
    player_level_up();  // an item's level-up past 99
    EXPECT_EQ(p->ExperienceMax, 99999999 + 50);
    EXPECT_EQ(p->stats, 99);
    EXPECT_EQ(count(obj::control_LevelUp), 1);  // one chooser however many points
}

TEST_F(LevelUp, TwoAtOnceOneChooserThreeCardsEachPick) {
    player_level_up();
    player_level_up();
    EXPECT_EQ(p->Level, 3);
    EXPECT_EQ(p->stats, 2);
    EXPECT_EQ(count(obj::control_LevelUp), 1);
    ASSERT_EQ(cards().size(), 3u);
    frame();
    // The cards stand at the bottom of the view, 40 px apart, and follow it.
    EXPECT_EQ(card(0)->x, 160 - 40);
    EXPECT_EQ(card(1)->x, 160);
    EXPECT_EQ(card(2)->x, 160 + 40);
    EXPECT_EQ(card(1)->y, 180 - 40);
    w->view.x = 100;
    frame();
    EXPECT_EQ(card(1)->x, 260);

    struct Pick {
        int stat;
        double obj_Jugador::*field;
        double before, after;
    };
    p->HP = p->HP_Max = 6;
    for (const Pick& k : {Pick{objLevelUpStat::kStatHealth, &obj_Jugador::HP, 6, 8},
                          Pick{objLevelUpStat::kStatDamage, &obj_Jugador::Fuerza, 2, 3}}) {
        SCOPED_TRACE(k.stat);
        EXPECT_EQ(p->*k.field, k.before);
        EXPECT_TRUE(card(k.stat)->pick());
        EXPECT_EQ(p->*k.field, k.after);
    }
    EXPECT_EQ(p->HP_Max, 8);  // one more container, filled
    EXPECT_EQ(p->stats, 0);
    // The last point spent: every card leaves at once and is gone 90 frames later with the chooser.
    for (objLevelUpStat* c : cards()) {
        EXPECT_TRUE(c->leaving());
        EXPECT_EQ(c->alarm[0], 90);
    }
    EXPECT_FALSE(card(2)->pick());
    frames(45);
    EXPECT_FALSE(card(2)->pick());
    EXPECT_EQ(p->stats, 0);
    EXPECT_EQ(p->Cadencia_Disparo, 4.5);
    // A level-up while they leave adds the point but no cards.
    player_level_up();
    EXPECT_EQ(p->stats, 1);
    EXPECT_EQ(cards().size(), 3u);
    frames(46);
    EXPECT_EQ(cards().size(), 0u);
    EXPECT_EQ(count(obj::control_LevelUp), 0);
    // The next room start shows the cards again for the point that waited.
    w->room_goto(rm::room_Normal);
    w->settle();
    frame();
    EXPECT_EQ(count(obj::control_LevelUp), 1);
    EXPECT_EQ(cards().size(), 3u);
}

TEST_F(LevelUp, PickedByMouseOrGamepadPausedOrNot) {
    player_level_up();
    player_level_up();
    player_level_up();
    frame();
    ASSERT_EQ(cards().size(), 3u);
    EXPECT_EQ(card(0)->devices, 0);  // no pad when they came: no hints, even once a pad is plugged in

    global.Pausado = 1;
    frame(press_on(*card(2)));
    EXPECT_EQ(p->Cadencia_Disparo, 5.5);
    EXPECT_EQ(p->stats, 2);
    frame();

    // The pad: GP_ACTION held while the card's button is pressed; the button alone picks nothing.
    frame(pad(false, 0));
    frame(pad(false, int(global.GP_SHOOT_DOWN)));
    EXPECT_EQ(p->stats, 2);
    frame(pad(true, 0));
    frame(pad(true, int(global.GP_SHOOT_LEFT)));
    EXPECT_EQ(p->Fuerza, 3);
    EXPECT_EQ(p->stats, 1);
    global.Pausado = 0;

    // Cards that came while a pad was connected show its hints.
    for (objLevelUpStat* c : cards()) eng::instance_destroy(c);
    eng::with(obj::control_LevelUp, [](eng::Instance& c) { eng::instance_destroy(c); });
    frame(pad(false, 0));
    eng::input().begin_frame(pad(false, 0));
    player_level_up();
    ASSERT_EQ(cards().size(), 3u);
    EXPECT_EQ(card(1)->devices, 1);
}

TEST_F(LevelUp, FrenzyItemAndTheOnlineGuest) {
    hold({295});
    player_level_up();
    EXPECT_EQ(p->Bonus_Odd_Mushroom, 760);
    EXPECT_EQ(p->alarm[obj_Jugador::kAlarmInvulnerable], 760);

    // A guest gets no level, no point and no cards: its level follows the host's.
    for (objLevelUpStat* c : cards()) eng::instance_destroy(c);
    eng::with(obj::control_LevelUp, [](eng::Instance& c) { eng::instance_destroy(c); });
    online(false);
    player_level_up();
    EXPECT_EQ(p->Level, 2);
    EXPECT_EQ(p->stats, 1);
    EXPECT_EQ(count(obj::control_LevelUp), 0);
}

}  // namespace
