// A co-op participant in a whole game headless: the developer's seeded run in its start room, with the role
// the test gives it, the messages it sends seen through the send hook, and received messages handed to the
// dispatcher as the connection controller hands them.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/globals.hpp"
#include "core/net.hpp"
#include "engine/core/api.hpp"
#include "game.hpp"
#include "online/coop_messages.hpp"
#include "player/obj_Jugador.hpp"
#include "player/sent_messages.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace cooptest {

using game::PackMap;

class CoopWorld : public wholegame::WholeGame {
protected:
    void SetUp() override {
        game::LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = true;
        opt.developer_character = 0;
        make_game("tower_coop", 4242, opt);
        w->start(game::rm::room_Logo);
        for (int k = 0; k < 600 && eng::room() != game::rm::room_Inicial; ++k) frame();
        ASSERT_EQ(eng::room(), game::rm::room_Inicial);
        ASSERT_NE(game::player(), nullptr);
    }
    // Online in that role: 1 host, 0 guest; this participant's network id is 1 on the host, 2 on a guest.
    static void online_as(double host) {
        game::global.NETWORKING = 1;
        game::global.NETWORK_HOST = host;
        game::global.NETID = host == 1 ? 1 : 2;
    }
    static void recv(const std::string& header, const PackMap& map = {}) {
        game::pack_listen_client(header, map);
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) frame();
    }
    static game::obj_Jugador& me() { return *game::player(); }
    // The instance of `object` with that network id, or null.
    static eng::Instance* by_id(eng::ObjIndex object, const std::string& id) {
        return game::network_find_instance_by_id(object, id);
    }
    static int count(eng::ObjIndex object) { return int(eng::world().list(object).size()); }
};

}  // namespace cooptest
