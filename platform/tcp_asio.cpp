/*
 * Runs TCP connections on one Asio context that advances only when polled. Connecting resolves the
 * host, tries its addresses, then starts a read loop and flushes whatever was sent meanwhile.
 * Completion handlers append to a shared event list, which the next poll hands to the caller in
 * order. Each handler holds a shared pointer to its connection, so the buffers outlive removal
 * from the map, and checks the closed flag first because cancelled operations still complete.
 */
#include "platform/tcp_asio.hpp"

#include <asio.hpp>
#include <deque>
#include <map>
#include <string>
#include <utility>

#include "engine/core/log.hpp"

namespace platform {

namespace {

using asio::ip::tcp;

struct Conn {
    explicit Conn(asio::io_context& io) : socket(io), resolver(io) {}
    tcp::socket socket;
    tcp::resolver resolver;
    bool connected = false, closed = false, writing = false, overflow_logged = false;
    std::deque<std::string> queue;
    // Bytes held in the queue, including the front message while it is being written; send checks
    // this against the limit.
    size_t queued = 0;
    std::array<char, 4096> in{};
};

class AsioSockets final : public eng::SocketBackend {
public:
    explicit AsioSockets(const TcpOptions& o) : opt_(o) {}
    ~AsioSockets() override {
        // Closing first makes the pending operations complete as cancelled; the poll then runs
        // their handlers while the members they use still exist.
        for (auto& [id, c] : conns_) shut(*c);
        io_.poll();
    }

    void connect(int id, const std::string& host, int port) override {
        auto c = std::make_shared<Conn>(io_);
        conns_[id] = c;
        eng::log("socket {}: connecting to {}:{}", id, host, port);
        c->resolver.async_resolve(host, std::to_string(port),
                                  [this, id, c](const asio::error_code& ec, tcp::resolver::results_type r) {
                                      if (c->closed) return;
                                      if (ec) return fail(id, *c, "address not found: " + ec.message());
                                      // A name can resolve to several addresses; they are tried in
                                      // turn, and an error arrives only when none accepts.
                                      asio::async_connect(
                                          c->socket, r,
                                          [this, id, c](const asio::error_code& e2, const tcp::endpoint&) {
                                              if (c->closed) return;
                                              if (e2)
                                                  return fail(id, *c, "connection failed: " + e2.message());
                                              c->connected = true;
                                              asio::error_code ignore;
                                              // Sends small messages at once instead of letting
                                              // TCP gather them; a refusal is ignored, since the
                                              // connection works without it.
                                              c->socket.set_option(tcp::no_delay(true), ignore);
                                              // Queued before the first read starts, so Connected
                                              // precedes any Data event of this connection.
                                              events_.push_back({id, eng::SocketEvent::Type::Connected, {}});
                                              read(id, c);
                                              write(c);
                                          });
                                  });
    }

    void send(int id, const std::string& bytes) override {
        auto it = conns_.find(id);
        if (it == conns_.end() || it->second->closed || bytes.empty()) return;
        Conn& c = *it->second;
        // With the default limit of 1048576 and 1048000 bytes queued, a send of 576 still fits and
        // one of 577 is dropped whole.
        if (c.queued + bytes.size() > opt_.max_queue) {
            if (!c.overflow_logged) eng::log("socket {}: the connection does not keep up; sends dropped", id);
            c.overflow_logged = true;
            return;
        }
        c.queue.push_back(bytes);
        c.queued += bytes.size();
        // Before the connection is up the message just waits in the queue; the connect handler
        // starts the writing.
        if (c.connected) write(it->second);
    }

    void close(int id) override {
        auto it = conns_.find(id);
        if (it == conns_.end()) return;
        shut(*it->second);
        conns_.erase(it);
        eng::log("socket {}: closed", id);
    }

    void poll(std::vector<eng::SocketEvent>& out) override {
        io_.poll();
        // A context that runs out of work stops, and later polls would run nothing until it is
        // restarted.
        io_.restart();
        for (auto& e : events_) out.push_back(std::move(e));
        events_.clear();
    }

private:
    void shut(Conn& c) {
        c.closed = true;
        asio::error_code ignore;
        c.resolver.cancel();
        c.socket.shutdown(tcp::socket::shutdown_both, ignore);
        c.socket.close(ignore);  // the queue stays until the connection is freed: a write may still use it
    }

    // Reports Closed at most once, as shut sets the flag tested here. The entry stays in the map
    // until close is called, and close itself raises no event.
    void fail(int id, Conn& c, const std::string& why) {
        if (c.closed) return;
        eng::log("socket {}: {}", id, why);
        shut(c);
        events_.push_back({id, eng::SocketEvent::Type::Closed, {}});
    }

    void read(int id, const std::shared_ptr<Conn>& c) {
        c->socket.async_read_some(asio::buffer(c->in), [this, id, c](const asio::error_code& ec, size_t n) {
            if (c->closed) return;
            // Bytes that arrive together with an error are delivered before the Closed event.
            if (n > 0) events_.push_back({id, eng::SocketEvent::Type::Data, std::string(c->in.data(), n)});
            if (ec) return fail(id, *c, ec == asio::error::eof ? "closed by the other end" : ec.message());
            read(id, c);
        });
    }

    // Keeps one write in flight per connection, so messages never interleave; each completion
    // starts the next. Appending to a deque leaves references to its elements valid, so the front
    // string can back the buffer while sends add more.
    void write(const std::shared_ptr<Conn>& c) {
        if (c->writing || c->queue.empty() || c->closed) return;
        c->writing = true;
        asio::async_write(c->socket, asio::buffer(c->queue.front()),
                          [this, c](const asio::error_code& ec, size_t) {
                              c->writing = false;
                              if (c->closed) return;
                              c->queued -= c->queue.front().size();
                              c->queue.pop_front();
                              if (ec) {
                                  // A dropped connection: what is still queued is lost; the reader reports
                                  // the close.
                                  c->queue.clear();
                                  c->queued = 0;
                                  return;
                              }
                              write(c);
                          });
    }

    TcpOptions opt_;
    // Declared before the connections so that it is destroyed after them: their sockets and
    // resolvers refer to it.
    asio::io_context io_;
    std::map<int, std::shared_ptr<Conn>> conns_;
    std::vector<eng::SocketEvent> events_;
};

}  // namespace

std::unique_ptr<eng::SocketBackend> make_asio_sockets(const TcpOptions& o) {
    return std::make_unique<AsioSockets>(o);
}

}  // namespace platform
