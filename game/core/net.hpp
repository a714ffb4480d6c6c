// The co-op layer as the rest of the game sees it: this copy's role in an online game, the network ids
// that name shared objects on every peer, and the messages sent to the other players.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/instance.hpp"
#include "engine/core/types.hpp"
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

// The network id an instance carries as text ("" for a type that carries none), and the first instance of
// `object` (children included), in instance order, whose network id equals `netid` as text; null when there
// is none, or when `netid` is empty.
std::string network_id_of(eng::Instance& i);
eng::Instance* network_find_instance_by_id(eng::ObjIndex object, const std::string& netid);

// A list of numbers as one value: each by the value rule, joined by `separator` (210, 212, -1 with "?" give
// "210?212?-1"); and back: the text cut at every separator, each piece read as a decimal number, an empty
// piece as 0. `explode_real` answers false, and leaves `out` empty, when a piece is no finite decimal number.
std::string implode_real(const std::string& separator, const std::vector<double>& values);
bool explode_real(const std::string& separator, const std::string& text, std::vector<double>& out);

// Sends one message to the other players: its header and its fields. Without a connection nothing leaves
// this copy of the game.
void pack_send_multi(const std::string& header, const MessageFields& fields);

// Tests see every message asked for through a hook; an empty hook removes it.
using SendHook = std::function<void(const std::string& header, const MessageFields& fields)>;
void set_send_hook(SendHook hook);

}  // namespace game
