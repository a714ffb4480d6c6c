/*
 * Received bytes enter through asyncEvent, gather in savedBuffer, and are cut by receive into
 * frames whose header and key-value map go to pack_listen_client. Sending starts once
 * network_is_online() holds, which beginStep tests before it calls the scheduled groups. The
 * socket handle is kept twice: connection says what this controller owns, and global.SOCKET is the
 * copy shared with the rest of the game. Both are given up together in close_connection, which a
 * bad length as well as the clean-up can call.
 */
#include "online/control_Networking.hpp"

#include <map>

#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/services/socket.hpp"
#include "engine/store/archive.hpp"
#include "online/coop_groups.hpp"
#include "online/coop_messages.hpp"
#include "online/relay_address.hpp"

namespace game {

namespace {
constexpr long long kRefusalsLogged = 10;
}

// A key counts when a "|" follows it, so the loop runs over the pipes and not over the segments.
// "a|1|b|2" has three pipes, i takes 0 and 2, and both pairs are stored; "a|1|b" has two, i takes
// 0 alone, and b is dropped. An empty text gives no pair, and a repeated key keeps its last value.
void pack_data_map(const std::string& data, std::map<std::string, std::string>& out) {
    std::vector<std::string> seg;
    size_t pipes = 0, from = 0;
    for (size_t k = 0; k <= data.size(); ++k) {
        if (k == data.size() || data[k] == '|') {
            seg.push_back(data.substr(from, k - from));
            from = k + 1;
            if (k < data.size()) ++pipes;
        }
    }
    for (size_t i = 0; i < pipes; i += 2) out[seg[i]] = i + 1 < seg.size() ? seg[i + 1] : std::string();
}

bool coop_waiting_for_relay() {
    if (network_is_online() || !global.SOCKET || !eng::instance_exists<control_Networking>()) return false;
    const eng::SocketState s = eng::network_socket_state(*global.SOCKET);
    // An open socket still counts as waiting, because being online comes from the relay's message
    // and not from the socket's state.
    return s == eng::SocketState::Connecting || s == eng::SocketState::Connected;
}

void control_Networking::create() {
    // 1. One controller: a second one goes at once and leaves the connection to the first.
    if (eng::instance_number(obj::control_Networking) > 1) {
        // connection is still -1 in this instance, so its own close_connection returns at once and
        // the first controller's socket stays open.
        eng::instance_destroy(this);
        return;
    }
    // 2.
    savedBuffer.clear();
    cutBuffer.clear();
    timer_sync_faster = timer_sync_medium = timer_sync_long = 0;
    // 3, 4. The connection opens beside the frame loop; nothing is sent until the relay's "connected".
    const RelayAddress& relay = relay_address();
    if (relay.host.empty()) {
        eng::log("co-op: no relay address; the game stays offline");
        global.SOCKET = -1;
        return;
    }
    connection = eng::network_connect_raw(relay.host, relay.port);
    global.SOCKET = connection;
}

void control_Networking::asyncEvent(const eng::AsyncEvent& e) {
    // An event without an id reads as -1, which would match a controller that has no socket; the
    // separate test for -1 keeps it out.
    if (e.kind != eng::AsyncKind::Network || connection == -1 || e.num("id", -1) != connection) return;
    if (e.str("type") == "data") receive(e.str("buffer"));
}

void control_Networking::refuse(const char* why) {
    // Every refusal is counted but only the first ten are logged, so a run of bad frames cannot
    // flood the log while the total at clean-up stays exact.
    ++frames_refused;
    if (frames_refused <= kRefusalsLogged) eng::log("co-op: received frame refused: {}", why);
}

// The stream has no message borders of its own: one call may complete no frame, one or several,
// and an unfinished rest stays in savedBuffer for the next call.
void control_Networking::receive(const std::string& bytes) {
    savedBuffer += bytes;
    while (savedBuffer.size() >= 2) {
        // The low byte comes first and the length counts its own two bytes: 44 and 1 give 44 + 256
        // = 300. The cast to unsigned char keeps bytes above 127 from turning negative.
        const size_t length = size_t(static_cast<unsigned char>(savedBuffer[0])) |
                              size_t(static_cast<unsigned char>(savedBuffer[1])) << 8;
        // Two length bytes and two 0 bytes make 4 the least possible. A length of 0 let through
        // would erase nothing below and repeat this loop without end.
        if (length < 4) {
            // No frame is that short: the stream cannot be cut any further.
            refuse("length below 4; connection closed");
            savedBuffer.clear();
            close_connection();
            return;
        }
        if (savedBuffer.size() < length) return;  // wait for the rest
        cutBuffer.assign(savedBuffer, 0, length);
        // The frame leaves savedBuffer before it is checked, so the continue for a damaged one
        // goes on with the next frame.
        savedBuffer.erase(0, length);
        // The search starts behind the length, whose high byte is itself 0 in a frame shorter than
        // 256 bytes.
        const size_t header_end = cutBuffer.find('\0', 2);
        // A missing first 0 byte is passed on as npos, so one test covers both; npos + 1 would
        // wrap to 0 and search from the start.
        const size_t data_end =
            header_end == std::string::npos ? header_end : cutBuffer.find('\0', header_end + 1);
        if (data_end == std::string::npos) {
            refuse("its 0 bytes are not inside it");
            continue;
        }
        // With header "connected" and data "netid|3|host|0|" the frame is 28 bytes long,
        // header_end is 11 and data_end is 27, which cuts out 9 and 15 characters.
        const std::string header = cutBuffer.substr(2, header_end - 2);
        std::map<std::string, std::string> map;
        pack_data_map(cutBuffer.substr(header_end + 1, data_end - header_end - 1), map);
        ++frames_handled;
        // The size test stands first, so the set stops growing at 64 headers; later new ones go
        // unlogged but are still dispatched.
        if (headers_seen.size() < 64 && headers_seen.insert(header).second) {
            std::string shown = header.substr(0, 40);  // printable ASCII only: the log shows no raw bytes
            for (char& ch : shown)
                if (ch < ' ' || ch > '~') ch = '?';
            eng::log("co-op: first \"{}\" received", shown);
        }
        pack_listen_client(header, map);
    }
}

void control_Networking::beginStep() {
    if (restored) {
        // A run continued from a snapshot plays offline.
        global.NETWORKING = 0;
        global.NETWORK_HOST = -1;
        global.NETID = -1;
        eng::instance_destroy(this);
        return;
    }
    timer_sync_faster -= 1;
    timer_sync_medium -= 1;
    timer_sync_long -= 1;
    if (timer_sync_faster < 1) timer_sync_faster = 1;
    // The reload waits for a value below 0, so 0 lasts for one step and triggers the send: 30 down
    // to 0 makes a period of 31 steps, and 120 makes 121.
    if (timer_sync_medium < 0) timer_sync_medium = 30;
    if (timer_sync_long < 0) timer_sync_long = 120;
    // The timers have already moved by now, so they also run while offline, and the first medium
    // or long send after connecting can fall anywhere in its period.
    if (!network_is_online()) return;
    coop_send_every_frame();
    if (timer_sync_medium == 0) coop_send_medium();
    if (timer_sync_long == 0) coop_send_long();
}

void control_Networking::drawGui() {
    if (!network_is_online()) return;
    eng::draw_set_font(game_font("font_SmallHitBox_Smaller"));
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    draw_text_outline(20, 80, std::string("NETWORK CONNECTED"));
    draw_text_outline(20, 100, "NETID: " + eng::string(global.NETID));
    draw_text_outline(20, 120, "HOST: " + eng::string(global.NETWORK_HOST));
}

void control_Networking::cleanUp() {
    if (connection != -1)
        eng::log("co-op: connection closed; {} frames handled, {} refused", frames_handled, frames_refused);
    close_connection();
}

void control_Networking::close_connection() {
    // This makes a second call harmless: after a bad length has closed the socket, the clean-up
    // finds -1 and closes nothing again.
    if (connection == -1) return;
    eng::network_destroy(connection);
    if (global.SOCKET && *global.SOCKET == connection) global.SOCKET = -1;
    connection = -1;
}

void control_Networking::fields(eng::Archive& a) {
    a("savedBuffer", savedBuffer)("cutBuffer", cutBuffer);
    a("timer_sync_faster", timer_sync_faster)("timer_sync_medium", timer_sync_medium);
    a("timer_sync_long", timer_sync_long);
    // The mark is set by loading alone, and beginStep acts on it before it touches a timer or
    // sends anything.
    if (a.loading()) restored = true;
}

}  // namespace game
