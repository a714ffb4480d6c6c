// Firing from the keyboard and the fire chain: directions, positions, cooldown and hands, the extra shots,
// the bursts, the laser, the use on attack, and the characters that make no standard shot.
#include <cmath>
#include <vector>

#include "player_fixture.hpp"

namespace playertest {
namespace {

using game::FireDir;
using game::obj_Jugador;
using game::obj_Jugador_Disparo;

// Fires through held keys stepped by frame() or by calling fire() directly, then reads the shots
// that appeared. The shot count taken just before a frame serves as an index into all_shots(), so
// the entries from that index on are the new shots. That works while shots come back in creation
// order and none vanish during the frame. Tests that loop over cases call renew() for a fresh
// player and destroy the old shots before the next case, since player, world and key state are
// shared within a test.
class PlayerFire : public PlayerWorld {
protected:
    std::vector<obj_Jugador_Disparo*> all_shots() {
        std::vector<obj_Jugador_Disparo*> out;
        eng::with<obj_Jugador_Disparo>([&](obj_Jugador_Disparo& s) { out.push_back(&s); });
        return out;
    }
    // The fire directions of the shots made by one frame of held keys.
    std::vector<double> directions_fired(std::initializer_list<int> keys) {
        for (int k : keys) hold(k);
        int before = shots();
        frame();
        release_all();
        std::vector<double> dirs;
        auto v = all_shots();
        for (size_t k = size_t(before); k < v.size(); ++k) dirs.push_back(v[k]->Direccion_Relativa);
        return dirs;
    }
};

// The hand sign -1 shifts a vertical shot 3 px sideways: up starts at 312 + 3 = 315, down at 312 -
// 3 = 309. Horizontal shots start 10 px to the side and 1 px higher, at 167, in both directions.
TEST_F(PlayerFire, EachDirectionLeavesFromItsHandWithItsSpeed) {
    struct Case {
        int key;
        double x, y, hs, vs, angle, rel;
    } cases[] = {
        // the player stands at (312, 168) with Disparo_Move -1 and shot speed 2.5
        {eng::vk::up, 315, 158, 0, -2.5, 90, 0},
        {eng::vk::down, 309, 178, 0, 2.5, 90, 2},
        {eng::vk::left, 302, 167, -2.5, 0, 0, 3},
        {eng::vk::right, 322, 167, 2.5, 0, 0, 1},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        renew();
        hold(c.key);
        frame();
        auto v = all_shots();
        ASSERT_FALSE(v.empty());
        // The newest shot is last in the list, so back() is the one this case fired.
        obj_Jugador_Disparo* s = v.back();
        // The start position is compared because it stays put while the shot itself moves.
        EXPECT_DOUBLE_EQ(s->xstart, c.x);
        EXPECT_DOUBLE_EQ(s->ystart, c.y);
        EXPECT_DOUBLE_EQ(s->H_SPEED, c.hs);
        EXPECT_DOUBLE_EQ(s->V_SPEED, c.vs);
        EXPECT_DOUBLE_EQ(s->image_angle, c.angle);
        EXPECT_EQ(s->Direccion_Relativa, c.rel);
        // 60 frames a second over 4.5 shots a second gives 13.33 frames. The full value is still
        // there after the frame, so the shot is made after that frame's alarm countdown.
        EXPECT_NEAR(p->alarm[0], 60 / 4.5, 1e-9);
        EXPECT_EQ(p->player_has_shot, 1);
        for (auto* o : v) eng::instance_destroy(o);
    }
}

TEST_F(PlayerFire, HeldFireAlternatesHandsAtTheFireRate) {
    start_run();
    hold(eng::vk::up);
    std::vector<uint64_t> at;
    std::vector<double> xs;
    // With the first shot in frame 1, the others fall in frames 15 and 29 and a fourth would come
    // in frame 43, so 40 frames hold exactly three.
    for (int f = 1; f <= 40; ++f) {
        int before = shots();
        frame();
        if (shots() > before) {
            at.push_back(uint64_t(f));
            xs.push_back(all_shots().back()->xstart);
        }
    }
    // The cooldown of 13.33 frames runs out in the 14th frame after the shot.
    ASSERT_EQ(at.size(), 3u);
    // 13.33 frames are still 0.33 short after 13 countdown steps, so the wait rounds up to 14
    // whole frames.
    EXPECT_EQ(at[1] - at[0], 14u);
    EXPECT_EQ(at[2] - at[1], 14u);
    // The hand changes sides with each shot, 3 px right and then 3 px left of the player's x of
    // 312.
    EXPECT_DOUBLE_EQ(xs[0], 315);
    EXPECT_DOUBLE_EQ(xs[1], 309);
    EXPECT_DOUBLE_EQ(xs[2], 315);
}

// Directions are numbered clockwise from up (0 up, 1 right, 2 down, 3 left), so the opposite is
// two steps on: left 3 gives 1. The comparison covers creation order too. With both items, firing
// up gives 0, then 2 from item 7, then 2, 1, 3 from item 33.
TEST_F(PlayerFire, KeyOrderAndTheExtraShotItems) {
    struct Case {
        const char* what;
        std::vector<double> items;
        std::vector<int> keys;
        std::vector<double> dirs;
    } cases[] = {
        {"up and right fire up", {0}, {eng::vk::up, eng::vk::right}, {0}},
        {"all four fire up", {0}, {eng::vk::up, eng::vk::down, eng::vk::left, eng::vk::right}, {0}},
        {"item 7 adds the backward shot", {0, 7}, {eng::vk::left}, {3, 1}},
        {"item 33 fires all ways", {0, 33}, {eng::vk::right}, {1, 0, 3, 2}},
        {"both: the opposite twice", {0, 7, 33}, {eng::vk::up}, {0, 2, 2, 1, 3}},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renew(c.items);
        for (int k : c.keys) hold(k);
        int before = shots();
        frame();
        std::vector<double> dirs;
        auto v = all_shots();
        for (size_t k = size_t(before); k < v.size(); ++k) dirs.push_back(v[k]->Direccion_Relativa);
        EXPECT_EQ(dirs, c.dirs);
        for (auto* o : v) eng::instance_destroy(o);
    }
}

TEST_F(PlayerFire, TheItemPoseHoldsFireAndTheDeathTest) {
    start_run();
    // Three frames leave 2 of the 5 on the pose alarm, so the player with no health still stands;
    // three more run it out and the death test goes through.
    p->alarm[obj_Jugador::kAlarmPose] = 5;
    p->HP = 0;
    hold(eng::vk::up);
    frames(3);
    EXPECT_EQ(shots(), 0);
    EXPECT_TRUE(player_alive()) << "the death test waits for the pose";
    frames(3);
    EXPECT_FALSE(player_alive());
}

TEST_F(PlayerFire, CharactersWithoutStandardShots) {
    // Chosen before start_run(), because the floor's player_chan_shoot is already expected to be 0
    // right after it.
    game::global.characterSelected = 10;  // no soul in this room: the chain ends at the shot
    start_run();
    EXPECT_EQ(floor->player_chan_shoot, 0);
    hold(eng::vk::up);
    // 20 frames are longer than the 13.33-frame cooldown of a standard shot, so a delayed shot
    // would show as well.
    frames(20);
    EXPECT_EQ(shots(), 0);
}

TEST_F(PlayerFire, UseOnAttackSpendsAFullActiveItemInsteadOfShooting) {
    game::global.characterSelected = 3;
    start_run();
    EXPECT_EQ(p->use_item_on_attack, 1);
    game::player_get_item(22);
    frames(121);  // the pick-up pose ends
    ASSERT_EQ(p->Cargas, p->Cargas_Max);
    hold(eng::vk::right);
    frame();
    EXPECT_GT(p->alarm[obj_Jugador::kAlarmPose], 25) << "the item's pose (its cast time)";
    EXPECT_EQ(p->Cargas, 0);
    EXPECT_EQ(shots(), 0);
    EXPECT_EQ(p->Show_Item_ID, 22);
    release_all();
    // These frames let the cast pose run down with the key up. If the item were used again, its
    // new pose of more than 25 frames could not run out in the 20 frames that follow, so an alarm
    // at or below 0 proves that the empty charge blocked it.
    frames(40);
    hold(eng::vk::right);
    frames(20);
    EXPECT_LE(p->alarm[obj_Jugador::kAlarmPose], 0) << "an item not full is not used";
}

// The expected counts are one shot plus a quarter for each act after the first: 1 + 40 / 4 = 11
// and 1 + 28 / 4 = 8.
TEST_F(PlayerFire, BulletHellChargesAQuarterShotPerActAndReleasesOnePerFrame) {
    struct Case {
        int acts;
        int expect;
    } cases[] = {{41, 11}, {29, 8}};
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acts);
        renew({0, 331});
        // The item list has just been replaced, so the cached item effects are rebuilt before the
        // key goes down.
        p->refresh_item_cache();
        hold(eng::vk::up);
        frames(c.acts);
        EXPECT_EQ(shots(), 0) << "charging makes no shot";
        if (c.acts == 41) {
            EXPECT_EQ(p->bullet_hell_bullets, 11);
            EXPECT_EQ(p->flashColor, eng::make_colour_rgb(255, 160, 64));
        }
        release_all();
        std::vector<double> hands;
        int first = -1;
        // With the first shot in frame 3 and one a frame after it, 11 shots end in frame 13, well
        // inside the 20. A frame adds one entry to hands however many shots it made, so two shots
        // in one frame would leave the list short.
        for (int f = 1; f <= 20; ++f) {
            int before = shots();
            frame();
            if (shots() > before) {
                if (first < 0) first = f;
                hands.push_back(all_shots().back()->xstart);
            }
        }
        EXPECT_EQ(first, 3) << "the first burst shot three frames after the last charging act";
        ASSERT_EQ(int(hands.size()), c.expect);
        for (size_t k = 1; k < hands.size(); ++k) EXPECT_NE(hands[k], hands[k - 1]) << "hands alternate";
        for (auto* o : all_shots()) eng::instance_destroy(o);
    }
}

TEST_F(PlayerFire, ALastingLaserBeamEndsTheAct) {
    start_run();
    game::player_get_item(122);  // the beam becomes the ammunition
    p->refresh_item_cache();
    // fire() is called directly, with no frame in between, so the beam timer can be read at its
    // full 60 and the second call meets a beam that is certainly still on.
    p->fire(FireDir::Left);
    EXPECT_EQ(p->Laser_Direction, 180);
    EXPECT_NEAR(p->alarm[obj_Jugador::kAlarmLaser], 60, 1e-9);
    p->fire(FireDir::Up);
    EXPECT_EQ(p->Laser_Direction, 180) << "a beam that lasts is not replaced";
    EXPECT_EQ(shots(), 0);
    // The beam's range (20 frames) re-arms the player's beam timer for 60 more.
    frames(60);
    // The first 60 frames would have run out by now, so a direction still at 180 shows the re-arm.
    // The beam must then end within the next 20 frames, when the direction goes back to -1, the
    // value for no beam.
    EXPECT_EQ(p->Laser_Direction, 180);
    frames(20);
    EXPECT_EQ(p->Laser_Direction, -1);
}

TEST_F(PlayerFire, VolleysFireEveryThirdFrameOneFewerThanTheCount) {
    start_run();
    p->Rafaga = 5;
    p->alarm[obj_Jugador::kAlarmVolleyPacing] = 20;
    std::vector<int> at;
    // No key is held, so the shots come from the volley alone. Rafaga 5 gives 5 - 1 = 4 volleys,
    // the first two frames after the 20 of the pacing alarm; a fifth would fall in frame 34, still
    // inside the loop.
    for (int f = 1; f <= 40; ++f) {
        int before = shots();
        frame();
        if (shots() > before) {
            at.push_back(f);
            EXPECT_EQ(shots() - before, 4) << "one shot each way";
        }
    }
    EXPECT_EQ(at, (std::vector<int>{22, 25, 28, 31}));
}

TEST_F(PlayerFire, PausedActsDoNothing) {
    start_run();
    game::global.Pausado = 1;
    p->fire(FireDir::Up);
    EXPECT_EQ(shots(), 0);
    // The cooldown alarm stays below zero, so a paused act does not delay the first shot after the
    // pause.
    EXPECT_LT(p->alarm[0], 0);
}

}  // namespace
}  // namespace playertest
