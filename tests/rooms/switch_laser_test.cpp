// Switch blocks swapping on their shared timer, and the laser turret's cycle, beam, damage and props.
#include "core/fx_Laser_Particle.hpp"
#include "engine/gfx/draw.hpp"
#include "furniture_fixture.hpp"
#include "rooms/obj_Bloqueador_Activado_Azul.hpp"
#include "rooms/obj_Bloqueador_Activado_Rojo.hpp"
#include "rooms/obj_Bloqueador_Laser.hpp"
#include "rooms/obj_Vasija.hpp"

namespace {

using namespace furnituretest;
using game::global;
namespace obj = game::obj;
namespace snd = game::snd;

class SwitchBlocks : public FurnitureWorld {
protected:
    void SetUp() override {
        FurnitureWorld::SetUp();
        make_player(500, 300);
        red = make<game::obj_Bloqueador_Activado_Rojo>(192, 120);
        blue = make<game::obj_Bloqueador_Activado_Azul>(216, 120);
    }
    game::obj_Bloqueador_Activado_Rojo* red = nullptr;
    game::obj_Bloqueador_Activado_Azul* blue = nullptr;
};

TEST_F(SwitchBlocks, RedAndBlueSwapEvery120FramesSolidExactlyWhileRaised) {
    struct Step {
        int frame;
        bool red_solid, blue_solid;
    };
    const Step steps[] = {{1, true, false},   {119, true, false}, {120, false, true},
                          {239, false, true}, {240, true, false}, {360, false, true}};
    int at = 0;
    for (const Step& st : steps) {
        frames(st.frame - at);
        at = st.frame;
        SCOPED_TRACE(st.frame);
        EXPECT_EQ(red->solid, st.red_solid);
        EXPECT_EQ(red->Abierto, st.red_solid ? 1 : 0);
        EXPECT_EQ(blue->solid, st.blue_solid);
        EXPECT_EQ(blue->Abierto, st.blue_solid ? 1 : 0);
    }
}

TEST_F(SwitchBlocks, TheAnimationFollowsTheSwitchAndTheBlueBlockLiesFlatFromTheStartOfItsSink) {
    EXPECT_EQ(red->depth, -120);
    EXPECT_EQ(blue->depth, 180);
    frames(120);  // red starts to sink, blue to rise
    frames(19);
    EXPECT_EQ(red->image_index, 4);
    EXPECT_EQ(red->depth, -120);  // it lies flat from the frame after it reached frame 4
    EXPECT_EQ(blue->image_index, 0);
    EXPECT_EQ(blue->depth, -120);
    frame();
    EXPECT_EQ(red->depth, 180);
    frames(100);  // frame 240: blue sinks, red rises
    EXPECT_EQ(blue->depth, 180);
    EXPECT_EQ(red->depth, 180);
    frame();
    EXPECT_EQ(red->depth, -120);
}

TEST_F(SwitchBlocks, APushedBlockAndEveryBlockUnderItem133StaySunkWhileTheClickGoesOn) {
    auto* other_red = make<game::obj_Bloqueador_Activado_Rojo>(240, 120);
    frames(119);
    red->pushed = 1;  // a shot with item 226
    frame();
    frames(120);  // frame 240: the reds rise again, but not the pushed one
    EXPECT_TRUE(other_red->solid);
    EXPECT_FALSE(red->solid);
    EXPECT_EQ(red->image_index, 4);
    hold({133});
    eng::audio_stop_all();
    frames(120);  // frame 360
    EXPECT_TRUE(eng::audio_is_playing(snd::snd_Interruptor));
    EXPECT_EQ(eng::audio_voices_of(snd::snd_Interruptor), 1);
    for (game::SwitchBlock* b : std::initializer_list<game::SwitchBlock*>{red, other_red, blue}) {
        EXPECT_FALSE(b->solid);
        EXPECT_EQ(b->Abierto, 0);
    }
}

class Laser : public FurnitureWorld {
protected:
    // A turret at the corner (180, 108), its centre (192, 120), firing right at a wall beyond x = 400.
    game::obj_Bloqueador_Laser* turret(double wall_x = 400) {
        if (wall_x > 0) make<TestWall>(wall_x, 108);
        auto* t = make<game::obj_Bloqueador_Laser>(180, 108);
        t->Direccion = 0;
        return t;
    }
    // A player with health to spare; its invulnerability lasts `window` frames after each hit (1: it can be
    // hit again in the next frame).
    TestPlayer* target(double x, double y, double window = 1) {
        TestPlayer* p = make_player(x, y);
        p->HP = p->HP_Max = 1000;
        p->Delay_Invencibilidad = window;
        player_id = p->id;
        return p;
    }
    // The points the player has lost.
    double hits() const {
        auto* p = eng::as<TestPlayer>(w->find(player_id));
        return p ? 1000 - p->HP : 0;
    }
    double player_id = eng::noone;
};

TEST_F(Laser, TheBeamBurnsForTheFirst120FramesOfEach300AndHurtsThePlayerAnywhereOnIt) {
    TestPlayer* p = target(300, 120);
    game::obj_Bloqueador_Laser* t = turret();
    frames(119);
    EXPECT_EQ(hits(), 119);        // the creation's timer of 300 stands above 180 in frames 1 to 119
    EXPECT_GT(p->Velocidad_H, 0);  // knocked away from the turret, the source of the hit
    frames(180);
    EXPECT_EQ(hits(), 119);
    frame();  // frame 300: the next cycle starts with a new direction drawn
    EXPECT_EQ(t->alarm[0], 300);
    t->Direccion = 0;
    frames(119);
    EXPECT_EQ(hits(), 238);
}

TEST_F(Laser, TheInvulnerabilityWindowSpacesTheHitsAndAPausedBeamHurtsNobody) {
    target(300, 120, 90);
    turret();
    frames(119);
    EXPECT_EQ(hits(), 2);  // frames 1 and 91
    frames(181);           // the next burning phase
    global.Pausado = 1;
    frames(119);
    EXPECT_EQ(hits(), 2);
}

TEST_F(Laser, TheBeamStopsAtTheFirstSolidPieceAndAPlayerBeyondItIsSafe) {
    struct Case {
        const char* name;
        double player_x, player_y;
        bool hurt;
    };
    const Case cases[] = {
        {"before the wall", 390, 120, true},
        {"beyond the wall", 440, 120, false},
        {"beside the beam", 300, 140, false},
        {"at its edge", 300, 124, true},
    };
    turret();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::with(obj::parent_Jugador, [](eng::Instance& p) { eng::instance_destroy(p); });
        target(c.player_x, c.player_y);
        frame();
        EXPECT_EQ(hits(), c.hurt ? 1 : 0);
    }
    EXPECT_GT(count(obj::fx_Laser_Particle), 0);
    EXPECT_TRUE(eng::audio_is_playing(snd::snd_Laser2));
}

TEST_F(Laser, WithNothingSolidWithinRangeThereIsNoBeamAndTheDrawingStateIsRestored) {
    target(300, 120);
    turret(0);
    frame();
    EXPECT_EQ(hits(), 0);
    EXPECT_EQ(count(obj::fx_Laser_Particle), 0);
    EXPECT_EQ(eng::gpu_get_blendmode(), eng::bm_normal);
    EXPECT_EQ(eng::draw_get_alpha(), 1);
    make<TestWall>(400, 108);
    frame();
    EXPECT_EQ(hits(), 1);
    EXPECT_EQ(eng::gpu_get_blendmode(), eng::bm_normal);
    EXPECT_EQ(eng::draw_get_alpha(), 1);
}

TEST_F(Laser, ALineOfPotsBreaksOnePotAFrameAlsoWhilePausedAndTheQuietTurretFadesItsSound) {
    make_player(500, 300);
    turret();
    double pots[3];
    for (int k = 0; k < 3; ++k) pots[k] = make<game::obj_Vasija>(228 + 36 * k, 108)->id;
    global.Pausado = 1;
    int standing = 3;
    for (int f = 1; f <= 3; ++f) {
        frame();
        int left = 0;
        for (double id : pots) left += alive(id) ? 1 : 0;
        EXPECT_EQ(left, standing - 1) << f;
        standing = left;
    }
    EXPECT_EQ(global.Dungeon_Room_Items_Cantidad, 3);  // each recorded as broken
    global.Pausado = 0;
    frames(120);  // quiet from frame 120: the beam's sound fades out
    EXPECT_LT(eng::audio_sound_get_gain(snd::snd_Laser2), 1);
}

}  // namespace
