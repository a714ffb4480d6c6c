// The melody puzzle (the controller's melody, its playback, the entry's prefix rule, the reward) and the bomb
// flower (its bomb, what sets it off, its regrowth).
#include <algorithm>
#include <string>

#include "core/fx_Sprite.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "furniture_fixture.hpp"
#include "rooms/control_MusicBlocks.hpp"
#include "rooms/objBombFlower.hpp"
#include "rooms/obj_MusicalBlock.hpp"

namespace {

using namespace furnituretest;
using game::global;
namespace obj = game::obj;
namespace spr = game::spr;
namespace snd = game::snd;

// Whether a pool text holds the item.
bool held(const std::string& pool, double id) {
    // The text is parsed into numbers before the search, so a match means the whole id: item 8 is
    // not found inside "185".
    const std::vector<double> ids = game::item_pool_ids(pool);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

class Melody : public FurnitureWorld {
protected:
    void SetUp() override {
        FurnitureWorld::SetUp();
        make_player(500, 300);
        for (int t = 0; t < 4; ++t) {
            // The blocks stand in a row at x = 240, 264, 288 and 312. image_index is what gives a
            // block its tone, so the array index, the digit in a melody and the tone are the same
            // number, while the sound names count from 1: tone 2 plays sndMusicalBlock3.
            blocks[t] = make<game::obj_MusicalBlock>(240 + 24 * t, 156);
            blocks[t]->image_index = t;
        }
    }
    game::control_MusicBlocks* controller() { return make<game::control_MusicBlocks>(180, 108); }
    void strike(int tone) { game::musical_block_strike(*blocks[tone]); }
    size_t chests() const { return size_t(count(obj::obj_Cofre_General)); }
    game::obj_MusicalBlock* blocks[4] = {};
};

// The melody is drawn when the controller is created, so the seed is set just before each
// creation. Each controller is destroyed again before the next seed, and none of them may find the
// room marked as visited.
TEST_F(Melody, TheFirstVisitDrawsAMelodyOfThreeToSevenTonesAndLaterVisitsAreInert) {
    for (int seed = 1; seed <= 30; ++seed) {
        eng::random_set_seed(seed);
        game::control_MusicBlocks* c = controller();
        EXPECT_GE(c->chain.size(), 3u);
        EXPECT_LE(c->chain.size(), 7u);
        EXPECT_EQ(c->chain.find_first_not_of("0123"), std::string::npos);
        EXPECT_EQ(c->chain2, "");
        EXPECT_EQ(c->alarm[0], 60);
        eng::instance_destroy(c);
    }
    // With the cell marked as visited, a new controller gets no melody, starts with the entry "*"
    // that also stands for a solved puzzle, and leaves its alarm unset, so there is neither
    // playback nor a second reward.
    floor->Dungeon_Visitado[7][7] = 1;
    game::control_MusicBlocks* inert = controller();
    EXPECT_EQ(inert->chain, "");
    EXPECT_EQ(inert->chain2, "*");
    EXPECT_LT(inert->alarm[0], 0);
    strike(2);  // the blocks still sound
    EXPECT_EQ(blocks[2]->xscale, 1.25);
    EXPECT_TRUE(eng::audio_is_playing(snd::sndMusicalBlock3));
    EXPECT_EQ(inert->chain2, "*");
    EXPECT_EQ(chests(), 0u);
}

// A wrong tone empties the entry and does not count as the first tone of a new try. Against "01",
// the strikes 0, 0, 1 go "0", "", "" and give nothing; kept as a new start, the second 0 would
// have solved it. Two more strikes, 0 and 1, then solve it. In "01201" the melody "012" is
// complete at the third strike and the last two change nothing.
TEST_F(Melody, AWrongToneClearsTheEntryAndIsDroppedTooWhileTheWholeMelodyGivesOneChest) {
    struct Case {
        const char* melody;
        const char* strikes;
        const char* entry;
        size_t chests;
    };
    const Case cases[] = {
        {"01", "00", "", 0},       {"01", "001", "", 0},     {"01", "00101", "*", 1},
        {"3333", "333", "333", 0}, {"3333", "3333", "*", 1}, {"012", "01201", "*", 1},
        {"21", "1", "", 0},        {"201", "2", "2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.melody) + " / " + c.strikes);
        // The controller of the case before has to go, so that the strikes are entered in one
        // melody.
        eng::with(obj::control_MusicBlocks, [](eng::Instance& i) { eng::instance_destroy(i); });
        clear_drops();
        game::control_MusicBlocks* m = controller();
        m->chain = c.melody;
        for (const char* s = c.strikes; *s; ++s) strike(*s - '0');
        EXPECT_EQ(m->chain2, c.entry);
        ASSERT_EQ(chests(), c.chests);
        if (c.chests > 0) {  // at the controller's cell centre, holding an item of the treasure pool
            auto* chest = eng::as<TestChest>(eng::instance_nearest(192, 120, obj::obj_Cofre_General));
            ASSERT_NE(chest, nullptr);
            EXPECT_EQ(chest->x, 192);
            EXPECT_EQ(chest->y, 120);
            EXPECT_GE(chest->ID, 0);
            EXPECT_TRUE(held(game::master_item_pool(game::ItemPool::Treasure), chest->ID));
            // The item stays in the master pool but has left the run's pool, which is what keeps
            // the run from drawing it again.
            EXPECT_FALSE(held(game::run_item_pool(game::ItemPool::Treasure), chest->ID));  // drawn out of it
            eng::instance_destroy(chest);
        }
    }
}

// For "302" the tones come at frames 60, 90 and 120. The strikes between them enter the same three
// tones by hand, which shows that playback and entry keep separate places in the melody.
TEST_F(Melody, ThePlaybackSoundsOneToneAfter60FramesThenEvery30AndStrikesDuringItCount) {
    game::control_MusicBlocks* m = controller();
    m->chain = "302";
    frames(59);
    for (auto* b : blocks) EXPECT_EQ(b->xscale, 1);
    const int sparks = count(obj::fx_Sprite);
    frame();  // frame 60: tone 3
    // The scale is compared loosely because a struck block starts at 1.25 and eases back towards 1
    // as frames pass.
    EXPECT_GT(blocks[3]->xscale, 1);
    EXPECT_EQ(blocks[0]->xscale, 1);
    EXPECT_GE(count(obj::fx_Sprite) - sparks, 4);
    EXPECT_LE(count(obj::fx_Sprite) - sparks, 7);
    EXPECT_TRUE(eng::audio_is_playing(snd::sndMusicalBlock4));
    strike(3);
    strike(0);
    frames(29);
    EXPECT_LT(blocks[0]->xscale, 1.01);  // eased back
    frame();                             // frame 90: tone 0
    EXPECT_GT(blocks[0]->xscale, 1.1);
    strike(2);  // solved before the playback has ended
    EXPECT_EQ(m->chain2, "*");
    EXPECT_EQ(chests(), 1u);
    // Solving the puzzle does not stop the playback: tone 2 still sounds on time, and after it the
    // alarm is not set again.
    frames(30);  // frame 120: the last tone, then nothing more
    EXPECT_GT(blocks[2]->xscale, 1.1);
    frames(60);
    EXPECT_LT(m->alarm[0], 0);
}

TEST_F(Melody, AShotThatStrikesABlockIsSpentOnItAndEntersItsTone) {
    game::control_MusicBlocks* m = controller();
    // With two equal tones, a shot that struck twice would complete the melody and leave "*"; the
    // entry "1" proves a single strike.
    m->chain = "11";
    auto* shot = eng::instance_create<game::obj_Jugador_Disparo>(blocks[1]->x, blocks[1]->y);
    ASSERT_TRUE(shot && shot->alive());
    const double id = shot->id;
    frame();
    EXPECT_FALSE(alive(id));
    EXPECT_EQ(m->chain2, "1");
}

class Flower : public FurnitureWorld {
protected:
    void SetUp() override {
        FurnitureWorld::SetUp();
        make_player(500, 300);
    }
    // A flower as the layout places it: its foot 6 px below the cell's centre (192, 120).
    game::objBombFlower* flower(double x = 192) { return make<game::objBombFlower>(x, 126); }
    // A fireball standing still on the flower.
    double fireball(double x = 192) {
        auto* f = game::enemy_shot(x, 124, spr::sprFireball1);
        // Without speed the fireball stays over the flower, so the next frame tests the contact
        // whatever its direction.
        f->Velocidad = 0;
        return f->id;
    }
};

TEST_F(Flower, ARipeFlowerDropsOneBombAtTheCellCentreAndUsesUpTheShot) {
    game::objBombFlower* f = flower();
    auto* shot = eng::instance_create<game::obj_Jugador_Disparo>(192, 122);
    ASSERT_TRUE(shot && shot->alive());
    const double first = shot->id;
    frame();
    EXPECT_FALSE(alive(first));
    ASSERT_EQ(made(obj::objBomb), 1);
    // xstart and ystart hold the place of creation, which stays the same if the bomb moves. The
    // flower's foot is at y = 126, so the bomb appears 6 px above it.
    EXPECT_EQ(drops()[0]->xstart, 192);
    EXPECT_EQ(drops()[0]->ystart, 120);
    EXPECT_EQ(f->bomb, 0);
    EXPECT_EQ(f->alarm[1], 4);
    // A second shot passes over the growing flower and flies on.
    const double second = eng::instance_create<game::obj_Jugador_Disparo>(192, 122)->id;
    frame();
    EXPECT_TRUE(alive(second));
    EXPECT_EQ(made(obj::objBomb), 1);
}

TEST_F(Flower, TheBulbIsRipeAgain168FramesAfterADropPausedOrNot) {
    struct Case {
        int after;
        bool paused;
        bool drops;
    };
    const Case cases[] = {{1, false, false}, {167, false, false}, {168, false, true}, {168, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        eng::with(obj::objBombFlower, [](eng::Instance& i) { eng::instance_destroy(i); });
        clear_drops();
        global.Pausado = 0;
        game::objBombFlower* f = flower();
        fireball();
        frame();  // the drop
        ASSERT_EQ(made(obj::objBomb), 1);
        global.Pausado = c.paused ? 1 : 0;
        // The drop is frame 0. After `after - 1` frames a new fireball is made and one more frame
        // runs, so it meets the flower exactly `after` frames after the drop; made earlier, it
        // could set the bulb off too soon.
        frames(c.after - 1);
        const double ball = fireball();
        frame();
        EXPECT_EQ(made(obj::objBomb), c.drops ? 2 : 1);
        EXPECT_EQ(alive(ball), !c.drops);  // an unripe flower lets the fireball through
        EXPECT_NEAR(f->bomb, c.drops ? 0 : 0.006 * c.after, 1e-9);  // 1.002 after 167: not ripe yet
        // A fireball that an unripe flower let through is still there and would otherwise touch
        // the flower of the next case.
        eng::with(obj::obj_MageSkeleton_Fireball, [](eng::Instance& i) { eng::instance_destroy(i); });
    }
}

TEST_F(Flower, ABlastSetsOffEveryRipeFlowerItTouchesInOneFrameAndGoesOn) {
    flower(180);
    flower(204);
    game::objBombFlower* unripe = flower(196);
    // This flower lies within the blast too, but at 0.5 it has no bomb to give, so two bombs come
    // from three flowers touched. Unlike a shot, the blast is not used up by the first flower.
    unripe->bomb = 0.5;
    flower(400);  // out of reach
    const double blast = make<TestBlast>(192, 120)->id;
    frame();
    EXPECT_EQ(made(obj::objBomb), 2);
    EXPECT_TRUE(alive(blast));
}

}  // namespace
