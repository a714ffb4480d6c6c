// The co-op relay's address: a setting, empty by default (no co-op). The launcher takes it from --relay,
// else the "relay=" line of settings.ini beside the save file, else $TOWER_RELAY. The form is HOST or
// HOST:PORT, HOST a name or a dotted address; the port is the relay's 15232 unless given (another port
// serves tests and local relays).
#pragma once
#include <string>

namespace game {

constexpr int kRelayPort = 15232;

struct RelayAddress {
    std::string host;  // empty: no relay
    int port = kRelayPort;
};

// Reads "HOST[:PORT]"; false for a text that is no address. The empty text is valid (no relay).
bool parse_relay_address(const std::string& text, RelayAddress& out);
// The "relay" line of the settings file at `path` ("" when there is none).
std::string read_relay_setting(const std::string& path);

bool set_relay_address(const std::string& text);  // false (and nothing changes) when it is no address
const RelayAddress& relay_address();

}  // namespace game
