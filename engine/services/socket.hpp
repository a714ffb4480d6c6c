// Raw TCP connections, as the engine hands them to a socket back end (platform/).
//
// `network_connect_raw` returns at once with a socket id (0, 1, 2, ...; never reused) and opens the
// connection beside the frame loop: nothing waits for it. Bytes sent go out as they stand (no framing is
// added); bytes sent before the connection is made wait for it and are dropped if it fails. A send on a
// closed or dropped connection fails silently and never ends the program.
//
// What happens on a socket reaches every instance that handles asynchronous events as a Network event with
//   "id"      the socket id,
//   "type"    "data" (bytes arrived), "connected" (the connection is made) or "closed" (it failed, was
//             closed by the other end or dropped),
//   "buffer"  the bytes that arrived ("data" only), "size" their count.
// The back end is pumped once per frame (before step 1); its events are posted then and delivered between
// frames, in the order they happened. Without a back end no socket is opened (connect answers -1).
#pragma once
#include <string>
#include <vector>

namespace eng {

class World;

struct SocketEvent {
    enum class Type { Data, Connected, Closed };
    int id = -1;
    Type type = Type::Data;
    std::string bytes;
};

class SocketBackend {
public:
    virtual ~SocketBackend() = default;
    // Starts a connection to host:port (id given by the caller); never blocks.
    virtual void connect(int id, const std::string& host, int port) = 0;
    virtual void send(int id, const std::string& bytes) = 0;
    virtual void close(int id) = 0;
    // Appends what happened since the last call; never blocks for long.
    virtual void poll(std::vector<SocketEvent>& out) = 0;
};

// A new socket connecting to host:port, or -1 when no back end is installed (no network).
double network_connect_raw(const std::string& host, int port);
// Sends the bytes as they stand; false when the socket is unknown or closed (nothing is sent).
bool network_send_raw(double socket, const std::string& bytes);
// Closes the socket; unknown sockets are ignored.
void network_destroy(double socket);
// What the pump has seen of a socket: None for an unknown or destroyed one.
enum class SocketState { None, Connecting, Connected, Closed };
SocketState network_socket_state(double socket);

// Installs a back end (null: no network). The caller keeps ownership.
void set_socket_backend(SocketBackend* b);
SocketBackend* socket_backend();
// Chains the pump into this world's begin-of-frame hook (once per world).
void socket_install(World& w);
// Polls the back end and posts its events to the current world now (the hook does this every frame).
void socket_pump();

}  // namespace eng
