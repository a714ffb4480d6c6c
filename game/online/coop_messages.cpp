/*
 * Maps a received header to its action: "connected" stores the relay's netid and host as numbers
 * and sets the online flag.
 */
#include "online/coop_messages.hpp"

#include "core/globals.hpp"
#include "engine/core/strings.hpp"

namespace game {

const std::string& pack_value(const PackMap& map, const std::string& key) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kEmpty;
    auto it = map.find(key);
    return it == map.end() ? kEmpty : it->second;
}

void network_connected(const PackMap& map) {
    global.NETWORKING = 1;
    global.NETID = eng::real(pack_value(map, "netid"));
    global.NETWORK_HOST = eng::real(pack_value(map, "host"));
}

void pack_listen_client(const std::string& header, const PackMap& map) {
    if (header == "connected") network_connected(map);
}

}  // namespace game
