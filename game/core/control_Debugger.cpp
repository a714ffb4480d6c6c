/*
 * Turns key presses into cheats, checked one after another in each step, several of them by way of
 * a number prompt. The prompt takes one of the known_ tests as a function, so each key brings its
 * own idea of a valid number while rounding and refusal stay in one place. A single persistent
 * instance serves the run and removes itself in a room outside it. Labelling the room happens at
 * room start, apart from the keys.
 */
#include "core/control_Debugger.hpp"

#include <cmath>

#include "bosses/boss_catalogue.hpp"
#include "core/control_Audio.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"
#include "engine/services/dialog.hpp"
#include "engine/store/archive.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "frontend/progression.hpp"
#include "items/item_catalogue.hpp"
#include "loot/chests.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/layouts.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

constexpr int kKeyM = 77, kKeyLeftCtrl = 162, kKeyC = 67, kKeyE = 69, kKeyN = 78, kKeyQ = 81, kKeyR = 82,
              kKeyB = 66, kKeyT = 84, kKeyI = 73, kKeyL = 76, kKeyG = 71;

bool pressed(int key) {
    return eng::keyboard_check_pressed(key);
}

bool whole(double v) {
    return eng::eq(v, std::round(v));
}

}  // namespace

std::optional<double> developer_prompt(const std::string& caption, bool (*known)(double)) {
    std::optional<double> answer = eng::get_integer(caption, "");
    if (!answer) return std::nullopt;
    double id = std::round(*answer);
    // Both tests are needed: 2.5 rounds to 3, which may well exist, but it is refused because the
    // answer was not whole. A refused number is logged, while a cancel returns silently above.
    if (!whole(*answer) || !known(id)) {
        eng::log("developer prompt \"{}\": {} names nothing; the key does nothing", caption,
                 eng::string(*answer));
        return std::nullopt;
    }
    // Callers get the rounded number, the same one that was tested.
    return id;
}

bool known_floor_type(double id) {
    return whole(id) && id >= 1 && id <= 16;
}

bool known_item(double id) {
    // Item ids lie in two ranges: the catalogue from 0 up to its count, and 500 to 505.
    return whole(id) && ((id >= 0 && id < count_items()) || (id >= 500 && id <= 505));
}

bool known_layout(double id) {
    return whole(id) && id >= 0 && layout_library().find(id) != nullptr;
}

bool known_enemy(double id) {
    return whole(id) && enemy_object(id) >= 0;
}

bool known_boss(double id) {
    // Does not test for a whole number as the others do; the prompt has already rounded the id and
    // checks the raw answer itself.
    return !eng::eq(get_boss(id, BOSS_OBJECT).num(), -1);
}

void control_Debugger::create() {
    persistent = true;
    // A second instance removes itself, so the earlier one and its actual_map_id stay.
    if (eng::instance_number(kIndex) > 1) eng::instance_destroy(this);
}

void control_Debugger::roomStart() {
    if (!is_run_room(eng::room())) {
        eng::instance_destroy(this);
        // Destroying the instance does not leave the method, so the return keeps a room outside
        // the run from being labelled.
        return;
    }
    // Other cell codes write nothing here, so the label keeps its earlier value.
    const double cell = check_room("centro");
    if (eng::eq(cell, 2)) global.DEBUG_NOMBRE_SALA = "_Sala Inicial";
    if (eng::eq(cell, 3)) global.DEBUG_NOMBRE_SALA = "_Sala Jefe";
    if (eng::eq(cell, 4)) global.DEBUG_NOMBRE_SALA = "_Sala Tesoro";
    if (eng::eq(cell, 7)) global.DEBUG_NOMBRE_SALA = "_Sala Tienda";
}

void control_Debugger::step() {
    Globals& g = global;
    if (eng::eq(g.DEBUG_MODE, 0)) return;
    // Holding Ctrl gives several letters a second meaning, so a key used both ways has to be kept
    // apart below.
    const bool ctrl = eng::keyboard_check(kKeyLeftCtrl);

    if (pressed(kKeyM)) {
        g.Monedas_General += 5000;
        // The bank is saved at once, so the coins do not depend on a later save.
        save_write_coin_bank();
    }
    if (ctrl && pressed(kKeyC)) {
        // The item is 0 to 100 and the lock 0 or 1, bounds included. Both come from the game's
        // generator, so using this key shifts its later draws.
        double id = eng::irandom(100);
        double locked = eng::irandom(1);
        if (eng::Instance* chest = create_chest_big(eng::mouse_x(), eng::mouse_y(), id)) {
            set_item_chest(*chest, id, locked);
            chest->image_index = 0;
        }
        // Without this return the same press would go on to the plain C key below and refill the
        // charges too.
        return;
    }
    if (ctrl && pressed(kKeyE))
        if (auto id = developer_prompt("Spawn enemy id", &known_enemy))
            spawn(eng::mouse_x(), eng::mouse_y(), *id);
    if (ctrl && pressed(kKeyN))
        if (auto type = developer_prompt("Map Level", &known_floor_type)) dungeon_goto_level(*type, 1);
    if (ctrl && pressed(kKeyQ)) g.Language = eng::eq(g.Language, 0) ? 1 : 0;
    if (ctrl && pressed(kKeyR)) eng::game_restart();
    if (ctrl && pressed(kKeyB))
        if (auto id = developer_prompt("boss id", &known_boss)) {
            // Sets the floor's boss only; nothing is spawned here.
            if (control_Dungeon* d = dungeon()) d->Dungeon_Boss = *id;
        }
    if (ctrl && pressed(kKeyT)) {
        // The file goes first, so the restarted game does not find it.
        eng::file_delete(eng::data_path("save.ini"));
        eng::game_restart();
    }
    // The Ctrl test keeps one press of N from both asking for a floor and moving on to the next.
    if (pressed(kKeyN) && !ctrl) dungeon_next_level();
    if (pressed(kKeyI))
        if (auto id = developer_prompt("Introduce la ID del item", &known_item)) player_get_item(*id, 1);
    if (pressed(kKeyL))
        if (auto id = developer_prompt("Introduce el ID del mapa", &known_layout)) {
            // The layout number is stored before the room change is requested, so it is in place
            // when the room is entered.
            g.DEBUG_MAP = *id;
            eng::room_goto(rm::room_Normal);
        }
    if (pressed(kKeyC))
        if (obj_Jugador* p = player()) p->Cargas = p->Cargas_Max;
    if (pressed(kKeyG)) unlock_everything();
}

void control_Debugger::unlock_everything() {
    for (int c = 1; c <= 13; ++c) unlock_character(c);
    eng::ini_open("save.ini");
    // Fourteen sections, SC0 to SC13, get six marks each: 84 writes between one open and one
    // close.
    for (int c = 0; c <= 13; ++c)
        for (const char* mark : {"1", "2", "3", "4", "5", "0"})
            eng::ini_write_real("SC" + std::to_string(c), mark, 1);
    eng::ini_close();
    for (int ch = 0; ch <= 19; ++ch)
        if (ch != 4) complete_challenge(ch);
    auto give = [](double id, int times) {
        // Copies are handed over one call at a time: 85 from the counted lines and 6 from the list
        // make 91 calls.
        for (int k = 0; k < times; ++k) player_get_item(id);
    };
    give(20, 10);
    give(23, 10);
    give(4, 5);
    give(0, 10);
    give(1, 50);
    for (double id : {6, 21, 35, 149, 202, 255}) give(id, 1);
}

void control_Debugger::fields(eng::Archive& a) {
    a("actual_map_id", actual_map_id);
}

}  // namespace game
