// A headless world for the core presentation tests: the presentation's object types, a plain wall of the
// solid family, the player without its behaviour, a test room and the named rooms the camera and the effects
// tell apart.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/globals.hpp"
#include "core/register_presentation.hpp"
#include "dungeon/control_floorDetails.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "player/parent_Jugador.hpp"
#include "rooms/parent_Solid.hpp"
#include "rooms_index.hpp"
#include "support/still_types.hpp"
#include "support/test_world.hpp"

namespace prestest {

// Sprites of the tests: a 16 x 16 box with its origin at the top-left corner, and a 4-frame one.
constexpr int kBox16 = 9800;
constexpr int kAnim4 = 9801;

inline void add_test_sprites() {
    eng::SpriteInfo box;
    box.index = kBox16;
    box.name = "prestest_box16";
    eng::sprites().add(box);
    eng::SpriteInfo anim;
    anim.index = kAnim4;
    anim.name = "prestest_anim4";
    anim.frames = 4;
    eng::sprites().add(anim);
}

// A wall of the solid family.
struct Wall : game::parent_Solid {
    Wall() { sprite_index = kBox16; }
};

// The player with its fields but without its own behaviour.
using Player = support::StillPlayer;

// Runs a piece of code in its Step or Draw event, as the creators of effects do (Draw runs after every
// other instance's Draw when its depth is the lowest).
struct Doer : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 1199;
    static constexpr const char* kName = "test_Doer";
    std::function<void(Doer&)> on_step, on_draw;
    void step() override {
        if (on_step) on_step(*this);
    }
    void draw() override {
        if (on_draw) on_draw(*this);
    }
};

class PresentationWorld : public support::TestWorld {
protected:
    static constexpr int kRoom = 0;

    void SetUp() override {
        fresh_state();
        // Time-based motion (the ripple of floating texts) starts from the same moment in every test.
        eng::clock_use_virtual(true);
        eng::clock_set_virtual_start(eng::DateTime{});
        add_test_sprites();
        reg.add<Wall>();
        reg.add<game::parent_Jugador>();
        reg.add<Player, game::parent_Jugador>();
        reg.add<Doer>();
        game::register_core_presentation(reg);
        reg.add<game::control_floorDetails>();  // the room's decal layer, which settled effects write into
        ASSERT_TRUE(reg.finalize());
        make_world();
        add_room(kRoom, "room_Test", 640, 360);
        add_room(game::rm::room_Bigger, "room_Bigger", 640, 360);
        add_room(game::rm::room_Rush, "room_Rush", 640, 360);
        add_room(game::rm::room_Arcade, "room_Arcade", 640, 360);
        add_room(game::rm::room_Transicion_Jefe, "room_Transicion_Jefe", 640, 360);
        add_room(game::rm::room_GameOver, "room_GameOver", 640, 360);
        add_room(game::rm::room_Normal, "room_Normal", 960, 360);
        w->start(kRoom);
        eng::random_set_seed(4242);
    }
    void add_room(int index, const std::string& name, double width, double height, int background = 0) {
        eng::RoomDef d;
        d.index = index;
        d.name = name;
        d.width = width;
        d.height = height;
        d.background_colour = background;
        w->add_room(d);
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            eng::RawInput raw;
            eng::input().begin_frame(raw);
            w->frame();
        }
    }
    template <class T>
    T* make(double x, double y, int sprite = kBox16) {
        T* t = w->create<T>(x, y);
        t->sprite_index = sprite;
        return t;
    }
};

}  // namespace prestest
