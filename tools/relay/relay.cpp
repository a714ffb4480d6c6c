// tower_relay: a stand-in for the co-op relay server, for local and LAN play and for the tests.
//
//   tower_relay [--port N] [--bind ADDRESS] [--log FILE] [--max-seconds S]
//
// It listens on 127.0.0.1 (another address only with --bind), port 15232 by default (0: any free port), and
// prints the port it listens on as its first line. One thread runs everything with asynchronous reads and
// writes.
//
// Our choices, where the game leaves them to the relay:
// - Participants are grouped in twos, in the order they connect: the first of a pair hosts. A game is
//   formed when its second participant arrives; until then the first waits and nothing it sends is passed
//   on. A game whose participant leaves takes no new one.
// - Network ids are 1, 2, 3, ... in the order participants connect, never reused while the relay runs.
// - When a game is formed each participant gets "connected" (netid, host 1 or 0), then "newPlayer" for the
//   other (netid, and x 320, y 180: the middle of the view; the first "positionUpdate" places the avatar).
//   A participant that leaves is announced to the rest of its game with "playerLeft".
// - Every ClientPacket of a participant in a game is passed on to the others as a ServerPacket, the header
//   being the text before the first "|"; "positionUpdate" gets the key "netid" with the sender's id added.
//   A client's "connected", "newPlayer" and "playerLeft" are never passed on.
// - A malformed frame (no text, a text with a 0 byte, no closing 0) drops its sender. Each participant has
//   a bounded queue of bytes waiting to be written (256 KiB); a participant that lets it fill is dropped, so
//   a slow peer never holds up the others.
// - The log holds one line per frame seen: "in ID HEX" for a received ClientPacket, "out ID HEX" for each
//   ServerPacket sent, "refused ID HEX why" for a frame not passed on, and lines for joins and leaves.
//
// The link is plaintext TCP without authentication, as the game's protocol is.
#include <algorithm>
#include <array>
#include <asio.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using asio::ip::tcp;

constexpr size_t kMaxQueue = 256 * 1024;

std::ostream* g_log = &std::cerr;

std::string hex(const std::string& s) {
    static const char* d = "0123456789abcdef";
    std::string h;
    for (unsigned char c : s) {
        h += d[c >> 4];
        h += d[c & 15];
    }
    return h;
}

void log_line(const std::string& line) {
    *g_log << line << '\n';
    g_log->flush();
}

struct Game;

struct Participant : std::enable_shared_from_this<Participant> {
    explicit Participant(tcp::socket s, int id) : socket(std::move(s)), netid(id) {}
    tcp::socket socket;
    int netid;
    std::weak_ptr<Game> game;  // the game holds its members
    std::string held;
    std::array<char, 4096> in{};
    std::deque<std::string> queue;
    size_t queued = 0;
    bool writing = false, gone = false;
};

struct Game {
    std::vector<std::shared_ptr<Participant>> members;
    bool formed = false;
};

class Relay {
public:
    Relay(asio::io_context& io, const tcp::endpoint& at) : acceptor_(io, at) {}
    unsigned short port() const { return acceptor_.local_endpoint().port(); }
    void start() { accept(); }

private:
    void accept() {
        acceptor_.async_accept([this](const asio::error_code& ec, tcp::socket s) {
            if (!ec) join(std::make_shared<Participant>(std::move(s), next_id_++));
            accept();
        });
    }

    static std::string server_packet(const std::string& header, const std::string& data) {
        const size_t length = 2 + header.size() + 1 + data.size() + 1;
        std::string f;
        f.push_back(static_cast<char>(length & 0xff));
        f.push_back(static_cast<char>(length >> 8));
        f += header;
        f.push_back('\0');
        f += data;
        f.push_back('\0');
        return f;
    }

    void join(const std::shared_ptr<Participant>& p) {
        asio::error_code ignore;
        p->socket.set_option(tcp::no_delay(true), ignore);
        if (!waiting_ || waiting_->members.empty()) {
            waiting_ = std::make_shared<Game>();
            games_.push_back(waiting_);
        }
        waiting_->members.push_back(p);
        p->game = waiting_;
        log_line("join " + std::to_string(p->netid) + (waiting_->members.size() == 1 ? " host" : " guest"));
        read(p);
        if (waiting_->members.size() == 2) {
            auto g = waiting_;
            waiting_.reset();
            g->formed = true;
            for (size_t k = 0; k < g->members.size(); ++k) {
                auto& m = g->members[k];
                send(m, "connected", "netid|" + std::to_string(m->netid) + "|host|" + (k == 0 ? "1" : "0"));
            }
            for (auto& m : g->members)
                for (auto& other : g->members)
                    if (other != m)
                        send(m, "newPlayer", "netid|" + std::to_string(other->netid) + "|x|320|y|180");
        }
    }

    void leave(const std::shared_ptr<Participant>& p, const std::string& why) {
        if (p->gone) return;
        p->gone = true;
        asio::error_code ignore;
        p->socket.shutdown(tcp::socket::shutdown_both, ignore);
        p->socket.close(ignore);
        log_line("leave " + std::to_string(p->netid) + " " + why);
        auto g = p->game.lock();
        if (!g) return;
        auto& ms = g->members;
        ms.erase(std::remove(ms.begin(), ms.end(), p), ms.end());
        if (g->formed)
            for (auto& m : ms) send(m, "playerLeft", "netid|" + std::to_string(p->netid));
        if (g == waiting_ && ms.empty()) waiting_.reset();
        if (ms.empty()) games_.erase(std::remove(games_.begin(), games_.end(), g), games_.end());
    }

    void send(const std::shared_ptr<Participant>& to, const std::string& header, const std::string& data) {
        if (to->gone) return;
        std::string f = server_packet(header, data);
        if (f.size() > 65535) return;
        if (to->queued + f.size() > kMaxQueue) return leave(to, "does not keep up");
        log_line("out " + std::to_string(to->netid) + " " + hex(f));
        to->queued += f.size();
        to->queue.push_back(std::move(f));
        write(to);
    }

    void write(const std::shared_ptr<Participant>& p) {
        if (p->writing || p->queue.empty() || p->gone) return;
        p->writing = true;
        asio::async_write(p->socket, asio::buffer(p->queue.front()),
                          [this, p](const asio::error_code& ec, size_t) {
                              p->writing = false;
                              if (p->gone) return;
                              if (ec) return leave(p, "write failed");
                              p->queued -= p->queue.front().size();
                              p->queue.pop_front();
                              write(p);
                          });
    }

    void read(const std::shared_ptr<Participant>& p) {
        p->socket.async_read_some(asio::buffer(p->in), [this, p](const asio::error_code& ec, size_t n) {
            if (p->gone) return;
            p->held.append(p->in.data(), n);
            if (!frames(p)) return;
            if (ec) return leave(p, ec == asio::error::eof ? "closed" : ec.message());
            read(p);
        });
    }

    // Handles the whole ClientPackets held; false when the sender was dropped.
    bool frames(const std::shared_ptr<Participant>& p) {
        while (!p->held.empty()) {
            const size_t length = static_cast<unsigned char>(p->held[0]);
            if (length < 3) {
                log_line("refused " + std::to_string(p->netid) + " " + hex(p->held.substr(0, 1)) + " length");
                leave(p, "malformed frame");
                return false;
            }
            if (p->held.size() < length) return true;
            const std::string frame = p->held.substr(0, length);
            p->held.erase(0, length);
            log_line("in " + std::to_string(p->netid) + " " + hex(frame));
            const std::string text = frame.substr(1, length - 2);
            if (frame.back() != '\0' || text.find('\0') != std::string::npos) {
                log_line("refused " + std::to_string(p->netid) + " " + hex(frame) + " zero bytes");
                leave(p, "malformed frame");
                return false;
            }
            pass_on(p, text, frame);
        }
        return true;
    }

    void pass_on(const std::shared_ptr<Participant>& from, const std::string& text,
                 const std::string& frame) {
        const size_t bar = text.find('|');
        const std::string header = text.substr(0, bar);
        std::string data = bar == std::string::npos ? std::string() : text.substr(bar + 1);
        if (header == "connected" || header == "newPlayer" || header == "playerLeft") {
            log_line("refused " + std::to_string(from->netid) + " " + hex(frame) + " relay message");
            return;
        }
        auto game = from->game.lock();
        if (!game || !game->formed) {
            log_line("refused " + std::to_string(from->netid) + " " + hex(frame) + " not in a game");
            return;
        }
        if (header == "positionUpdate") {
            if (!data.empty() && data.back() != '|') data += '|';
            data += "netid|" + std::to_string(from->netid);
        }
        auto members = game->members;  // a send may drop a member
        for (auto& m : members)
            if (m != from) send(m, header, data);
    }

    tcp::acceptor acceptor_;
    std::shared_ptr<Game> waiting_;
    std::vector<std::shared_ptr<Game>> games_;  // every game with a member
    int next_id_ = 1;
};

}  // namespace

int main(int argc, char** argv) {
    long port = 15232, max_seconds = 0;
    std::string bind = "127.0.0.1", log_file;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has = i + 1 < argc;
        if (a == "--port" && has) {
            port = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--bind" && has) {
            bind = argv[++i];
        } else if (a == "--log" && has) {
            log_file = argv[++i];
        } else if (a == "--max-seconds" && has) {
            max_seconds = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr,
                         "usage: tower_relay [--port N] [--bind ADDRESS] [--log FILE] [--max-seconds S]\n");
            return 2;
        }
    }
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "tower_relay: --port wants 0 to 65535\n");
        return 2;
    }
    std::ofstream log_out;
    if (!log_file.empty()) {
        log_out.open(log_file);
        if (!log_out) {
            std::fprintf(stderr, "tower_relay: cannot write %s\n", log_file.c_str());
            return 1;
        }
        g_log = &log_out;
    }
    try {
        asio::io_context io;
        Relay relay(io, tcp::endpoint(asio::ip::make_address(bind), static_cast<unsigned short>(port)));
        std::printf("%u\n", unsigned(relay.port()));
        std::fflush(stdout);
        relay.start();
        asio::steady_timer stop(io);
        if (max_seconds > 0) {
            stop.expires_after(std::chrono::seconds(max_seconds));
            stop.async_wait([&io](const asio::error_code&) { io.stop(); });
        }
        asio::signal_set signals(io, SIGINT, SIGTERM);
        signals.async_wait([&io](const asio::error_code&, int) { io.stop(); });
        io.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tower_relay: %s\n", e.what());
        return 1;
    }
    return 0;
}
