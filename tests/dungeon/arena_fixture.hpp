// A headless world of the whole game (every object type and room, the art's geometry and pixels) for the
// arena tests: a run of the arcade or the boss rush is started as the game starts one (new_game, init_Game,
// the floor controller going to the arena), with the game's own reward pedestals and heart stand. Each test
// has a data folder of its own, with the game's log in it; the messages sent to the other players are kept.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "dungeon/control_Arcade.hpp"
#include "dungeon/control_BossRush.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/register_arenas.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "game.hpp"
#include "loot/price_stand.hpp"
#include "loot/reward_pedestal.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/test_world.hpp"

namespace arenatest {

using namespace game;

class ArenaWorld : public support::TestWorld {
protected:
    void SetUp() override {
        fresh_state();
        fresh_data_dir("tower_arenas");
        eng::log_set_file((dir / "game.log").string());
        eng::clock_use_virtual(true);
        eng::set_launch_seed(4242);
        set_send_hook([this](const std::string& header, const MessageFields& fields) {
            sent.emplace_back(header, fields);
        });
        register_objects(reg);
        ASSERT_TRUE(reg.finalize());
        make_world();
        install(*w, {});
    }
    void TearDown() override {
        set_send_hook({});
        eng::log_set_file("");
        TestWorld::TearDown();
    }

    // A run of the mode ("Arcade" or "BossRush") from init_Game to its arena; the player stays where the
    // run's start placed it.
    void start(const std::string& mode) {
        w->start(rm::room_Logo);
        new_game();
        global.Quality = 0;
        global.Modo_Juego = mode;
        global.characterSelected = 0;  // the character select's choice
        eng::room_goto(rm::init_Game);
        w->settle();
        w->settle();
        ASSERT_NE(player(), nullptr);
        ASSERT_EQ(w->room(), mode == "Arcade" ? rm::room_Arcade : rm::room_BossRush);
        pid = player()->id;
    }
    // One frame; the player takes no hurt.
    void frame(const eng::RawInput& raw = {}) {
        if (obj_Jugador* q = player()) q->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        eng::input().begin_frame(raw);
        w->frame();
        w->settle();
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) frame();
    }
    // The player stands on the pedestal (in its middle), or well away from it, in the middle of the floor.
    void on_pedestal() { move_player(kArenaPedestalX, kArenaPedestalY); }
    void off_pedestal() { move_player(312, 150); }
    void move_player(double x, double y) {
        obj_Jugador* q = player();
        ASSERT_NE(q, nullptr);
        q->x = x;
        q->y = y;
        q->xprevious = x;
        q->yprevious = y;
    }
    control_Dungeon& floor() { return *dungeon(); }
    template <class T>
    T& controller() {
        T* c = eng::instance_find<T>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    // The reward on offer on the arena's pedestal.
    static double reward(eng::ObjIndex pedestal) { return game::reward(pedestal); }
    // The items still in the run's arcade pool: every reward laid on a pedestal is drawn out of it.
    static int arcade_pool_size() {
        return std::max(0, int(std::count(global.Items_Arcade.begin(), global.Items_Arcade.end(), ',')) - 1);
    }
    // The interstitials asked for so far: the advertising service logs each.
    int adverts_asked() const {
        std::ifstream log(dir / "game.log");
        int n = 0;
        for (std::string line; std::getline(log, line);)
            n += line.find("advert \"ingameAd\" asked for") != std::string::npos;
        return n;
    }
    // Every live enemy, bosses included.
    static size_t alive() { return enemies().size(); }
    static void kill_all() {
        for (parent_Enemigo* e : enemies()) eng::instance_destroy(e);
    }

    std::vector<std::pair<std::string, MessageFields>> sent;  // every message sent, in order
    eng::InstanceId pid = eng::noone;
};

}  // namespace arenatest
