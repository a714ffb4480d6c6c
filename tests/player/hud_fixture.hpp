// The player's world with the HUD: a run's floor controller (its minimap's tap zone where the game puts it),
// the player, the HUD controller, the rooms the pause menu leaves for, and pointer and pad input held from
// frame to frame.
#pragma once
#include "core/save_file.hpp"
#include "dungeon/minimap.hpp"
#include "engine/store/ini.hpp"
#include "player/control_UI.hpp"
#include "player/hud_art.hpp"
#include "player/objItemViewer.hpp"
#include "player/obj_Boton_Opciones_Ingame_Reiniciar.hpp"
#include "player/obj_UI_Map.hpp"
#include "player_fixture.hpp"

namespace hudtest {

using Button = game::obj_Boton_Opciones_Ingame_Reiniciar;

class HudWorld : public playertest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        for (int r : {game::rm::room_Inicial, game::rm::room_Title, game::rm::init_Game}) {
            eng::RoomDef d;
            d.index = r;
            d.name = "room_" + std::to_string(r);
            d.width = 640;
            d.height = 360;
            w->add_room(d);
        }
        game::register_hud_sprite_geometry();
        start_run();
        floor->x = game::kMinimapControllerX;
        ui = w->create<game::control_UI>(0, 0);
        ui_id = ui->id;
    }

    // Pointer device `dev` at (x, y), its left button down or up, from the next frame on.
    void point(double x, double y, int dev = 0) {
        raw.pointer[dev].gui_x = x;
        raw.pointer[dev].gui_y = y;
    }
    void press(bool down, int dev = 0) { raw.pointer[dev].down[0] = down; }
    // A press and release at (x, y): one frame down, one frame up.
    void click(double x, double y, int dev = 0) {
        point(x, y, dev);
        press(true, dev);
        frame();
        press(false, dev);
        frame();
    }
    // Pad 0 connected, a button down or up.
    void pad(int button, bool down) {
        raw.pad[0].connected = true;
        raw.pad[0].down[button - eng::gp::kFirstButton] = down;
    }
    // The pause through the HUD, with the buttons settled in their slots.
    void pause() {
        hud()->TogglePause();
        frames(60);
    }
    game::control_UI* hud() { return w->find<game::control_UI>(ui_id); }
    Button* button(int index) {
        Button* found = nullptr;
        eng::with<Button>([&](Button& b) {
            if (eng::eq(b.index, index)) found = &b;
        });
        return found;
    }
    int buttons() const { return eng::instance_number(game::obj::obj_Boton_Opciones_Ingame_Reiniciar); }
    bool map_open() const { return eng::instance_exists(game::obj::obj_UI_Map); }
    game::objItemViewer* viewer() { return eng::instance_find<game::objItemViewer>(); }

    // A key of section "S" of the save file as it stands on disk; -1 when absent.
    static double saved(const char* key) {
        eng::ini_forget_cache();
        eng::ini_open(game::kSaveFile);
        double v = eng::ini_read_real("S", key, -1);
        eng::ini_close();
        return v;
    }

    game::control_UI* ui = nullptr;
    double ui_id = eng::noone;
};

}  // namespace hudtest
