// Two whole games in one process play one co-op session: a host and a guest, each the developer's seeded run
// in its start room, whose messages are carried to each other by the send hook and handed to the other's
// dispatcher between frames, as a relay would (it adds the sender's "netid" to "positionUpdate" and
// announces each participant with "newPlayer"). The send groups run as the connection controller runs them:
// every frame, every 31st and every 121st. Scripted input moves both players; the host makes an enemy, a
// pickup and a bomb; the guest asks for a bomb and runs into the enemy's copy. A screenshot shows the
// guest's view with the host's avatar and the enemy copies.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "core/globals.hpp"
#include "core/net.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/enemy_sprites.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "engine/random/random.hpp"
#include "game.hpp"
#include "objects.hpp"
#include "online/coop_groups.hpp"
#include "online/coop_messages.hpp"
#include "online/obj_Enemigo_Networking.hpp"
#include "online/obj_Jugador_Networking.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/painted_shot.hpp"
#include "support/test_world.hpp"

namespace {

using namespace game;

// One participant: its own object table, world, globals and generator, and the messages waiting for it.
struct Side {
    eng::Registry reg;
    std::unique_ptr<eng::World> w;
    Globals g;
    eng::Random::State rng;
    std::deque<std::pair<std::string, PackMap>> inbox;
    eng::RawInput raw;
    int frames = 0;
};

class CoopLoopback : public support::TestWorld {
protected:
    void SetUp() override {
        fresh_state();
        fresh_data_dir("tower_coop_loopback");
        eng::clock_use_virtual(true);
        eng::set_launch_seed(777);
        LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = true;
        opt.developer_character = 0;
        for (Side* s : {&host, &guest}) {
            global = Globals{};
            register_objects(s->reg);
            s->w = std::make_unique<eng::World>(s->reg);
            eng::set_current_world(s->w.get());
            install(*s->w, opt);
            s->w->start(rm::room_Logo);
            s->g = global;
            s->rng = eng::rng().state();
            active = s;
            for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame_of(*s);
            ASSERT_EQ(eng::room(), rm::room_Inicial);
            leave();
        }
        // The relay places both in one session: the host is 1, the guest 2, and each hears of the other.
        for (Side* s : {&host, &guest}) {
            enter(*s);
            global.NETWORKING = 1;
            global.NETID = s == &host ? 1 : 2;
            global.NETWORK_HOST = s == &host ? 1 : 0;
            obj_Jugador* p = player();
            other(*s).inbox.push_back({"newPlayer",
                                       {{"netid", eng::string(global.NETID)},
                                        {"x", eng::string(double(p->x))},
                                        {"y", eng::string(double(p->y))}}});
            leave();
        }
        set_send_hook([this](const std::string& header, const MessageFields& fields) {
            PackMap m;
            for (const auto& [k, v] : fields) m[k] = v.str();
            if (header == "positionUpdate") m["netid"] = eng::string(global.NETID);
            ++sent;
            other(*active).inbox.push_back({header, m});
        });
    }
    void TearDown() override {
        set_send_hook({});
        for (Side* s : {&host, &guest}) {
            enter(*s);
            s->w.reset();
        }
        eng::set_current_world(nullptr);
        w.reset();
        support::TestWorld::TearDown();
    }

    Side& other(Side& s) { return &s == &host ? guest : host; }
    void enter(Side& s) {
        active = &s;
        global = s.g;
        eng::rng().set_state(s.rng);
        eng::set_current_world(s.w.get());
    }
    void leave() {
        active->g = global;
        active->rng = eng::rng().state();
    }
    void frame_of(Side& s) {
        eng::input().begin_frame(s.raw);
        s.w->frame();
        s.w->settle();
    }
    // One frame of one side: its waiting messages handed to the dispatcher, the scheduled sends, the frame.
    void turn(Side& s) {
        enter(s);
        while (!s.inbox.empty()) {
            auto [header, map] = std::move(s.inbox.front());
            s.inbox.pop_front();
            pack_listen_client(header, map);
        }
        ++s.frames;
        coop_send_every_frame();
        if (s.frames % 31 == 0) coop_send_medium();
        if (s.frames % 121 == 0) coop_send_long();
        frame_of(s);
        leave();
    }
    void play(int n) {
        for (int k = 0; k < n; ++k) {
            turn(host);
            turn(guest);
        }
    }
    // Runs `n` frames of both, the side's keys held toward (tx, ty).
    void walk(Side& s, double tx, double ty, int n) {
        for (int k = 0; k < n; ++k) {
            enter(s);
            obj_Jugador* p = player();
            const double dx = tx - p->x, dy = ty - p->y;
            leave();
            s.raw.key_down[eng::vk::key('D')] = dx > 2;
            s.raw.key_down[eng::vk::key('A')] = dx < -2;
            s.raw.key_down[eng::vk::key('S')] = dy > 2;
            s.raw.key_down[eng::vk::key('W')] = dy < -2;
            play(1);
        }
        s.raw = {};
    }
    template <class F>
    auto on(Side& s, F&& f) {
        enter(s);
        struct Leave {
            CoopLoopback* t;
            ~Leave() { t->leave(); }
        } l{this};
        return f();
    }

    Side host, guest;
    Side* active = nullptr;
    int sent = 0;
};

obj_Jugador_Networking* first_avatar() {
    return eng::instance_find<obj_Jugador_Networking>(0);
}

TEST_F(CoopLoopback, AHostAndAGuestPlayOneSession) {
    play(5);
    // Each shows the other's avatar, where the other stands, and follows its walk.
    const double gx0 = on(guest, [] { return double(player()->x); });
    on(host, [&] {
        ASSERT_NE(first_avatar(), nullptr);
        EXPECT_EQ(first_avatar()->netid, "2");
        EXPECT_NEAR(first_avatar()->x, gx0, 1);
    });
    on(guest, [] { ASSERT_NE(first_avatar(), nullptr); });
    walk(guest, gx0 + 40, on(guest, [] { return double(player()->y); }), 40);
    play(10);
    const double gx1 = on(guest, [] { return double(player()->x); });
    EXPECT_GT(gx1, gx0 + 20);
    on(host, [&] { EXPECT_NEAR(first_avatar()->x, gx1, 1); });

    // The host's enemy: a copy with its health bar on the guest, gone at its death.
    const std::string mob_id = on(host, [] {
        obj_Jugador* p = player();
        parent_Enemigo* e = enemy_create(p->x + 90, p->y - 30, 0);
        e->HP = e->Max_HP = 40;
        return e->netid;
    });
    play(3);
    on(guest, [&] {
        auto* copy = dynamic_cast<obj_Enemigo_Networking*>(
            network_find_instance_by_id(obj::obj_Enemigo_Networking, mob_id));
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->visible);
        EXPECT_EQ(copy->hpMax, 40);
        EXPECT_EQ(copy->hpVisible, 1);
    });

    // A pickup and a bomb made by the host appear on the guest.
    const std::string coin = on(host, [] {
        obj_Jugador* p = player();
        return network_id_of(*eng::instance_create(p->x - 60, p->y + 40, obj::obj_Moneda));
    });
    play(2);
    on(guest, [&] { EXPECT_NE(network_find_instance_by_id(obj::parent_Pickup, coin), nullptr); });

    // The guest's bomb request spends the host player's bomb at the guest's avatar and comes back.
    const double bombs = on(host, [] { return player()->bombs; });
    on(guest, [] { EXPECT_EQ(eng::instance_number(obj::objBomb), 0); });
    guest.raw.key_down[eng::vk::key('E')] = true;
    play(1);
    guest.raw = {};
    play(2);
    on(host, [&] {
        EXPECT_EQ(player()->bombs, bombs - 1);
        EXPECT_EQ(eng::instance_number(obj::objBomb), 1);
    });
    on(guest, [] { EXPECT_EQ(eng::instance_number(obj::objBomb), 1); });
    play(200);  // the bomb goes off on both

    // The guest runs into the enemy's copy: the host's player takes the hit, and its health returns to the
    // guest with the next "syncHealth".
    const double host_hp = on(host, [] {
        obj_Jugador* p = player();
        p->alarm[obj_Jugador::kAlarmInvulnerable] = -1;
        return p->HP + 2 * p->HP_Extra_S;
    });
    on(host, [&] {
        auto* e = dynamic_cast<parent_Enemigo*>(network_find_instance_by_id(obj::parent_Enemigo, mob_id));
        ASSERT_NE(e, nullptr);
        e->HP = e->Max_HP;
    });
    const auto [ex, ey] = on(guest, [&] {
        eng::Instance* c = network_find_instance_by_id(obj::obj_Enemigo_Networking, mob_id);
        return std::pair<double, double>(c ? double(c->x) : 0, c ? double(c->y) : 0);
    });
    for (int k = 0; k < 120; ++k) {
        walk(guest, ex, ey, 1);
        if (on(host, [] { return player()->HP + 2 * player()->HP_Extra_S; }) < host_hp) break;
    }
    EXPECT_LT(on(host, [] { return player()->HP + 2 * player()->HP_Extra_S; }), host_hp);
    play(40);
    EXPECT_EQ(on(guest, [] { return player()->HP; }), on(host, [] { return player()->HP; }));

    // The guest's view: the host's avatar, the enemy's copy and a second one beside it, below the controls
    // card of the start room.
    on(host, [&] {
        obj_Jugador* p = player();
        const double cx = eng::view().x + 160, by = eng::view().y + 156;
        p->x = cx - 40;
        p->y = by;
        if (eng::Instance* e = network_find_instance_by_id(obj::parent_Enemigo, mob_id)) {
            e->x = cx + 30;
            e->y = by - 4;
        }
        enemy_create(cx + 75, by + 2, 1);
    });
    on(guest, [] {
        player()->x = eng::view().x + 90;
        player()->y = eng::view().y + 158;
    });
    play(30);
    on(guest, [&] {
        eng::gfx::install(eng::world());
        eng::gfx::set_raster(true);
    });
    play(2);
    const std::string path = (dir / "coop_guest.png").string();
    on(guest, [&] { ASSERT_TRUE(eng::gfx::save_screenshot(path)); });
    on(guest, [] { eng::gfx::set_raster(false); });
    shots::expect_painted(path);

    // The host kills its enemy: the guest's copy goes with its death effects.
    on(host, [&] {
        if (auto* e = dynamic_cast<parent_Enemigo*>(network_find_instance_by_id(obj::parent_Enemigo, mob_id)))
            e->hurt(1000, parent_Enemigo::HurtFlash::Restart, 2, -1, true);
    });
    play(3);
    on(guest, [&] { EXPECT_EQ(network_find_instance_by_id(obj::obj_Enemigo_Networking, mob_id), nullptr); });
    EXPECT_GT(sent, 1000);
}

}  // namespace
