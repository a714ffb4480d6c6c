// A world with the game's rooms (the front-end screens 640 x 360), the front end's menu types, the game's
// fade-in, the button sprites, and a pointer and gamepads driven frame by frame as a window back end would.
#pragma once
#include <map>

#include "core/fx_Transition_In.hpp"
#include "engine/store/archive.hpp"
#include "frontend/frontend_art.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"
#include "frontend/register_frontend.hpp"
#include "frontend/run_restore.hpp"
#include "frontend_fixture.hpp"
#include "rooms_index.hpp"

namespace fetest {

// A player shot.
struct TestShot : eng::Instance {
    TOWER_OBJECT(obj_Jugador_Disparo)
};
// A button whose action only counts, standing for the select screens' Play button.
struct CountingButton : game::parent_Menu_Nuevo {
    TOWER_OBJECT(obj_Menu_Nuevo_CharacterSelect)
    CountingButton() { sprite_index = game::menu_sprite("spr_Menu_Nuevo_Play"); }
    int actions = 0, releases = 0;
    void leftReleased() override {
        ++releases;
        parent_Menu_Nuevo::leftReleased();
    }
    void MenuAction() override { ++actions; }
};
// The carousel arrows of the select screens: they count their left releases.
struct TestNext : eng::Instance {
    TOWER_OBJECT(objCharacterSelectNext)
    int releases = 0;
    void leftReleased() override { ++releases; }
};
struct TestPrevious : eng::Instance {
    TOWER_OBJECT(objCharacterSelectPrevious)
    int releases = 0;
    void leftReleased() override { ++releases; }
};
struct TestItemViewer : eng::Instance {
    TOWER_OBJECT(objItemViewer)
};

class MenuWorld : public FrontendWorld {
protected:
    void SetUp() override {
        game::register_frontend_sprite_geometry();
        FrontendWorld::SetUp();
        w->hooks.globals = [](eng::Archive& a) { game::global.fields(a); };
        game::install_frontend(*w);
        eng::ini_forget_cache();
    }
    void register_more(eng::Registry& r) override {
        game::register_frontend_objects(r);
        r.add<game::fx_Transition_In>();  // the continued run starts under it
        r.add<TestShot>();
        r.add<CountingButton, game::parent_Menu_Nuevo>();
        r.add<TestNext>();
        r.add<TestPrevious>();
        r.add<TestItemViewer>();
    }
    void add_rooms() override {
        for (size_t i = 0; i < game::kRoomNameCount; ++i) {
            eng::RoomDef d;
            d.index = game::kRoomNames[i].index;
            d.name = game::kRoomNames[i].name;
            d.width = d.view_w = 640;
            d.height = d.view_h = 360;
            const int index = d.index;
            d.creation_code = [this, index] { ++entries[index]; };
            w->add_room(d);
        }
    }
    // Enters a room and runs its first frame with the pointer where it is.
    void enter(int room) {
        w->room_goto(room);
        w->settle();
        frame();
    }
    template <class T>
    T* place(double px, double py) {
        return w->create<T>(px, py);
    }
    // One frame of input: the pointer (interface pixels, 1:1 with the 640 x 360 screens), the left button,
    // the pads. A pointer the game moved is where the next frame finds it, as with a real cursor.
    void frame() {
        raw.pointer[0].gui_x = px;
        raw.pointer[0].gui_y = py;
        raw.pointer[0].down[0] = left_down;
        eng::input().begin_frame(raw);
        w->frame();
        double gx, gy;
        if (eng::input().pointer_moved_by_game(gx, gy)) {
            px = gx;
            py = gy;
        }
        for (auto& p : raw.pad) std::fill(std::begin(p.down), std::end(p.down), false);
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) frame();
    }
    void click_at(double x, double y) {
        px = x;
        py = y;
        frame();
        left_down = true;
        frame();
        left_down = false;
        frame();  // the release
    }
    void pad_tap(int slot, int button) {
        raw.pad[slot].connected = true;
        raw.pad[slot].down[button - eng::gp::kFirstButton] = true;
        frame();
        frame();  // and up again, so the next tap is a new press
    }
    void connect_pad(int slot) { raw.pad[slot].connected = true; }
    int fades() { return eng::instance_number(game::obj::fx_Transition_Out); }

    eng::RawInput raw;
    double px = 0, py = 0;
    bool left_down = false;
    std::map<int, int> entries;
};

}  // namespace fetest
