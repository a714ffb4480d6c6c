// Blocks and spikes: the block monster, the spike block's look-out, charge and return, the floor spikes'
// cycle, the spikes' smoke, the ball block's hit box, and which of them hurt enemies.
#include <cmath>

#include "core/fx_Sprite.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "furniture_fixture.hpp"
#include "rooms/objSpikeBlock.hpp"
#include "rooms/obj_BallBlock.hpp"
#include "rooms/obj_Bloqueador.hpp"
#include "rooms/obj_Pinchos.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"

namespace {

using namespace furnituretest;
using game::global;
namespace obj = game::obj;
namespace spr = game::spr;
namespace snd = game::snd;

// Runs hazards in a quiet room for exact numbers of frames and checks their state, position and
// harm. Blocks and spikes are made from a cell's corner, so (180, 108) stands for the 24 px cell
// centred on (192, 120); floor spikes and ball blocks are made at the centre itself. Most timings
// count from an instance's creation, so cases that loop clear the room and make new ones. The
// player is placed either far away or at a chosen bearing, since its position decides whether a
// spike block charges.
class Blocks : public FurnitureWorld {
protected:
    // Takes in derived types too, so parent_Jugador removes the test player. The instances' own
    // destruction runs, unlike in the fixture's clear_drops, so cleared spikes still leave their
    // puffs.
    void clear(eng::ObjIndex type) {
        eng::with(type, [](eng::Instance& i) { eng::instance_destroy(i); });
    }
};

TEST_F(Blocks, AWokenBlockLetsItsMonsterOutAtTheCellCentreWhenTheAppearingAnimationEnds) {
    make_player(500, 300);
    auto* plain = make<game::obj_Bloqueador>(300, 108);
    auto* block = make<game::obj_Bloqueador>(180, 108);
    // The ids are kept because a pointer must not be used once its block is gone, whereas an id
    // can still be looked up.
    const double plain_id = plain->id, id = block->id;
    block->sprite_index = spr::sprBlockMonsterAppears;  // what a shot does to a spawnable block
    // The block must last 19 frames and be gone by frame 21, which leaves the exact frame of the
    // change open.
    frames(19);
    EXPECT_TRUE(alive(id));
    frames(2);
    EXPECT_FALSE(alive(id));
    ASSERT_EQ(count(obj::parent_Enemigo), 1);
    auto* monster = eng::as<game::parent_Enemigo>(eng::instance_find(obj::parent_Enemigo, 0));
    EXPECT_EQ(monster->ID, 27);
    // The block was made at the corner (180, 108); half a cell of 12 px on each axis gives the
    // monster's start, (192, 120).
    EXPECT_EQ(monster->xstart, 192);
    EXPECT_EQ(monster->ystart, 120);
    EXPECT_EQ(std::abs(double(monster->image_xscale)), 1);
    // The plain block's own animation comes round every few frames and does nothing.
    EXPECT_TRUE(alive(plain_id));
}

class SpikeBlock : public Blocks {
protected:
    // A spike block whose home is (192, 120) and the player 60 px away at a bearing.
    game::objSpikeBlock* block_and_player_at(double bearing) {
        auto* b = make<game::objSpikeBlock>(180, 108);
        // The sine is subtracted because screen y grows downwards: a bearing of 90 puts the player
        // above the block, at (192, 60).
        make_player(192 + 60 * std::cos(bearing * M_PI / 180), 120 - 60 * std::sin(bearing * M_PI / 180));
        return b;
    }
};

// The bearings sit a tenth of a degree on either side of each limit, including the wrap at 0,
// where 350.1 is accepted and 349.9 is not. A diagonal of 45 lines up with no axis.
TEST_F(SpikeBlock, ChargesAlongTheAxisThePlayerLinesUpWithWithinTenDegrees) {
    struct Case {
        double bearing;
        double move, dir;
    };
    const Case cases[] = {
        {0, 1, 0},     {9.9, 1, 0},     {10.1, 0, 0},  {349.9, 0, 0},   {350.1, 1, 0}, {170.1, 1, 180},
        {169.9, 0, 0}, {189.9, 1, 180}, {190.1, 0, 0}, {80.1, 1, 90},   {79.9, 0, 0},  {99.9, 1, 90},
        {100.1, 0, 0}, {260.1, 1, 270}, {259.9, 0, 0}, {279.9, 1, 270}, {280.1, 0, 0}, {45, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bearing);
        // A new block looks out on its first frame, so each case needs its own rather than one
        // that is waiting or already charging.
        clear(obj::objSpikeBlock);
        clear(obj::parent_Jugador);
        auto* b = block_and_player_at(c.bearing);
        frame();
        EXPECT_EQ(b->move, c.move);
        if (c.move == 1) {  // and the first step of 2 px is made at once
            EXPECT_EQ(b->dir, c.dir);
            // A charge at 90, for example, goes from y 120 to 118 within the same frame that saw
            // the player.
            EXPECT_NEAR(b->x, 192 + eng::lengthdir_x(2, c.dir), 1e-9);
            EXPECT_NEAR(b->y, 120 + eng::lengthdir_y(2, c.dir), 1e-9);
        }
    }
}

// Look-outs fall on frames 1, 16 and 31. The player is in line from frame 2 to 14 and off it again
// at 16, then steps back in line and is seen at 31.
TEST_F(SpikeBlock, LooksOutEveryFifteenFramesSoAPlayerCrossingBetweenLookOutsIsNotSeen) {
    auto* b = block_and_player_at(45);
    auto* p = eng::as<TestPlayer>(eng::instance_find(obj::parent_Jugador, 0));
    frame();  // the first look-out: not lined up
    p->x = 252;
    p->y = 120;  // lined up on the right, then gone again before the next look-out
    frames(13);
    p->x = 252;
    p->y = 60;
    // These two frames reach the look-out of frame 16, when the player stands at 45 degrees again.
    frames(2);
    EXPECT_EQ(b->move, 0);
    p->y = 120;
    frames(14);
    EXPECT_EQ(b->move, 0);
    frame();  // the look-out of frame 31
    EXPECT_EQ(b->move, 1);
}

TEST_F(SpikeBlock, AChargeStopsShortOfASolidTurnsBackAndIsHomeAtAQuarterOfItsSpeed) {
    struct Case {
        const char* name;
        double wall_x;  // a solid wall on the block's row, right of it
        int charge_frames;
    };
    // The block's box reaches 11 px right of its centre: a step of 2 px that would touch the wall ends the
    // charge, one step always being made first.
    const Case cases[] = {{"wall at once", 206, 1}, {"wall 18 px on", 224, 10}};
    // With the wall at 206, the first step brings the box's edge from 203 to 205, and another
    // would reach 207, so the charge ends after one frame. With it at 224, ten steps bring the
    // edge to 223 and the next would reach 225.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear(obj::objSpikeBlock);
        clear(obj::parent_Jugador);
        // The previous wall would otherwise stay on the same row and cut the second charge short.
        clear(TestWall::kIndex);
        make<TestWall>(c.wall_x, 108);
        auto* b = block_and_player_at(0);
        frames(c.charge_frames - 1);
        if (c.charge_frames > 1) {
            EXPECT_EQ(b->move, 1);
        }
        frame();
        EXPECT_EQ(b->move, 2);
        EXPECT_EQ(double(b->x), 192 + 2 * c.charge_frames);
        EXPECT_EQ(b->dir, 180);
        // The return runs at 0.5 px a frame, so it takes four frames for each one of the charge:
        // 10 frames out cover 20 px, and 40 bring the block home.
        frames(4 * c.charge_frames - 1);
        EXPECT_EQ(b->move, 2);
        frame();
        EXPECT_EQ(b->move, 0);
        EXPECT_EQ(double(b->x), 192);
    }
}

TEST_F(SpikeBlock, StandsStillWhilePausedWithoutAPlayerOrDuringTheSlide) {
    auto* b = block_and_player_at(0);
    frame();
    // The block must already be charging, otherwise standing still would prove nothing in the
    // checks that follow.
    ASSERT_EQ(b->move, 1);
    const double x0 = b->x;
    global.Pausado = 1;
    frames(5);
    EXPECT_EQ(double(b->x), x0);
    global.Pausado = 0;
    const double slide = make<TestTransition>(0, 0)->id;
    frames(5);
    EXPECT_EQ(double(b->x), x0);
    // The slide is taken away before the player is, so that each reason for standing still is
    // tried on its own.
    eng::instance_destroy(w->find(slide));
    clear(obj::parent_Jugador);
    frames(5);
    EXPECT_EQ(double(b->x), x0);
}

class FloorSpikes : public Blocks {};

// One cycle is 150 frames, 120 sunk and 30 raised, so the second rise comes at 150 + 120 = 270.
// Each limit is checked on the frame before it and on the frame itself.
TEST_F(FloorSpikes, SunkAndHarmlessFor120FramesThenRaisedAndHarmfulFor30) {
    auto* s = make<game::obj_Pinchos_Suelo>(192, 120);
    make_player(500, 300);
    struct Step {
        int frame;
        double abierto, damage;
    };
    const Step steps[] = {{119, 0, 0}, {120, 1, 1}, {149, 1, 1}, {150, 0, 0}, {269, 0, 0}, {270, 1, 1}};
    int at = 0;
    for (const Step& st : steps) {
        // Frame numbers in the table are absolute, so only the difference from the last checked
        // frame is run.
        frames(st.frame - at);
        at = st.frame;
        SCOPED_TRACE(st.frame);
        EXPECT_EQ(s->Abierto, st.abierto);
        EXPECT_EQ(s->Damage, st.damage);
    }
}

// Image 4 is fully sunk and image 0 fully raised. The switch comes on frame 120 and the rise ends
// at 133; the sinking starts at 150 and ends at 163. Depth is minus y while raised and 180
// otherwise, and it changes at the switch, not when the movement ends.
TEST_F(FloorSpikes, RiseAndSinkInAboutThirteenFramesSortedByTheirYOnlyWhileRaised) {
    auto* s = make<game::obj_Pinchos_Suelo>(192, 120);
    frames(119);
    EXPECT_EQ(s->image_index, 4);
    EXPECT_EQ(s->depth, 180);
    frames(13);  // frame 132: rising
    EXPECT_GT(s->image_index, 0);
    EXPECT_EQ(s->depth, -120);
    frame();
    EXPECT_EQ(s->image_index, 0);
    EXPECT_EQ(s->image_speed, 0);
    frames(17);  // frame 150: sinking, harmless at once
    EXPECT_EQ(s->Damage, 0);
    EXPECT_EQ(s->depth, 180);
    frames(12);
    EXPECT_LT(s->image_index, 4);
    frame();
    EXPECT_EQ(s->image_index, 4);
}

TEST_F(FloorSpikes, ShortLivedSpikesVanishWhenFullyRaisedAndItem133KeepsEverySpikeDown) {
    // The third argument is the wait before the rise: no damage on frame 19, damage on frame 20.
    // It vanishes 13 frames later, when the rise is complete, and leaves one puff.
    auto* trail = game::lay_floor_spike(192, 120, 20, false);
    const double id = trail->id;
    frames(19);
    EXPECT_EQ(trail->Damage, 0);
    frame();
    EXPECT_EQ(trail->Damage, 1);  // hurting only during its rise
    const int puffs = count(obj::fx_Sprite);
    frames(12);
    EXPECT_TRUE(alive(id));
    frame();
    EXPECT_FALSE(alive(id));
    EXPECT_EQ(count(obj::fx_Sprite), puffs + 1);
    // With item 133 a spike never rises, so a short-lived one never vanishes; the switch still clicks.
    make_player(500, 300);
    // The items are kept on the floor controller, and hold puts a 0 in slot 0 ahead of 133.
    hold({133});
    auto* room_spike = make<game::obj_Pinchos_Suelo>(240, 120);
    auto* other = make<game::obj_Pinchos_Suelo>(240, 144);
    auto* kept = game::lay_floor_spike(264, 120, 20, false);
    frames(119);
    // Earlier sounds are silenced just before frame 120, so the single voice counted belongs to
    // the two room spikes switching together.
    eng::audio_stop_all();
    frame();
    EXPECT_TRUE(eng::audio_is_playing(snd::snd_Interruptor));
    EXPECT_EQ(eng::audio_voices_of(snd::snd_Interruptor), 1);  // two spikes switched, one click
    // This goes well past the 30 frames for which a spike would have been raised, so the checks
    // cover a whole missed rise.
    frames(100);
    for (auto* s : {room_spike, other, kept}) {
        EXPECT_TRUE(s->alive());
        EXPECT_EQ(s->Damage, 0);
        EXPECT_EQ(s->image_index, 4);
    }
}

TEST_F(Blocks, SpikesLeaveFourPuffsAboutTheirCellCentreHoweverTheyGo) {
    auto* s = make<game::obj_Pinchos>(180, 108);
    eng::instance_destroy(s);
    // No frame is run in between, so the puffs must be made by the destruction itself.
    ASSERT_EQ(count(obj::fx_Sprite), 4);
    eng::with(obj::fx_Sprite, [](eng::Instance& p) {
        EXPECT_LE(std::abs(p.x - 192), 8);
        EXPECT_LE(std::abs(p.y - 120), 8);
        EXPECT_TRUE(p.sprite_index == spr::sprFxSmoke || p.sprite_index == spr::sprFxSmoke2);
        EXPECT_GE(p.image_speed, 0.1);
        EXPECT_LT(p.image_speed, 0.4);
    });
}

TEST_F(Blocks, TheBallBlockHurtsThroughASmallerBoxFromItsFirstDrawingOn) {
    auto* ball = make<game::obj_BallBlock>(192, 120);
    // The larger scale lasts only from creation to the first frame, after which both axes are at
    // 0.6.
    EXPECT_EQ(double(ball->image_xscale), 0.75);
    frame();
    EXPECT_EQ(double(ball->image_xscale), 0.6);
    EXPECT_EQ(double(ball->image_yscale), 0.6);
}

// Item 174 turns spikes and ball blocks against enemies but leaves the spike block without effect
// on them. Floor spikes go by their own hit_enemies field here: the trail's hurt without the item
// being held.
TEST_F(Blocks, Item174MakesSpikesAndBallBlocksHurtEnemiesButNeverASpikeBlock) {
    struct Case {
        const char* name;
        eng::ObjIndex hazard;
        bool item_174, hit_enemies;
        double loss;  // enemy health lost in one frame of contact
    };
    const Case cases[] = {
        {"spikes", obj::obj_Pinchos, true, false, 1},
        {"spikes without the item", obj::obj_Pinchos, false, false, 0},
        {"ball block", obj::obj_BallBlock, true, false, 1},
        {"spike block", obj::objSpikeBlock, true, false, 0},
        {"raised floor spikes of the player's trail", obj::obj_Pinchos_Suelo, false, true, 1},
        {"raised floor spikes", obj::obj_Pinchos_Suelo, false, false, 0},
    };
    make_player(500, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (eng::ObjIndex t : {obj::parent_Enemigo, obj::obj_Pinchos, obj::obj_BallBlock, obj::objSpikeBlock,
                                obj::obj_Pinchos_Suelo})
            clear(t);
        // The list is replaced for each case, so an item from the previous one does not carry
        // over.
        hold(c.item_174 ? std::vector<double>{174} : std::vector<double>{});
        const bool corner = c.hazard == obj::obj_Pinchos;
        // Spikes are made from the cell's corner and the others at its centre, so each hazard
        // covers the enemy at (192, 120). The player at (500, 300) is about 30 degrees off the
        // row, so the spike block does not charge away.
        eng::Instance* h = eng::instance_create(corner ? 180 : 192, corner ? 108 : 120, c.hazard);
        // The cast gives null for the other hazards. Floor spikes are raised by hand instead of
        // waiting 120 frames, and the alarm of 30 keeps them up through the measured frame.
        if (auto* fs = eng::as<game::obj_Pinchos_Suelo>(h)) {
            fs->Abierto = 1;
            fs->Damage = 1;
            fs->alarm[0] = 30;
            fs->hit_enemies = c.hit_enemies ? 1 : 0;
        }
        auto* e = game::enemy_create(192, 120, 0);
        // The spawn freeze outlasts the single frame of the test, so the enemy stays on the hazard
        // while its loss is measured.
        e->alarm[game::parent_Enemigo::ENEMY_ALARM_SPAWN_FREEZE] = 30;
        const double hp = e->HP;
        frame();
        EXPECT_EQ(hp - e->HP, c.loss);
    }
}

}  // namespace
