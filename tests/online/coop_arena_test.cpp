// The co-op test arena in a whole game, headless, over a stand-in socket back end: the developer's co-op
// run boots into the arcade arena, whose control_Networking opens one connection to the relay address and
// sends nothing; the relay's "connected" makes this copy the host, the overlay's three lines appear, and the
// player's shots leave as whole ClientPacket frames, their ids made after "connected".
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/net.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "engine/services/socket.hpp"
#include "game.hpp"
#include "online/control_Networking.hpp"
#include "online/relay_address.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;

struct Relay : eng::SocketBackend {
    void connect(int id, const std::string& host, int port) override {
        connects.push_back(host + ":" + std::to_string(port));
        socket = id;
    }
    void send(int, const std::string& bytes) override { sent.push_back(bytes); }
    void close(int) override { ++closes; }
    void poll(std::vector<eng::SocketEvent>& out) override {
        for (auto& e : pending) out.push_back(e);
        pending.clear();
    }
    std::vector<std::string> connects, sent;
    std::vector<eng::SocketEvent> pending;
    int socket = -1, closes = 0;
};

class CoopArena : public wholegame::WholeGame {
protected:
    void SetUp() override {
        LaunchOptions opt;
        opt.headless = true;
        opt.coop_run = true;
        make_game("tower_coop_arena", 77, opt);
        ASSERT_TRUE(set_relay_address("127.0.0.1:15240"));
        eng::set_socket_backend(&relay);
    }
    void TearDown() override {
        eng::set_socket_backend(nullptr);
        set_relay_address("");
        WholeGame::TearDown();
    }
    // White pixels of the overlay's NETID and HOST lines.
    static int overlay_pixels(const eng::Image& img) {
        int n = 0;
        for (int y = 100; y < 135; ++y)
            for (int x = 20; x < 110; ++x) n += img.get(x, y) == 0xFFFFFFFFu;
        return n;
    }
    Relay relay;
    eng::RawInput raw;
};

TEST_F(CoopArena, TheArenaConnectsHostsShowsTheOverlayAndSendsWholeFrames) {
    eng::gfx::install(*w);
    w->start(rm::room_Logo);
    for (int k = 0; k < 300 && !eng::instance_exists<control_Networking>(); ++k) frame(raw);
    ASSERT_EQ(eng::room(), rm::room_Arcade);
    ASSERT_EQ(relay.connects, std::vector<std::string>{"127.0.0.1:15240"});
    frame(raw);
    EXPECT_TRUE(relay.sent.empty()) << "nothing is sent while connecting";
    eng::gfx::set_raster(true);
    frame(raw);
    const int before = overlay_pixels(eng::gfx::frame());

    const std::string hello = std::string("\x1b\x00", 2) + "connected" + '\0' + "netid|1|host|1" + '\0';
    relay.pending.push_back({relay.socket, eng::SocketEvent::Type::Data, hello});
    frame(raw);
    EXPECT_TRUE(network_is_online());
    EXPECT_TRUE(network_is_host());
    frame(raw);
    const int after = overlay_pixels(eng::gfx::frame());
    eng::gfx::set_raster(false);
    EXPECT_EQ(before, 0) << "no overlay while connecting";
    EXPECT_GT(after, 60) << "NETID: 1 and HOST: 1 in white";

    // The player walks right and fires right: every shot leaves as one whole frame.
    raw.key_down[68] = true;
    raw.key_down[39] = true;
    for (int k = 0; k < 90; ++k) frame(raw);
    int shots = 0;
    for (const std::string& f : relay.sent) {
        ASSERT_GE(f.size(), 3u);
        EXPECT_EQ(size_t(static_cast<unsigned char>(f[0])), f.size());
        EXPECT_EQ(f.back(), '\0');
        EXPECT_EQ(f.find('\0'), f.size() - 1);
        if (f.compare(1, 12, "playerShoot|") != 0) continue;
        ++shots;
        EXPECT_NE(f.find("|netid|1."), std::string::npos) << f;
    }
    EXPECT_GE(shots, 3);
    EXPECT_EQ(relay.closes, 0);
}

}  // namespace
