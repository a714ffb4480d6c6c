// The socket back end over standalone Asio: connections, writes and reads run on the game thread, each
// started without waiting and finished inside `poll`, which the engine calls once per frame. Sends on a
// dropped connection are dropped (no broken-pipe signal: Asio sends with MSG_NOSIGNAL). Each socket keeps at
// most `max_queue` bytes waiting to be written; past that a send is dropped and logged, so a stalled relay
// cannot make the game's memory grow.
#pragma once
#include <cstddef>
#include <memory>

#include "engine/services/socket.hpp"

namespace platform {

struct TcpOptions {
    size_t max_queue = 1 << 20;
};

std::unique_ptr<eng::SocketBackend> make_asio_sockets(const TcpOptions& o = {});

}  // namespace platform
