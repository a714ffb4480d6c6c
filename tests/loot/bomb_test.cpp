// Bombs and blasts: the fuse, the damage to enemies, the props, the chains of bomblets and blasts, the
// bomb's slide and pulls, and what is left when the room is left.
#include <set>

#include "core/colours.hpp"
#include "core/fx_Sprite_Persistent.hpp"
#include "loot/objBomb.hpp"
#include "loot/objBombExplosion.hpp"
#include "loot/objExperienceOrb.hpp"
#include "loot_fixture.hpp"

namespace loottest {
namespace {

using game::global;

// Each test sets a scene with the fixture's make(), advances it with frame() and then reads
// instance counts, enemy health, shots, sent messages or sounds. The table-driven tests call
// fresh() before every case, so one case's items and leftovers cannot count in the next. Items are
// held before the bomb or blast is made, because some effects already happen at creation. Random
// effects are checked by repeating them and accepting a wide band around the expected number.
class Bombs : public LootWorld {
protected:
    // Runs up to `frames` frames and answers every blast seen, by id.
    std::set<double> blasts_over(int frames) {
        // A blast lasts several frames and is met again in each of them; keeping ids in a set
        // counts it once.
        std::set<double> seen;
        for (int f = 0; f < frames; ++f) {
            frame();
            w->with<game::objBombExplosion>([&](game::objBombExplosion& b) { seen.insert(b.id); });
        }
        return seen;
    }
};

TEST_F(Bombs, TheFuseBurnsEightyFramesOrSevenWithTheOneFrameBomb) {
    struct Case {
        const char* name;
        std::vector<double> items;
        double quality;
        int fuse;
        int scorch;
    };
    const Case cases[] = {
        {"plain bomb, high quality", {}, 2, 80, 10},
        {"One Frame Bomb, medium quality", {277}, 1, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        hold(c.items);
        global.Quality = c.quality;
        make<game::objBomb>(100, 100);
        int exploded = -1;
        // The loop stops on the first frame that ends without a bomb. If the bomb outlives 100
        // frames, exploded stays -1 and the fuse check fails.
        for (int f = 1; f <= 100 && exploded < 0; ++f) {
            frame();
            if (count(game::obj::objBomb) == 0) exploded = f;
        }
        EXPECT_NEAR(exploded, c.fuse, 1);
        // Checked in the same frame the bomb vanished, while its blast is still running.
        EXPECT_EQ(count(game::obj::objBombExplosion), 1);
        EXPECT_EQ(count(game::obj::fx_Sprite_Persistent), c.scorch);
        EXPECT_FALSE(eng::audio_is_playing(game::snd::sndBombWick));  // the last bomb took the hiss with it
    }
}

TEST_F(Bombs, BlastsHurtEachEnemyOnceAndNeverTheBombSlime) {
    struct Case {
        const char* name;
        std::vector<double> items;
        int blasts;
        double inside, outside, slime;  // health lost by an enemy in the blast, one far away, the Bomb Slime
    };
    // Area Bombs add 10 everywhere to the 50 of the blast itself, giving 60 inside and 10 outside.
    // Big Bombs double both parts: 120 and 20.
    const Case cases[] = {
        {"one blast", {}, 1, 50, 0, 0},
        {"two overlapping blasts", {}, 2, 100, 0, 0},
        {"Big Bombs", {261}, 1, 100, 0, 0},
        {"Area Bombs", {304}, 1, 60, 10, 0},
        {"Area Bombs and Big Bombs", {304, 261}, 1, 120, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        hold(c.items);
        auto* in = make<Enemy>(100, 100);
        auto* far = make<Enemy>(500, 300);
        // Only 4 pixels from the blast's centre, so its unchanged health comes from immunity and
        // not from distance.
        auto* slime = make<BombSlime>(104, 100);
        for (int k = 0; k < c.blasts; ++k) make<game::objBombExplosion>(100, 100);
        // Damage applied on every frame of overlap would add up here to far more than 50 per
        // blast.
        frame(30);  // the whole of every blast
        EXPECT_EQ(count(game::obj::objBombExplosion), 0);
        EXPECT_EQ(200 - in->HP, c.inside);
        EXPECT_EQ(200 - far->HP, c.outside);
        EXPECT_EQ(200 - slime->HP, c.slime);
    }
}

TEST_F(Bombs, AnEnemyLeftWithoutHealthDiesAtOnceAndEveryHitShowsItsNumber) {
    auto* e = make<Enemy>(100, 100);
    // Less than the 50 a blast deals, so a single hit takes the health below zero.
    e->HP = 30;
    make<game::objBombExplosion>(100, 100);
    frame();
    EXPECT_EQ(e->deaths, 1);
    EXPECT_EQ(count(game::obj::parent_Enemigo), 0);
    ASSERT_EQ(texts().size(), 1u);
    // The number shows the full damage dealt, not the 30 health that was left.
    EXPECT_EQ(texts()[0], "50");
}

TEST_F(Bombs, EveryBlastHitFlashesTheEnemyForFourFramesKeepingTheColourOfARunningFlash) {
    hold({304});  // Area Bombs: every enemy is hit when the blast is made
    auto* calm = make<Enemy>(500, 300);
    auto* struck = make<Enemy>(100, 300);
    // Longer than the blast's own flash, so reading 4 afterwards proves the hit replaces the timer
    // and does not keep the longer one.
    struck->alarm[game::parent_Enemigo::ENEMY_ALARM_HURT_FLASH] = 20;
    struck->flash_colour = 4235519;  // the colour a shot's hit left
    make<game::objBombExplosion>(300, 100);
    // No frame runs between the blast and these checks, so the timers have not started counting
    // down.
    for (auto* e : {calm, struck}) {
        EXPECT_EQ(e->HP, 190);
        EXPECT_EQ(e->alarm[game::parent_Enemigo::ENEMY_ALARM_HURT_FLASH], 4);
    }
    EXPECT_EQ(calm->flash_colour, game::kHurtColour);
    EXPECT_EQ(struck->flash_colour, 4235519);
}

TEST_F(Bombs, ClusterBombsMakeFourBombletsThatMakeNoMoreAndBulletBombsFireFromEach) {
    hold({305, 312});
    make_player(400, 300);
    make<game::objBomb>(100, 100);
    // 200 frames cover the bomb's 80-frame fuse and the bomblets' fuses after it. One blast plus
    // four makes five; bomblets that split again would give more.
    const std::set<double> blasts = blasts_over(200);
    EXPECT_EQ(blasts.size(), 5u);
    EXPECT_EQ(count(game::obj::objBomb), 0);
    std::vector<Shot*> shots;
    w->with<Shot>([&](Shot& s) { shots.push_back(&s); });
    ASSERT_EQ(shots.size(), 25u);  // five from the bomb, five from each bomblet
    // The first five shots visited are taken as one ring, at 0, 72, 144, 216 and 288 degrees from
    // the first.
    for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(shots[k]->LAngulo - shots[0]->LAngulo, 72.0 * double(k), 1e-9);
}

TEST_F(Bombs, ClusterslimeChainsBlastsOneTimeInTwo) {
    make_player(400, 300)->myPet = 75;
    int chains = 0, longest = 0;
    for (int k = 0; k < 20; ++k) {
        make<game::objBombExplosion>(100, 100);
        // Each chain gets 200 frames to die out, so its blasts are not counted in the next trial.
        const int n = int(blasts_over(200).size());
        chains += n > 1;
        longest = std::max(longest, n);
    }
    // Twenty trials at one in two give about 10 chains; 5 to 15 pass.
    EXPECT_GT(chains, 4);
    EXPECT_LT(chains, 16);
    // Three blasts in one trial mean that a chained blast can chain again.
    EXPECT_GE(longest, 3);
}

TEST_F(Bombs, BlastsBreakRocksBonesAndPotsThePotShowingItsBreakFirst) {
    make<Rock>(90, 100);
    make<Bones>(110, 100);
    make<Pot>(100, 112);
    make<Rock>(300, 300);  // out of reach
    make<game::objBombExplosion>(100, 100);
    frame();
    // The log keeps the order of the breaks, so the pot's effects must come before its removal.
    EXPECT_EQ(prop_log(), (std::vector<std::string>{"rock", "bones", "pot effects 0", "pot"}));
    EXPECT_EQ(count(game::obj::obj_Rocas), 1);
}

TEST_F(Bombs, AKickedBombStopsOnTheBlockedAxisAndSlidesOnTheFreeOne) {
    auto* b = make<game::objBomb>(100, 100);
    // The height keeps the wall beside the bomb for the whole downward slide.
    make<Wall>(118, 100)->image_yscale = 10;  // a tall wall on the right
    b->hSpeed = 2;
    b->vSpeed = 2;
    frame(20);
    EXPECT_LT(b->bbox().right, 110 + 1e-9);  // never into the wall
    EXPECT_GT(double(b->y), 110);
    EXPECT_LT(std::fabs(b->hSpeed), 0.5);
}

TEST_F(Bombs, PullsOfFloatingSkullsThePetAndTheMagneticBombs) {
    struct Case {
        const char* name;
        std::vector<double> items;
        double pet, skull_id;
        double bomb_dx, enemy_dx;  // after one frame: the bomb's move, the enemy's move
    };
    // The pet and Magnetic Bombs cases use skull 59, which the second case shows has no pull of
    // its own, so any movement there comes from the pet or the item.
    const Case cases[] = {
        {"Floating Skull A", {}, -1, 58, 0.35, 0},
        {"another floating skull", {}, -1, 59, 0, 0},
        {"Jumping Bomb toward the nearest enemy", {}, 88, 59, 0.35, 0},
        {"Magnetic Bombs pull the enemy in", {346}, -1, 59, 0, -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        hold(c.items);
        // The player shares the bomb's x, so a pull toward the player would not show in the
        // horizontal moves measured below.
        make_player(100, 300)->myPet = c.pet;
        auto* b = make<game::objBomb>(100, 100);
        auto* skull = make<FloatingSkull>(400, 100);
        skull->ID = c.skull_id;
        frame();
        EXPECT_NEAR(b->x - 100, c.bomb_dx, 1e-9);
        EXPECT_NEAR(skull->x - 400, c.enemy_dx, 1e-9);
    }
}

TEST_F(Bombs, BombsAreNotRememberedAndTheirHissStopsWhenTheRoomIsLeft) {
    make<game::objBomb>(100, 100);
    frame();
    EXPECT_TRUE(eng::audio_is_playing(game::snd::sndBombWick));
    go(kOtherRoom);
    EXPECT_FALSE(eng::audio_is_playing(game::snd::sndBombWick));
    EXPECT_EQ(global.Dungeon_Room_Items_Cantidad, 0);
    // Coming back checks the room itself, besides the empty item record above.
    go(kRoom);
    EXPECT_EQ(count(game::obj::objBomb), 0);
}

TEST_F(Bombs, CoopAnnouncesBombsAndAPeersExplosionSetsTheFuseToItsEnd) {
    global.NETWORKING = 1;
    global.NETWORK_HOST = 1;
    global.NETID = 7;
    auto* b = make<game::objBomb>(100, 100);
    // The announcement goes out as the bomb is made, before any frame runs.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "bombSpawn");
    EXPECT_EQ(sent[0].second[0].second.str(), b->netid);
    // rfind from position 0 tests the prefix: an id starting "7." passes, one starting "17." does
    // not.
    EXPECT_EQ(b->netid.rfind("7.", 0), 0u);
    frame(10);
    b->explode_soon();
    // Only 17 frames have passed in all, far short of the normal 80, so the bomb can be gone only
    // through explode_soon().
    frame(7);
    EXPECT_EQ(count(game::obj::objBomb), 0);
    EXPECT_EQ(sent.back().first, "bombExplosion");
}

TEST_F(Bombs, BlastEndsBringOrbsWithExperienceBombsAndTheMinibombSlimeBringsBombs) {
    hold({262});
    Player* p = make_player(400, 300);
    make<game::objBombExplosion>(100, 100);
    frame(14);
    const int orbs = count(game::obj::objExperienceOrb);
    EXPECT_GE(orbs, 5);
    EXPECT_LE(orbs, 10);
    w->with<game::objExperienceOrb>([](game::objExperienceOrb& o) { EXPECT_EQ(o.value, 2); });
    // The pet's bomb comes one blast in ten, above the pickups' cap too.
    fresh();
    // fresh() starts the scene over, so the player must be made and fetched again.
    p = make_player(400, 300);
    p->myPet = 66;
    p->bombs = 99;
    for (int k = 0; k < 200; ++k) make<game::objBombExplosion>(100, 100);
    // 200 blasts at one in ten give about 20 bombs; gains of 9 to 34 pass. No frame runs in
    // between, so the draw is made when the blast is created.
    EXPECT_GT(p->bombs, 99 + 8);
    EXPECT_LT(p->bombs, 99 + 35);
}

}  // namespace
}  // namespace loottest
