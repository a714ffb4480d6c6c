// The co-op messages as received: the dispatcher that each frame arriving from the relay is handed to,
// with its header and its key-value map, and the relay's handshake.
#pragma once
#include <map>
#include <string>

namespace game {

// A received message's keys and values, as texts. A key the message lacks reads as the empty text.
using PackMap = std::map<std::string, std::string>;

// The value of `key`, or the empty text when the message has none.
const std::string& pack_value(const PackMap& map, const std::string& key);

// Handles one received message. A header the game does not know is ignored.
void pack_listen_client(const std::string& header, const PackMap& map);

// The relay's "connected": this copy is online, with the network id and the role the relay gave it.
void network_connected(const PackMap& map);

}  // namespace game
