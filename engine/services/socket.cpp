/*
 * Keeps a table of socket ids and their last seen state between the game and a TCP back end. Calls
 * from the game check the table and pass on to the back end; socket_pump brings events the other
 * way, updating the table before posting each one to the current world. A socket stays in the
 * table after it closes, until network_destroy or a change of back end removes it.
 */
#include "engine/services/socket.hpp"

#include <cmath>
#include <map>
#include <utility>

#include "engine/core/instance.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace eng {

namespace {

struct State {
    SocketBackend* backend = nullptr;
    int next_id = 0;
    std::map<int, SocketState> open;  // sockets not destroyed by this side
};

State& S() {
    static State s;
    return s;
}

bool known(double socket, int& id) {
    // The range check comes before the cast because converting NaN or a value too large for int is
    // undefined. The comparison after it rejects fractions: 2.5 becomes 2, which differs, so it
    // names no socket.
    if (!std::isfinite(socket) || socket < 0 || socket > 1e9) return false;
    id = int(socket);
    return double(id) == socket && S().open.count(id) != 0;
}

}  // namespace

double network_connect_raw(const std::string& host, int port) {
    if (!S().backend) {
        log("socket to {}:{}: not opened, no network", host, port);
        return -1;
    }
    const int id = S().next_id++;
    // Recorded before connect() is called, so the id is already known by the time the back end
    // works on it.
    S().open[id] = SocketState::Connecting;
    S().backend->connect(id, host, port);
    return id;
}

SocketState network_socket_state(double socket) {
    int id = -1;
    return known(socket, id) ? S().open[id] : SocketState::None;
}

bool network_send_raw(double socket, const std::string& bytes) {
    int id = -1;
    if (!S().backend || !known(socket, id)) return false;
    S().backend->send(id, bytes);
    return true;
}

void network_destroy(double socket) {
    int id = -1;
    if (!known(socket, id)) return;
    S().open.erase(id);
    if (S().backend) S().backend->close(id);
}

void set_socket_backend(SocketBackend* b) {
    S().backend = b;
    // Sockets of the previous back end become unknown, but next_id keeps counting, so an old id
    // cannot match a new socket.
    S().open.clear();
}

SocketBackend* socket_backend() {
    return S().backend;
}

void socket_pump() {
    if (!S().backend) return;
    std::vector<SocketEvent> events;
    S().backend->poll(events);
    World* w = current_world();
    for (SocketEvent& s : events) {
        auto it = S().open.find(s.id);
        // Data leaves the state alone. An event for a destroyed socket updates nothing, yet is
        // still posted below.
        if (it != S().open.end() && s.type != SocketEvent::Type::Data)
            it->second =
                s.type == SocketEvent::Type::Connected ? SocketState::Connected : SocketState::Closed;
        // Without a world the events are dropped, but the states above have been kept current.
        if (!w) continue;
        AsyncEvent e;
        e.kind = AsyncKind::Network;
        e.data["id"] = double(s.id);
        switch (s.type) {
            case SocketEvent::Type::Data:
                e.data["type"] = std::string("data");
                e.data["size"] = double(s.bytes.size());
                e.data["buffer"] = std::move(s.bytes);
                break;
            case SocketEvent::Type::Connected:
                e.data["type"] = std::string("connected");
                break;
            case SocketEvent::Type::Closed:
                e.data["type"] = std::string("closed");
                break;
        }
        w->post_async(std::move(e));
    }
}

void socket_install(World& w) {
    auto before = std::move(w.hooks.begin_frame);
    w.hooks.begin_frame = [before = std::move(before)] {
        if (before) before();
        socket_pump();
    };
}

}  // namespace eng
