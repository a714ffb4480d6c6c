// The whole game headless, booted into the first floor of a seeded developer run, for the special rooms'
// fixtures and the mimic chests: helpers to mark the player's cell (un)visited, to read the save file and
// to find active items.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/store/ini.hpp"
#include "items/item_catalogue.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace specialrooms {

using namespace game;

class SpecialRooms : public wholegame::WholeGame {
protected:
    void boot(const std::string& folder, double seed = 4) {
        LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = true;
        make_game(folder, seed, opt);
        w->start(rm::room_Logo);
        for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame();
        ASSERT_EQ(eng::room(), rm::room_Inicial);
        global.Quality = 0;
        idle(2);
    }
    void idle(int n) {
        for (int k = 0; k < n; ++k) {
            if (obj_Jugador* p = player()) p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
            frame();
        }
    }
    void set_visited(double v) {
        dungeon()->Dungeon_Visitado[size_t(global.Posicion_i)][size_t(global.Posicion_j)] = v;
    }
    // The player put at (x, y), standing still.
    void put_player(double x, double y) {
        obj_Jugador* p = player();
        p->x = p->xprevious = x;
        p->y = p->yprevious = y;
    }
    static double stored(const std::string& key, double def = -999) {
        eng::ini_forget_cache();
        eng::ini_open("save.ini");
        const double v = eng::ini_read_real("S", key, def);
        eng::ini_close();
        return v;
    }
    static std::vector<double> active_items(int n) {
        std::vector<double> out;
        for (double id = 2; id < 351 && int(out.size()) < n; ++id)
            if (eng::truthy(get_item(id, ITEM_USABLE).num())) out.push_back(id);
        return out;
    }
};

}  // namespace specialrooms
