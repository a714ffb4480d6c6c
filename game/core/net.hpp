// The co-op layer as the rest of the game sees it: this copy's role in an online game, the network ids
// that name shared objects on every peer, and the messages sent to the other players.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.hpp"

namespace game {

// A message's fields, in the order they are sent.
using MessageFields = std::vector<std::pair<std::string, eng::Value>>;

// An online game is under way (global.NETWORKING), and this copy hosts it (global.NETWORK_HOST is 1).
bool network_is_online();
bool network_is_host();

// A new network id: global.NETID, a dot, and the next value of global.NETWORK_COMMON_ID (the one counter of
// every object that peers name alike: enemies, their shots, pickups, bombs, the player's shots).
std::string network_generate_id();

// Sends one message to the other players: its header and its fields. Without a connection nothing leaves
// this copy of the game.
void pack_send_multi(const std::string& header, const MessageFields& fields);

// Tests see every message asked for through a hook; an empty hook removes it.
using SendHook = std::function<void(const std::string& header, const MessageFields& fields)>;
void set_send_hook(SendHook hook);

}  // namespace game
