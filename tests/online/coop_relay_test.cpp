// Two whole games in one process play one co-op session through the stand-in relay (tools/relay, started on
// a free port) over real loopback sockets: each is the developer's co-op run in the arcade arena, whose
// connection controller connects, sends its groups and hands what arrives to the dispatcher, as in the
// window. The first to connect hosts. Each side has its own world, globals and generator; one Asio back end
// carries both connections and each side's frame is handed only its own socket's events. Nothing waits a
// fixed time: each check plays both sides until what it waits for happens, within a generous bound.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/globals.hpp"
#include "core/net.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "engine/random/random.hpp"
#include "engine/services/socket.hpp"
#include "game.hpp"
#include "objects.hpp"
#include "online/control_Networking.hpp"
#include "online/obj_Enemigo_Networking.hpp"
#include "online/obj_Jugador_Networking.hpp"
#include "online/relay_address.hpp"
#include "platform/tcp_asio.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/painted_shot.hpp"
#include "support/test_world.hpp"

namespace {

using namespace game;

struct Side {
    eng::Registry reg;
    std::unique_ptr<eng::World> w;
    Globals g;
    eng::Random::State rng;
    eng::RawInput raw;
    std::set<int> sockets;  // the connections this side opened
};

// The real Asio back end, its events sorted to the side that opened the socket.
struct Router : eng::SocketBackend {
    void connect(int id, const std::string& host, int port) override {
        active->sockets.insert(id);
        real->connect(id, host, port);
    }
    void send(int id, const std::string& bytes) override { real->send(id, bytes); }
    void close(int id) override { real->close(id); }
    void poll(std::vector<eng::SocketEvent>& out) override {
        real->poll(waiting);
        if (!active) return;
        std::vector<eng::SocketEvent> rest;
        for (auto& e : waiting) (active->sockets.count(e.id) ? out : rest).push_back(std::move(e));
        waiting = std::move(rest);
    }
    std::unique_ptr<eng::SocketBackend> real = platform::make_asio_sockets();
    std::vector<eng::SocketEvent> waiting;
    Side* active = nullptr;
};

class CoopRelay : public support::TestWorld {
protected:
    void SetUp() override {
        fresh_state();
        fresh_data_dir("tower_coop_relay");
        log_file = (dir / "relay.log").string();
        start_relay();
        ASSERT_GT(port, 0) << "the relay printed no port";
        ASSERT_TRUE(set_relay_address("127.0.0.1:" + std::to_string(port)));
        eng::set_socket_backend(&router);
        eng::clock_use_virtual(true);
        eng::set_launch_seed(5);
        LaunchOptions opt;
        opt.headless = true;
        opt.coop_run = true;
        // The host boots and connects first; the guest once the host's connection is made.
        for (Side* s : {&host, &guest}) {
            router.active = s;
            global = Globals{};
            register_objects(s->reg);
            s->w = std::make_unique<eng::World>(s->reg);
            eng::set_current_world(s->w.get());
            install(*s->w, opt);
            // The guest's world draws (without painting pixels until the screenshot) from its first room.
            if (s == &guest) eng::gfx::install(*s->w);
            s->w->start(rm::room_Logo);
            s->g = global;
            s->rng = eng::rng().state();
            enter(*s);
            for (int k = 0; k < 600 && !eng::instance_exists<control_Networking>(); ++k) frame_of(*s);
            ASSERT_EQ(eng::room(), rm::room_Arcade);
            for (int k = 0;
                 k < 5000 && eng::network_socket_state(*global.SOCKET) != eng::SocketState::Connected; ++k) {
                frame_of(*s);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ASSERT_EQ(eng::network_socket_state(*global.SOCKET), eng::SocketState::Connected);
            leave();
        }
        ASSERT_TRUE(until([&] {
            return on(host, [] { return global.NETWORKING == 1; }) &&
                   on(guest, [] { return global.NETWORKING == 1; });
        })) << "the relay did not pair the two";
    }
    void TearDown() override {
        for (Side* s : {&host, &guest}) {
            if (!s->w) continue;
            enter(*s);
            s->w.reset();
        }
        eng::set_current_world(nullptr);
        eng::set_socket_backend(nullptr);
        set_relay_address("");
        if (relay > 0) {
            ::kill(relay, SIGTERM);
            ::waitpid(relay, nullptr, 0);
        }
        w.reset();
        support::TestWorld::TearDown();
    }

    void start_relay() {
        int out[2];
        if (::pipe(out) != 0) return;
        relay = ::fork();
        if (relay == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::close(out[1]);
            ::execl(TOWER_RELAY_BIN, TOWER_RELAY_BIN, "--port", "0", "--log", log_file.c_str(),
                    "--max-seconds", "600", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        FILE* f = ::fdopen(out[0], "r");
        char line[64] = {};
        if (f && std::fgets(line, sizeof line, f)) port = std::atoi(line);
        if (f) std::fclose(f);
    }

    void enter(Side& s) {
        router.active = &s;
        global = s.g;
        eng::rng().set_state(s.rng);
        eng::set_current_world(s.w.get());
    }
    void leave() {
        router.active->g = global;
        router.active->rng = eng::rng().state();
    }
    static void frame_of(Side& s) {
        eng::input().begin_frame(s.raw);
        s.w->frame();
        s.w->settle();
    }
    void turn(Side& s) {
        enter(s);
        frame_of(s);
        leave();
    }
    void play(int n) {
        for (int k = 0; k < n; ++k) {
            turn(host);
            turn(guest);
        }
    }
    // Plays both sides until `done` holds (checked between frames), giving the sockets a moment between
    // frames; false when it has not happened within the bound.
    template <class F>
    bool until(F&& done, int max_frames = 4000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int k = 0; k < max_frames && std::chrono::steady_clock::now() < end; ++k) {
            if (done()) return true;
            play(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    template <class F>
    auto on(Side& s, F&& f) -> decltype(f()) {
        enter(s);
        struct Leave {
            CoopRelay* t;
            ~Leave() { t->leave(); }
        } l{this};
        return f();
    }
    // The first avatar of the partner on the current side, or null.
    static obj_Jugador_Networking* avatar() { return eng::instance_find<obj_Jugador_Networking>(0); }
    static eng::Instance* copy_of(const std::string& id) {
        return network_find_instance_by_id(obj::obj_Enemigo_Networking, id);
    }
    static double health() { return player()->HP + 2 * player()->HP_Extra_S; }
    std::string relay_log() const {
        std::ifstream in(log_file);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    Router router;
    Side host, guest;
    pid_t relay = -1;
    int port = 0;
    std::string log_file;
};

TEST_F(CoopRelay, AHostAndAGuestPlayThroughTheRelay) {
    // The roles as the relay gave them.
    on(host, [] {
        EXPECT_EQ(global.NETID, 1);
        EXPECT_EQ(global.NETWORK_HOST, 1);
    });
    on(guest, [] {
        EXPECT_EQ(global.NETID, 2);
        EXPECT_EQ(global.NETWORK_HOST, 0);
    });

    // Each shows the other's avatar, one each, where the other stands, and follows its walk.
    ASSERT_TRUE(until([&] {
        const double gx = on(guest, [] { return double(player()->x); });
        const double hx = on(host, [] { return double(player()->x); });
        return on(host, [&] { return avatar() && std::abs(avatar()->x - gx) < 1; }) &&
               on(guest, [&] { return avatar() && std::abs(avatar()->x - hx) < 1; });
    })) << "the avatars did not meet";
    on(host, [] {
        EXPECT_EQ(eng::instance_number(obj::obj_Jugador_Networking), 1);
        EXPECT_EQ(avatar()->netid, "2");
    });
    on(guest, [] {
        EXPECT_EQ(eng::instance_number(obj::obj_Jugador_Networking), 1);
        EXPECT_EQ(avatar()->netid, "1");
    });
    const double hx0 = on(host, [] { return double(player()->x); });
    host.raw.key_down[eng::vk::key('D')] = true;
    play(30);
    host.raw = {};
    const double hx1 = on(host, [] { return double(player()->x); });
    EXPECT_GT(hx1, hx0 + 20);
    EXPECT_TRUE(until([&] { return on(guest, [&] { return avatar() && std::abs(avatar()->x - hx1) < 1; }); }))
        << "the guest did not see the host walk";

    // The host's enemy: a copy with its health bar on the guest.
    const std::string mob_id = on(host, [] {
        obj_Jugador* p = player();
        parent_Enemigo* e = enemy_create(p->x + 90, p->y - 30, 0);
        e->HP = e->Max_HP = 40;
        return e->netid;
    });
    ASSERT_FALSE(mob_id.empty());
    ASSERT_TRUE(until([&] {
        return on(guest, [&] {
            auto* c = dynamic_cast<obj_Enemigo_Networking*>(copy_of(mob_id));
            return c && c->visible && c->hpMax == 40;
        });
    })) << "no copy of the host's enemy on the guest";
    // One copy for each of the host's enemies, however many syncs have arrived.
    EXPECT_TRUE(until([&] {
        const int enemies = on(host, [] { return eng::instance_number(obj::parent_Enemigo); });
        return on(guest, [&] { return eng::instance_number(obj::obj_Enemigo_Networking) == enemies; });
    }));
    on(guest, [&] {
        int copies = 0;
        for (eng::Instance* i : eng::world().list(obj::obj_Enemigo_Networking))
            copies += dynamic_cast<obj_Enemigo_Networking*>(i)->netid == mob_id;
        EXPECT_EQ(copies, 1);
        auto* c = dynamic_cast<obj_Enemigo_Networking*>(copy_of(mob_id));
        EXPECT_EQ(c->hpVisible, 1);
        EXPECT_EQ(eng::instance_number(obj::parent_Enemigo), 0) << "the guest makes no enemies of its own";
    });

    // A pickup made by the host appears on the guest.
    const std::string coin = on(host, [] {
        obj_Jugador* p = player();
        return network_id_of(*eng::instance_create(p->x - 60, p->y + 40, obj::obj_Moneda));
    });
    EXPECT_TRUE(until([&] {
        return on(guest, [&] { return network_find_instance_by_id(obj::parent_Pickup, coin); });
    })) << "the host's coin did not reach the guest";

    // The guest's bomb request spends the host player's bomb and comes back through "bombSpawn".
    const double bombs = on(host, [] { return player()->bombs; });
    ASSERT_GE(bombs, 1);
    on(guest, [] { EXPECT_EQ(eng::instance_number(obj::objBomb), 0); });
    guest.raw.key_down[eng::vk::key('E')] = true;
    play(1);
    guest.raw = {};
    EXPECT_TRUE(until([&] {
        return on(host, [] { return eng::instance_number(obj::objBomb) == 1; }) &&
               on(guest, [] { return eng::instance_number(obj::objBomb) == 1; });
    })) << "the guest's bomb did not come back";
    on(host, [&] { EXPECT_EQ(player()->bombs, bombs - 1); });
    EXPECT_TRUE(until([&] {
        return on(host, [] { return eng::instance_number(obj::objBomb) == 0; }) &&
               on(guest, [] { return eng::instance_number(obj::objBomb) == 0; });
    })) << "the bomb did not go off on both";

    // The guest runs into the enemy's copy: the host's player takes the hit, and its health returns to the
    // guest through "syncHealth".
    on(host, [&] {
        player()->alarm[obj_Jugador::kAlarmInvulnerable] = -1;
        if (auto* e = dynamic_cast<parent_Enemigo*>(network_find_instance_by_id(obj::parent_Enemigo, mob_id)))
            e->HP = e->Max_HP;
    });
    const double host_hp = on(host, [] { return health(); });
    const bool hit = until([&] {
        on(guest, [&] {
            if (eng::Instance* c = copy_of(mob_id)) {
                player()->x = c->x;
                player()->y = c->y;
            }
        });
        return on(host, [] { return health(); }) < host_hp;
    });
    EXPECT_TRUE(hit) << "the guest's contact did not reach the host";
    EXPECT_TRUE(until([&] {
        return on(guest, [] { return player()->HP; }) == on(host, [] { return player()->HP; });
    })) << "the host's health did not return to the guest";
    EXPECT_LT(on(guest, [] { return health(); }), host_hp);

    // The guest's view through the relay: the host's avatar, the enemy's copy and a second one beside it.
    const std::string second = on(host, [&] {
        obj_Jugador* p = player();
        const double cx = eng::view().x + 160, by = eng::view().y + 150;
        p->x = cx - 50;
        p->y = by;
        if (eng::Instance* e = network_find_instance_by_id(obj::parent_Enemigo, mob_id)) {
            e->x = cx + 30;
            e->y = by - 4;
        }
        return enemy_create(cx + 75, by + 2, 1)->netid;
    });
    on(guest, [] {
        player()->x = eng::view().x + 90;
        player()->y = eng::view().y + 160;
    });
    EXPECT_TRUE(
        until([&] { return on(guest, [&] { return copy_of(second) && copy_of(second)->visible; }); }));
    // Past the blink of the guest's hit, which the avatar copies.
    EXPECT_TRUE(until(
        [&] { return on(guest, [] { return player()->alarm[obj_Jugador::kAlarmInvulnerable] <= 0; }); }));
    play(30);
    on(guest, [] { eng::gfx::set_raster(true); });
    play(2);
    const std::string path = (dir / "coop_relay_guest.png").string();
    on(guest, [&] { ASSERT_TRUE(eng::gfx::save_screenshot(path)); });
    on(guest, [] { eng::gfx::set_raster(false); });
    shots::expect_painted(path);

    // The host kills its enemy: the guest's copy goes.
    on(host, [&] {
        if (auto* e = dynamic_cast<parent_Enemigo*>(network_find_instance_by_id(obj::parent_Enemigo, mob_id)))
            e->hurt(1000, parent_Enemigo::HurtFlash::Restart, 2, -1, true);
    });
    EXPECT_TRUE(until([&] { return on(guest, [&] { return copy_of(mob_id) == nullptr; }); }))
        << "the dead enemy's copy stayed on the guest";

    // The relay passed the game's frames on: the host's "syncHealth" reached the guest as a ServerPacket.
    const std::string log = relay_log();
    EXPECT_NE(log.find("join 1 host"), std::string::npos);
    EXPECT_NE(log.find("join 2 guest"), std::string::npos);
    // Byte for byte: every ClientPacket a side sent ("in ID HEX": a kind byte, "header|data", a 0 byte) left
    // the relay for the other as a ServerPacket ("out ID HEX": a two-byte length, header, 0, data, 0), with
    // the sender's "netid" added to "positionUpdate".
    std::set<std::string> outs;
    std::vector<std::pair<int, std::string>> ins;
    {
        std::istringstream lines(log);
        for (std::string kind, id, hex; lines >> kind;) {
            if (kind != "in" && kind != "out") {
                std::getline(lines, id);
                continue;
            }
            lines >> id >> hex;
            if (kind == "out")
                outs.insert(id + " " + hex);
            else
                ins.push_back({std::stoi(id), hex});
        }
    }
    EXPECT_GT(ins.size(), 100u);
    for (const auto& [from, hex] : ins) {
        const std::string text = hex.substr(2, hex.size() - 4);
        std::string header = text, data;
        for (size_t i = 0; i + 1 < text.size(); i += 2)
            if (text.compare(i, 2, "7c") == 0) {
                header = text.substr(0, i);
                data = text.substr(i + 2);
                break;
            }
        if (header == "706f736974696f6e557064617465") {  // positionUpdate
            if (!data.empty() && data.compare(data.size() - 2, 2, "7c") != 0) data += "7c";
            char digit[16];
            std::snprintf(digit, sizeof digit, "%x", 48 + from);
            data += std::string("6e657469647c") + digit;
        }
        const size_t n = 2 + header.size() / 2 + 1 + data.size() / 2 + 1;
        char len[16];
        std::snprintf(len, sizeof len, "%02x%02x", unsigned(n % 256), unsigned(n / 256 % 256));
        const std::string want = std::to_string(from == 1 ? 2 : 1) + " " + len + header + "00" + data + "00";
        if (!outs.count(want)) {
            ADD_FAILURE() << "not passed on: in " << from << " " << hex;
            break;
        }
    }
    int health_frames = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        health_frames += line.rfind("out 2 ", 0) == 0 && line.compare(10, 22, "73796e634865616c746800") == 0;
    EXPECT_GT(health_frames, 0) << "no \"syncHealth\" passed on to the guest";
}

}  // namespace
