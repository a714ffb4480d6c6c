// The co-op transport: ClientPacket frames byte for byte and the value rule, oversize messages, silence
// offline, ServerPacket cutting across receipts, damaged frames, the data map, network ids around
// "connected", one controller, the send schedule's countdowns, the relay address setting and a restored
// run going offline. A fake socket back end stands in for the network.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/net.hpp"
#include "engine/core/api.hpp"
#include "engine/services/socket.hpp"
#include "online/control_Networking.hpp"
#include "online/relay_address.hpp"
#include "support/test_world.hpp"

namespace {

using namespace game;

// Records what the transport asks of a socket and carries nothing: connects, sent frames and
// closes pile up for the tests to check. Traffic the other way is what a test puts in `pending`,
// which reaches the game when a world frame polls the back end.
struct FakeSockets : eng::SocketBackend {
    void connect(int id, const std::string& host, int port) override { connects.push_back({id, host, port}); }
    void send(int id, const std::string& bytes) override { sent[id].push_back(bytes); }
    void close(int id) override { closed.push_back(id); }
    // Clearing `pending` makes an event arrive once; left in place, the same bytes would be
    // received again at the next poll.
    void poll(std::vector<eng::SocketEvent>& out) override {
        for (auto& e : pending) out.push_back(e);
        pending.clear();
    }
    struct Connect {
        int id;
        std::string host;
        int port;
    };
    std::vector<Connect> connects;
    // One string per send call under the socket's id, so the number of strings is the number of
    // frames that went out.
    std::map<int, std::vector<std::string>> sent;
    std::vector<int> closed;
    std::vector<eng::SocketEvent> pending;
};

// Builds a frame in the relay's layout: a two-byte length, low byte first, that counts itself,
// then the header and the data, each ended by a 0 byte. server_packet("a", "") is 5 bytes: 05 00,
// 'a', 0, 0. The other direction differs: a ClientPacket has a one-byte length and a single 0 at
// its end.
std::string server_packet(const std::string& header, const std::string& data) {
    const size_t n = 2 + header.size() + 1 + data.size() + 1;
    std::string f{char(n & 0xff), char(n >> 8)};
    return f + header + '\0' + data + '\0';
}

// A world with one room, the fake back end and a relay address. The tests create the controller
// themselves, so the state before it exists can be checked too.
class CoopTransport : public support::TestWorld {
protected:
    void SetUp() override {
        fresh_state();
        fresh_data_dir("coop_transport");
        reg.add<control_Networking>();
        ASSERT_TRUE(reg.finalize());
        make_world();
        eng::RoomDef d;
        d.index = 0;
        d.name = "room_Test";
        d.width = 640;
        d.height = 360;
        w->add_room(d);
        eng::socket_install(*w);
        // A controller opens its connection as it is created, so the back end and the relay
        // address have to be set before a test calls controller().
        eng::set_socket_backend(&net);
        ASSERT_TRUE(set_relay_address("127.0.0.1:15999"));
        w->start(0);
    }
    // The back end is a pointer to a member of this fixture, so it must be withdrawn before the
    // fixture goes. The relay address is a setting outside the fixture and is emptied for the next
    // test.
    void TearDown() override {
        eng::set_socket_backend(nullptr);
        set_relay_address("");
        TestWorld::TearDown();
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            eng::input().begin_frame(eng::RawInput{});
            w->frame();
        }
    }
    // Settles the world but runs no frame, so a test counts its frames from the creation.
    control_Networking* controller() {
        auto* c = eng::instance_create<control_Networking>(0, 0);
        w->settle();
        return c;
    }
    // What went out on the controller's socket.
    const std::vector<std::string>& sent() { return net.sent[int(*global.SOCKET)]; }
    // Hands the frame straight to receive(), without a socket event or a world frame, so the ids
    // and flags are set on return.
    void connected(const std::string& netid, const std::string& host, control_Networking* c) {
        c->receive(server_packet("connected", "netid|" + netid + "|host|" + host));
    }
    FakeSockets net;
};

// The length byte counts itself, the text and the closing 0: "throwBomb" has 9 characters, so 9 +
// 2 = 11, 0x0b. Whole numbers go out without decimals, others rounded to two places, strings as
// they are: 7.0 gives 7 and 0.005 gives 0.01, while the string "2.5" stays 2.5.
TEST_F(CoopTransport, FramesAreBuiltByteForByteWithTheValueRule) {
    controller();
    ASSERT_EQ(net.connects.size(), 1u);
    EXPECT_EQ(net.connects[0].host, "127.0.0.1");
    EXPECT_EQ(net.connects[0].port, 15999);
    EXPECT_TRUE(sent().empty()) << "nothing is sent at the connection";

    EXPECT_EQ(pack_quick("throwBomb"), 1);
    pack_send_multi("playerLives", {{"lives", 3.0}});
    pack_send_multi("throwBomb", {});
    pack_send_multi(
        "v", {{"a", 2.5}, {"b", 7.0}, {"c", 33.333}, {"d", -1.0}, {"e", std::string("2.5")}, {"f", 0.005}});
    ASSERT_EQ(sent().size(), 4u);
    // The 0 byte is added as a char: a "\0" literal would be taken as an empty C string and add
    // nothing.
    EXPECT_EQ(sent()[0], std::string("\x0b") + "throwBomb" + '\0');
    EXPECT_EQ(sent()[1], std::string("\x15") + "playerLives|lives|3" + '\0');
    EXPECT_EQ(sent()[2], sent()[0]) << "a message without pairs is the header alone";
    const std::string v = "v|a|2.50|b|7|c|33.33|d|-1|e|2.5|f|0.01";
    // The text has 38 characters, so the length byte is 40.
    EXPECT_EQ(sent()[3], std::string(1, char(v.size() + 2)) + v + '\0');

    // The scripts one by one: the text is "header|" and pairs, the final "|" dropped at the send.
    const double b = pack_prepare("h");
    // The writes below take no handle: what pack_prepare began is the current message, the one
    // pack_get names, and they add to it.
    EXPECT_EQ(pack_get(), b);
    pack_write("k", 1.5);
    pack_write(4.0);
    // These 11 characters lose the last one at the send, so the length byte is 10 + 2 = 12, 0x0c.
    EXPECT_EQ(*global.PACKET_CONTENT, "h|k|1.50|4|");
    EXPECT_EQ(pack_send(*global.SOCKET), 1);
    EXPECT_EQ(sent().back(), std::string("\x0c") + "h|k|1.50|4" + '\0');
    EXPECT_EQ(pack_quick("x", -1.0), 0) << "socket -1 sends nothing";
    EXPECT_EQ(sent().size(), 5u);
}

TEST_F(CoopTransport, MessagesTooLongForOneFrameAreNotSent) {
    controller();
    // 253 bytes of text is the longest frame (255); one byte more is refused.
    pack_send_multi("h", {{"k", std::string(253 - 4, 'a')}});
    ASSERT_EQ(sent().size(), 1u);
    // Where char is signed, 255 would read as -1 without the cast.
    EXPECT_EQ(static_cast<unsigned char>(sent()[0][0]), 255);
    EXPECT_EQ(sent()[0].size(), 255u);
    // "h|k|" takes 4 bytes, so 250 letters make 254 bytes of text and a frame of 256, which one
    // byte would record as 0.
    pack_send_multi("h", {{"k", std::string(253 - 3, 'a')}});
    pack_quick(std::string(300, 'q'));
    EXPECT_EQ(sent().size(), 1u) << "a message over 253 bytes wraps the length byte: it is not sent";

    // A floating text loses its end at a character boundary instead ("é" is two bytes).
    std::string text;
    // 400 bytes of text, well past what one frame holds.
    for (int k = 0; k < 200; ++k) text += "\xc3\xa9";
    pack_send_multi("floatingText",
                    {{"x", 10.0}, {"y", 20.0}, {"color", 255.0}, {"text", text}, {"outline", 1.0}});
    ASSERT_EQ(sent().size(), 2u);
    const std::string& f = sent()[1];
    EXPECT_LE(f.size(), 255u);
    EXPECT_EQ(size_t(static_cast<unsigned char>(f[0])), f.size());
    // The text up to and including "|text|" takes 38 bytes and "|outline|1" takes 10, which leaves
    // 205 of the 253. Two-byte characters can fill 204 of them. The end is found by the outline
    // pair because that pair has to survive the cut.
    const size_t at = f.find("|text|") + 6, end = f.find("|outline|1");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ((end - at) % 2, 0u) << "no character cut in two";
    EXPECT_GT(end - at, 200u);
}

TEST_F(CoopTransport, OfflineNothingIsSentAndNoSocketOpened) {
    // No controller: the senders' messages go nowhere and the message globals stay untouched.
    pack_send_multi("playerLives", {{"lives", 3.0}});
    EXPECT_EQ(pack_quick("throwBomb"), 0);
    // Both globals are optionals and still empty: without a controller a send leaves before a
    // message is begun.
    EXPECT_FALSE(global.PACKET_CONTENT.has_value());
    EXPECT_FALSE(global.LAST_PACK_ID.has_value());
    // A controller without a relay address opens nothing.
    set_relay_address("");
    auto* c = controller();
    frame(40);
    EXPECT_TRUE(net.connects.empty());
    EXPECT_EQ(*global.SOCKET, -1);
    pack_send_multi("playerLives", {{"lives", 3.0}});
    // Looks at net.sent itself, since sent() indexes the map and would insert an empty entry that
    // fails this check.
    EXPECT_TRUE(net.sent.empty());
    EXPECT_FALSE(network_is_online());
    EXPECT_EQ(c->timer_sync_medium, 22)
        << "the countdowns run (30 again on frame 32), the groups are not sent";
}

// receive() keeps bytes in savedBuffer until the length at its front is covered, so the way the
// network divides the stream must make no difference.
TEST_F(CoopTransport, ServerPacketsAreCutAcrossReceiptsInOrder) {
    auto* c = controller();
    const std::string hello = server_packet("connected", "netid|2|host|0");
    // Every split of one frame into two receipts hands it on once, when it is whole.
    for (size_t cut = 0; cut <= hello.size(); ++cut) {
        // The frame is 27 bytes, so the cuts run from 0 to 27: cut 1 divides the length field
        // itself, and the two ends give one empty receipt. The flags are put back because a
        // "connected" is ignored once the game is online, and the checks would otherwise pass on
        // the values of the round before.
        global.NETWORKING = 0;
        global.NETID = -1;
        global.NETWORK_HOST = -1;
        c->frames_handled = 0;
        c->receive(hello.substr(0, cut));
        EXPECT_EQ(c->frames_handled, cut == hello.size() ? 1 : 0) << "cut at " << cut;
        c->receive(hello.substr(cut));
        EXPECT_EQ(c->frames_handled, 1) << "cut at " << cut;
        EXPECT_TRUE(c->savedBuffer.empty());
        EXPECT_EQ(global.NETID, 2);
        EXPECT_EQ(global.NETWORK_HOST, 0);
    }
    // One and a half frames: one handled, the half kept until the next receipt.
    global.NETWORKING = 0;
    c->frames_handled = 0;
    const std::string two = server_packet("a", "") + server_packet("b", "k|v");
    // The frames are 5 and 8 bytes long. The first receipt carries 10, so 5 stay in the buffer
    // until the last 3 arrive.
    c->receive(two.substr(0, two.size() - 3));
    EXPECT_EQ(c->frames_handled, 1);
    EXPECT_EQ(c->savedBuffer.size(), server_packet("b", "k|v").size() - 3);
    c->receive(two.substr(two.size() - 3));
    EXPECT_EQ(c->frames_handled, 2);
    // Three frames in one receipt, in order: the first "connected" wins, the later ones change nothing.
    global.NETWORKING = 0;
    c->receive(server_packet("connected", "netid|4|host|1|") + server_packet("connected", "netid|9|host|0") +
               server_packet("connected", "netid|7|host|0"));
    // Two frames from before and these three: a "connected" that changes nothing is still counted
    // as handled.
    EXPECT_EQ(c->frames_handled, 5);
    EXPECT_EQ(global.NETID, 4);
    EXPECT_EQ(global.NETWORK_HOST, 1);
    // A length of 300 with 200 bytes held waits for the rest.
    std::string big = server_packet("big", std::string(300 - 7, 'z'));
    ASSERT_EQ(big.size(), 300u);
    // 300 travels as 2c 01. Read by its low byte alone the length would be 44, and the frame would
    // be cut long before its end.
    c->receive(big.substr(0, 200));
    EXPECT_EQ(c->frames_handled, 5);
    EXPECT_EQ(c->savedBuffer.size(), 200u);
    c->receive(big.substr(200));
    EXPECT_EQ(c->frames_handled, 6);
    EXPECT_TRUE(c->savedBuffer.empty());
}

TEST_F(CoopTransport, ReceivedBytesArriveThroughTheNetworkEventOfTheSocket) {
    auto* c = controller();
    const int id = int(*global.SOCKET);
    // The frame is whole and valid, so its socket id is the sole reason to leave it alone.
    net.pending.push_back(
        {id + 1, eng::SocketEvent::Type::Data, server_packet("connected", "netid|5|host|1")});
    net.pending.push_back({id, eng::SocketEvent::Type::Closed, {}});
    frame();
    EXPECT_FALSE(network_is_online()) << "another socket's bytes and a close are not the relay's messages";
    // A Data event is still handled after a Closed one for the same id.
    net.pending.push_back({id, eng::SocketEvent::Type::Data, server_packet("connected", "netid|3|host|0")});
    frame();
    EXPECT_TRUE(network_is_online());
    EXPECT_EQ(global.NETID, 3);
    EXPECT_EQ(c->frames_handled, 1);
}

// Two kinds of damage. A length below 4 cannot cover itself and the two 0 bytes, so the start of
// the next frame is unknown: the socket is closed and the rest dropped. A frame with a usable
// length but a missing 0 byte is skipped by that length, and reading goes on behind it.
TEST_F(CoopTransport, DamagedFramesNeverReachTheDispatcher) {
    struct Case {
        const char* name;
        std::string bytes;
        bool closes;
    };
    const std::string good = server_packet("connected", "netid|6|host|1");
    // The explicit counts keep the 0 bytes, at which a plain literal would end. In the third case
    // length 6 covers itself and "abcd"; in the fourth, length 7 reaches to the 'd', where the
    // closing 0 should stand.
    const std::vector<Case> cases = {
        {"length 0", std::string("\x00\x00", 2) + good, true},
        {"length 3", std::string("\x03\x00", 2) + "x" + good, true},
        {"no 0 byte", std::string("\x06\x00", 2) + "abcd" + good, false},
        {"header ended, data not", std::string("\x07\x00", 2) + "ab" + '\0' + "cd" + good, false},
    };
    for (const Case& k : cases) {
        global = Globals{};
        net = FakeSockets{};
        eng::set_socket_backend(&net);
        auto* c = controller();
        // Copied now, since a refused length sets global.SOCKET to -1.
        const double socket = *global.SOCKET;
        c->receive(k.bytes);
        EXPECT_EQ(c->frames_refused, 1) << k.name;
        if (k.closes) {
            EXPECT_EQ(c->frames_handled, 0) << k.name << ": nothing after a length below 4 is trusted";
            EXPECT_EQ(net.closed, std::vector<int>{int(socket)}) << k.name;
            EXPECT_EQ(*global.SOCKET, -1) << k.name;
            EXPECT_TRUE(c->savedBuffer.empty()) << k.name;
            EXPECT_FALSE(network_is_online()) << k.name << ": the flags stay as they were";
        } else {
            EXPECT_EQ(c->frames_handled, 1) << k.name << ": the frame after the damaged one is handled";
            EXPECT_TRUE(net.closed.empty()) << k.name;
            EXPECT_EQ(global.NETID, 6) << k.name;
        }
        // The controller has to go before the next round, because a new one is removed while
        // another stands. It goes after the checks because its clean-up closes the socket too.
        eng::instance_destroy(c);
        w->settle();
    }
}

// Fields alternate between key and value. A last field without a bar behind it counts as a value
// but not as a key, so "k|" gives k an empty value and "lonely" gives nothing. A repeated key
// keeps the later value.
TEST(CoopDataMap, PairsFollowTheBars) {
    struct Case {
        std::string data;
        std::map<std::string, std::string> want;
    };
    const std::vector<Case> cases = {
        {"netid|4|x|10|y|20|", {{"netid", "4"}, {"x", "10"}, {"y", "20"}}},
        {"netid|4|x|10|y|20", {{"netid", "4"}, {"x", "10"}, {"y", "20"}}},
        {"", {}},
        {"lonely", {}},
        {"k|", {{"k", ""}}},
        {"k|1|k|2", {{"k", "2"}}},
        {"a||b|", {{"a", ""}, {"b", ""}}},
    };
    for (const Case& k : cases) {
        std::map<std::string, std::string> got;
        pack_data_map(k.data, got);
        EXPECT_EQ(got, k.want) << "\"" << k.data << "\"";
    }
}

// An id is NETID, a dot and a counter that goes up by one per call. NETID is -1 until "connected"
// brings one, and as the counter runs on, the third id is 2.3 and not 2.1.
TEST_F(CoopTransport, NetworkIdsBeforeAndAfterConnected) {
    EXPECT_EQ(network_generate_id(), "-1.1");
    EXPECT_EQ(network_generate_id(), "-1.2");
    auto* c = controller();
    connected("2", "0", c);
    EXPECT_EQ(network_generate_id(), "2.3") << "the counter is never reset";
    EXPECT_EQ(global.NETWORK_HOST, 0);
    EXPECT_FALSE(network_is_host());
}

TEST_F(CoopTransport, ASecondControllerGoesAndTheFirstKeepsTheConnection) {
    auto* first = controller();
    const double socket = *global.SOCKET;
    controller();
    frame();
    EXPECT_EQ(eng::instance_number(obj::control_Networking), 1);
    EXPECT_TRUE(first->alive());
    // A single connect shows that the second controller opened no socket, and the empty list of
    // closes that its departure left the first one's alone.
    EXPECT_EQ(net.connects.size(), 1u);
    EXPECT_TRUE(net.closed.empty());
    EXPECT_EQ(*global.SOCKET, socket);
    // Its clean-up closes the connection and leaves the flags.
    connected("1", "1", first);
    eng::instance_destroy(first);
    w->settle();
    EXPECT_EQ(net.closed, std::vector<int>{int(socket)});
    // The flags keep what "connected" said, so being online is no proof that the socket is still
    // open.
    EXPECT_TRUE(network_is_online());
    EXPECT_TRUE(network_is_host());
}

TEST_F(CoopTransport, HeadlessCopiesWaitForTheRelayWhileTheConnectionIsOpen) {
    EXPECT_FALSE(coop_waiting_for_relay()) << "no controller";
    auto* c = controller();
    EXPECT_TRUE(coop_waiting_for_relay()) << "connecting";
    const int id = int(*global.SOCKET);
    net.pending.push_back({id, eng::SocketEvent::Type::Connected, {}});
    frame();
    EXPECT_TRUE(coop_waiting_for_relay()) << "connected, no partner yet";
    connected("1", "1", c);
    EXPECT_FALSE(coop_waiting_for_relay()) << "online";

    // The reset takes away the online flag, which ends the wait by itself, so the last check rests
    // on the close.
    global = Globals{};
    auto* again = controller();  // the first still stands: this one goes
    frame();
    EXPECT_FALSE(again->alive());
    // The reset wiped the socket id from the globals, while c still holds it in its own field.
    global.SOCKET = c->connection;
    net.pending.push_back({id, eng::SocketEvent::Type::Closed, {}});
    frame();
    EXPECT_FALSE(coop_waiting_for_relay()) << "a failed or dropped connection waits for nothing";
}

TEST_F(CoopTransport, TheConnectionClosesWhenTheGameRestarts) {
    auto* c = controller();
    const double socket = *global.SOCKET;
    global = Globals{};  // a restart of the whole game resets the globals before the room goes
    // The id to close cannot come from global.SOCKET, which the reset has cleared; the controller
    // must go by the one it keeps itself.
    eng::instance_destroy(c);
    w->settle();
    EXPECT_EQ(net.closed, std::vector<int>{int(socket)});
}

// The countdowns are read after each frame. The medium one shows 30 down to 0, and the 0 takes a
// frame of its own, so it comes round every 31 frames; the long one starts from 120 and takes 121.
TEST_F(CoopTransport, TheScheduleCountsDownToThe31stAnd121stFrames) {
    auto* c = controller();
    connected("1", "1", c);
    std::vector<int> medium, longer;
    for (int n = 1; n <= 250; ++n) {
        frame();
        EXPECT_EQ(c->timer_sync_faster, 1);
        if (c->timer_sync_medium == 0) medium.push_back(n);
        if (c->timer_sync_long == 0) longer.push_back(n);
    }
    EXPECT_EQ(medium, (std::vector<int>{31, 62, 93, 124, 155, 186, 217, 248}));
    EXPECT_EQ(longer, (std::vector<int>{121, 242}));
}

TEST_F(CoopTransport, ARestoredRunIsOffline) {
    auto* c = controller();
    connected("2", "1", c);
    // Taken while online, so the snapshot holds a controller whose connection a restore cannot
    // bring back; one frame later it must be gone and the flags reset.
    const auto snap = w->snapshot();
    ASSERT_TRUE(w->restore(snap));
    frame();
    EXPECT_EQ(eng::instance_number(obj::control_Networking), 0);
    EXPECT_FALSE(network_is_online());
    EXPECT_EQ(global.NETWORK_HOST, -1);
}

// A missing port becomes kRelayPort, and a written one must be a whole number from 1 to 65535.
// Empty text is accepted and stands for no relay, which is how the offline test uses it.
TEST(CoopRelayAddress, TakesHostAndPort) {
    struct Case {
        std::string text;
        bool ok;
        std::string host;
        int port;
    };
    const std::vector<Case> cases = {
        {"", true, "", kRelayPort},
        {"127.0.0.1", true, "127.0.0.1", kRelayPort},
        {"relay.example:4000", true, "relay.example", 4000},
        {"h:65535", true, "h", 65535},
        {"h:", false, "", 0},
        {"h:0", false, "", 0},
        {"h:65536", false, "", 0},
        {"h:12x", false, "", 0},
        {":15232", false, "", 0},
        {"a b", false, "", 0},
        {"-h", false, "", 0},
        {"http://h/", false, "", 0},
    };
    for (const Case& k : cases) {
        RelayAddress r;
        EXPECT_EQ(parse_relay_address(k.text, r), k.ok) << k.text;
        // For a refused text the result is not compared, so the host and port in those rows have
        // no meaning.
        if (!k.ok) continue;
        EXPECT_EQ(r.host, k.host) << k.text;
        EXPECT_EQ(r.port, k.port) << k.text;
    }
}

}  // namespace
