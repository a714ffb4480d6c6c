// Experience orbs: their flight, what they give on a touch and at room end, the level-up, and the orbs made
// without a player.
#include "loot/objExperienceOrb.hpp"
#include "loot_fixture.hpp"

namespace loottest {
namespace {

class Orbs : public LootWorld {
protected:
    game::objExperienceOrb* orb(double x, double y, double value) {
        auto* o = make<game::objExperienceOrb>(x, y);
        o->value = value;
        return o;
    }
};

TEST_F(Orbs, SpringAwayStopAfterSeventeenFramesThenHomeIn) {
    Player* p = make_player(100, 100);
    auto* o = orb(200, 100, 1);
    const double d0 = o->distance_to_point(p->x, p->y);
    EXPECT_NEAR(o->speed, -5, 1e-9);
    frame(17);
    EXPECT_NEAR(o->speed, 0, 0.01);                        // stopped after 17 frames
    EXPECT_GT(o->distance_to_point(p->x, p->y), d0 + 20);  // having flown off first
    frame();
    EXPECT_GT(o->speed, 0);  // turned
    frame(7);
    EXPECT_NEAR(o->speed, 1.5, 0.05);
    frame(15);
    EXPECT_NEAR(o->speed, 2.85, 0.05);
    // Pointed at the player while it homes.
    EXPECT_NEAR(o->direction, eng::point_direction(o->x, o->y, p->x, p->y), 2);
}

TEST_F(Orbs, WhatATouchAndTheRoomEndGive) {
    struct Case {
        const char* name;
        std::vector<double> items;
        double pet;
        bool room_end;  // credited when the room is left instead of touched
        double value, gained;
    };
    const Case cases[] = {
        {"plain touch", {}, -1, false, 5, 5},
        {"Turbo Mode and Ghost Murkmaw", {221}, 51, false, 5, 15},
        {"room end with Ghost Murkmaw only", {}, 51, true, 5, 5},
        {"room end with Turbo Mode", {221}, -1, true, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        hold(c.items);
        Player* p = make_player(100, 100);
        p->myPet = c.pet;
        p->ExperienceMax = 1000;
        orb(c.room_end ? 400 : 100, c.room_end ? 300 : 100, c.value);
        if (c.room_end) {
            frame();
            go(kOtherRoom);
        } else {
            frame(60);
        }
        EXPECT_EQ(count(game::obj::objExperienceOrb), 0);
        EXPECT_NEAR(p->Experience, c.gained, 1e-9);
        // The player flashed green or yellow (its own timers are off here, so the colour stays).
        const double colour = p->flashColor;
        EXPECT_TRUE(colour == 65280 || colour == 65535) << colour;
    }
}

TEST_F(Orbs, ReachingTheNeedLevelsUpAndTheSurplusIsLost) {
    Player* p = make_player(100, 100);
    p->Experience = 95;
    p->ExperienceMax = 100;
    orb(100, 100, 10);
    frame(60);
    EXPECT_EQ(p->Level, 2);
    EXPECT_EQ(p->Experience, 0);
}

TEST_F(Orbs, WithoutALocalPlayerAnOrbVanishesGivingNothing) {
    orb(100, 100, 3);
    EXPECT_EQ(count(game::obj::objExperienceOrb), 0);
    Player* p = make_player(100, 100);
    auto* o = orb(300, 300, 3);
    frame();
    eng::instance_destroy(p);
    frame();
    EXPECT_EQ(count(game::obj::objExperienceOrb), 0);
    (void)o;
}

TEST_F(Orbs, InTheBossIntroductionRoomNoBurstNoSound) {
    Player* p = make_player(100, 100);
    go(game::rm::room_Transicion_Jefe);
    orb(100, 100, 2);
    frame(60);
    EXPECT_EQ(p->Experience, 2);
    EXPECT_EQ(count(game::obj::fx_Sprite), 0);
    EXPECT_FALSE(eng::audio_is_playing(game::snd::sndExperienceOrb));
}

}  // namespace
}  // namespace loottest
