#include "core/net.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/core/strings.hpp"

namespace game {

namespace {
SendHook& send_hook() {
    static SendHook hook;
    return hook;
}
}  // namespace

bool network_is_online() {
    return eng::truthy(global.NETWORKING);
}

bool network_is_host() {
    return eng::eq(global.NETWORK_HOST, 1);
}

std::string network_generate_id() {
    global.NETWORK_COMMON_ID += 1;
    return eng::string(global.NETID) + "." + eng::string(global.NETWORK_COMMON_ID);
}

void pack_send_multi(const std::string& header, const MessageFields& fields) {
    if (send_hook()) send_hook()(header, fields);
}

void set_send_hook(SendHook hook) {
    send_hook() = std::move(hook);
}

}  // namespace game
