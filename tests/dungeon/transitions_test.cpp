#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "room_fixture.hpp"

using namespace game;
using namespace roomtest;

namespace {

constexpr int kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;

// Fills the whole room with one colour per room: red in the start room, blue elsewhere.
struct Backdrop : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 1300;
    static constexpr const char* kName = "Backdrop";
    void create() override {
        persistent = true;
        depth = 10000;
    }
    void draw() override {
        eng::draw_set_colour(eng::room() == rm::room_Inicial ? kRed : kBlue);
        eng::draw_rectangle(0, 0, 640, 360, false);
    }
};

class Transitions : public RoomWorld {
protected:
    // The start (5, 5) with a room on every side: right and up of `right_up`, left and down of `left_down`.
    void cross_floor(double right_up, double left_down) {
        d->Dungeon[6][5] = right_up;
        d->Dungeon[5][4] = right_up;
        d->Dungeon[4][5] = left_down;
        d->Dungeon[5][6] = left_down;
        d->Dungeon_Enemigos[6][5] = "";
    }
    // From the start room, the player walks onto the door of `side` (open after its first tick) and stays
    // there; answers the frames until the room changed.
    int walk_through(const std::string& side) {
        enter(5, 5, rm::room_Inicial);
        player->room_starts = 0;
        obj_Puerta* door_at = door(side);
        player->x = door_at->x;
        player->y = door_at->y;
        for (int f = 1; f <= 40; ++f) {
            run(1);
            if (w->room() != rm::room_Inicial) return f;
        }
        return -1;
    }
};

// Walking through each door arrives in the neighbouring cell, at the door facing the old room (24 px
// further out in a big room), once, at every quality level.
TEST_F(Transitions, WalkingThroughEachDoor) {
    struct Case {
        const char* side;
        int i, j;
        double x, y, big_x, big_y;
    } cases[] = {
        {"derecha", 6, 5, 194, 164, 170, 164},
        {"izquierda", 4, 5, 432, 164, 456, 164},
        {"arriba", 5, 4, 312, 212, 312, 236},
        {"abajo", 5, 6, 312, 118, 312, 94},
    };
    for (double quality : {0.0, 1.0, 2.0})
        for (bool big_right_up : {false, true}) {
            global.Quality = quality;
            cross_floor(big_right_up ? CELL_BIG : CELL_NORMAL, big_right_up ? CELL_NORMAL : CELL_BIG);
            for (const Case& c : cases) {
                bool big = eng::eq(d->Dungeon[c.i][c.j], CELL_BIG);
                int frames = walk_through(c.side);
                EXPECT_EQ(frames, quality >= 1 ? 2 : 15) << c.side << " " << quality;
                run(30);
                EXPECT_EQ(w->room(), big ? rm::room_Bigger : rm::room_Normal) << c.side;
                EXPECT_EQ(global.Posicion_i, c.i);
                EXPECT_EQ(global.Posicion_j, c.j);
                EXPECT_EQ(double(player->x), big ? c.big_x : c.x) << c.side << " " << big;
                EXPECT_EQ(double(player->y), big ? c.big_y : c.y) << c.side << " " << big;
                EXPECT_TRUE(player->visible);
                EXPECT_EQ(player->room_starts, 1) << c.side << " " << quality;
                EXPECT_FALSE(eng::instance_exists(obj::fxTransition2));
                EXPECT_TRUE(eng::application_surface_is_draw_enabled());
            }
        }
}

// Treasure rooms (the refund one too) and the shops play their jingle once at the move.
TEST_F(Transitions, Jingles) {
    struct Case {
        double code;
        int jingle;
    } cases[] = {{CELL_TREASURE, snd::snd_Room_Treasure},
                 {CELL_TREASURE_REFUND, snd::snd_Room_Treasure},
                 {CELL_SHOP, snd::snd_Room_Shop},
                 {CELL_HEALTH_SHOP, snd::snd_Room_HealthShop},
                 {CELL_NORMAL, -1}};
    for (double quality : {0.0, 2.0})
        for (const Case& c : cases) {
            eng::audio::reset();
            global.Quality = quality;
            d->Dungeon[6][5] = c.code;
            d->Dungeon_Visitado[6][5] = 1;  // its door unlocked
            walk_through("derecha");
            run(25);
            for (int snd : {snd::snd_Room_Treasure, snd::snd_Room_Shop, snd::snd_Room_HealthShop})
                EXPECT_EQ(eng::audio_voices_of(snd), snd == c.jingle ? 1 : 0) << c.code << " " << quality;
        }
}

// A boss cell whose boss lives is never slid into: one frame of the live picture, then the fade, with the
// player hidden until it ends in the boss introduction. The fade's rooms on the Inside Mimic floor differ
// from the slide's.
TEST_F(Transitions, BossCell) {
    d->Dungeon[6][5] = CELL_BOSS;
    d->Dungeon_Visitado[6][5] = 1;
    d->Dungeon_Boss = 4;
    global.Quality = 2;
    enter(5, 5, rm::room_Inicial);
    player->x = 456;
    player->y = 168;
    run(1);  // the touch
    ASSERT_TRUE(eng::instance_exists(obj::fxTransition2));
    run(1);  // the move step hands over
    EXPECT_FALSE(eng::instance_exists(obj::fxTransition2));
    EXPECT_EQ(count(obj::fx_Transition_Room), 1);
    EXPECT_EQ(global.Posicion_i, 5);
    EXPECT_FALSE(player->visible);
    EXPECT_TRUE(eng::application_surface_is_draw_enabled());
    int frames = 1;
    while (w->room() == rm::room_Inicial && frames < 40) {
        run(1);
        ++frames;
    }
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(w->room(), rm::room_Transicion_Jefe);
    EXPECT_TRUE(player->visible);
    EXPECT_EQ(global.Posicion_i, 6);

    struct Case {
        double quality, type;
        int room;
    } cases[] = {
        {0, 14, rm::room_Jefe}, {2, 14, rm::room_Jefe_Mimic}, {0, 3, rm::room_Jefe}, {1, 3, rm::room_Jefe}};
    for (const Case& c : cases) {
        d->Dungeon_Boss = -1;
        global.Quality = c.quality;
        global.Mapa_Tipo = c.type;
        walk_through("derecha");
        run(25);
        EXPECT_EQ(w->room(), c.room) << c.quality << " " << c.type;
    }
}

// However a slide ends early, its pictures are released and the world is drawn to the screen again.
TEST_F(Transitions, SlideEndedEarly) {
    global.Quality = 2;
    for (bool after_move : {false, true}) {
        enter(5, 5, rm::room_Inicial);
        goto_room(6, 5);
        auto* slide = eng::instance_find<fxTransition2>(0);
        EXPECT_FALSE(eng::application_surface_is_draw_enabled());
        if (after_move) {
            run(1);
            ASSERT_TRUE(slide->persistent);
            int old_picture = int(slide->sur_oldroom);
            EXPECT_TRUE(eng::surface_exists(old_picture));
            // A restart sweeps every persistent instance.
            eng::instance_destroy(slide);
            EXPECT_FALSE(eng::surface_exists(old_picture));
        } else {
            // A room change before the move step removes it with the room.
            w->room_goto(rm::room_Normal);
            w->settle();
            EXPECT_FALSE(eng::instance_exists(obj::fxTransition2));
        }
        EXPECT_TRUE(eng::application_surface_is_draw_enabled()) << after_move;
    }
}

class SlidePictures : public Transitions {
protected:
    void SetUp() override {
        Transitions::SetUp();
        eng::gfx::install(*w);
        eng::gfx::set_raster(true);
        eng::sprites().set_frame_pixels(Player::kPlayerSprite, 0, eng::Image(10, 10, eng::rgba_of(kGreen)));
        w->create<Backdrop>(0, 0);
    }
    void register_more(eng::Registry& r) override { r.add<Backdrop>(); }
    void TearDown() override {
        eng::gfx::set_raster(false);
        Transitions::TearDown();
    }
    // The composed frame's colour at an interface pixel.
    int shown(int x, int y) { return eng::px_colour(eng::gfx::frame().get(x, y)); }
    int in_picture(double surface, int x, int y) { return eng::surface_getpixel(int(surface), x, y); }
};

// The old room's picture is taken from the frame drawn after the door touch (the player hidden), the new
// room's from its first drawn frame (the player at its entry door); the new picture slides in over 20
// frames, eased out, and ends on the new room.
TEST_F(SlidePictures, CapturesAndSlides) {
    global.Quality = 2;
    enter(5, 5, rm::room_Inicial);
    player->x = 456;
    player->y = 168;
    run(1);  // the touch: the slide shows the live world, the player already hidden
    auto* slide = eng::instance_find<fxTransition2>(0);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(shown(456, 168), kRed);
    run(1);  // the move step: nothing drawn
    EXPECT_EQ(w->room(), rm::room_Normal);
    EXPECT_EQ(in_picture(slide->sur_oldroom, 228, 84), kRed);  // no player in the old picture
    run(1);  // counter 1: the old picture covers the new room's first drawing
    EXPECT_EQ(shown(100, 100), kRed);
    EXPECT_EQ(shown(600, 300), kRed);
    run(1);  // counter 2: the new picture has been taken; the slide starts (0.271 of the width)
    ASSERT_TRUE(eng::surface_exists(int(slide->sur_newroom)));
    EXPECT_EQ(in_picture(slide->sur_newroom, 194, 164), kGreen);  // the player at its entry door
    EXPECT_EQ(in_picture(slide->sur_newroom, 200, 50), kBlue);
    EXPECT_EQ(shown(460, 100), kRed);
    EXPECT_EQ(shown(472, 100), kBlue);
    run(8);  // counter 10: 0.875 of the width
    EXPECT_EQ(shown(76, 100), kRed);
    EXPECT_EQ(shown(84, 100), kBlue);
    run(10);  // counter 20: the new picture lies at (0, 0)
    ASSERT_TRUE(eng::instance_exists(obj::fxTransition2));
    EXPECT_EQ(shown(4, 4), kBlue);
    EXPECT_EQ(shown(388, 328), kGreen);
    int old_picture = int(slide->sur_oldroom), new_picture = int(slide->sur_newroom);
    run(1);  // the live new room
    EXPECT_FALSE(eng::instance_exists(obj::fxTransition2));
    EXPECT_FALSE(eng::surface_exists(old_picture));
    EXPECT_FALSE(eng::surface_exists(new_picture));
    EXPECT_EQ(shown(388, 328), kGreen);
    EXPECT_EQ(shown(600, 300), kBlue);
}

}  // namespace
