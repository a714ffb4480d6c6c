// The co-op layer as the rest of the game sees it: this copy's role in an online game, the network ids
// that name shared objects on every peer, and the messages sent to the other players.
//
// A message is a header and key-value pairs; its text is the header, then "|", key, "|", value for every
// pair, and it travels in one ClientPacket frame: one byte holding the frame's length (text + 2), the text,
// a 0 byte. A frame holds at most 255 bytes, so a text longer than 253 bytes cannot be sent: such a message
// is not sent and the log says so (a floating text's "text" is first shortened at a character boundary
// until the message fits). Numbers travel by the value rule (whole without a point, else two decimals).
#pragma once
#include <functional>
#include <optional>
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
// every object that peers name alike: enemies, their shots, pickups, bombs, the player's shots). The
// counter is never reset; an id made before the relay's "connected" begins with "-1.".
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

// Longest message text one ClientPacket holds.
constexpr size_t kMaxMessageText = 253;

// The ClientPacket of a message text; empty when the text is too long for one frame.
std::string client_packet(const std::string& text);

// The message scripts. A buffer is a number naming a growable byte buffer (global.LAST_PACK_ID is the
// current one, global.PACKET_CONTENT the text being built). A socket of -1 (or global.SOCKET unset) sends
// nothing and answers 0.
double pack_prepare(const std::string& header);  // a fresh buffer, current, the text "header|"
void pack_set(double buffer);                    // makes the buffer current and empties the text
double pack_get();                               // the current buffer (-1 when none)
void pack_write(const eng::Value& value);        // appends "value|"
void pack_write(const std::string& key, const eng::Value& value);  // appends "key|value|"
double pack_send(double socket);                  // ends the text, frames it, sends it, frees the buffer
void pack_send_js(double socket, double buffer);  // frames the buffer's bytes, sends them, frees it
double pack_quick(const std::string& header, std::optional<double> socket = std::nullopt);

// Sends one message to the other players on global.SOCKET: its header and its fields, in order. Without a
// connection nothing leaves this copy of the game.
void pack_send_multi(const std::string& header, const MessageFields& fields);

// Tests see every message asked for through a hook; an empty hook removes it.
using SendHook = std::function<void(const std::string& header, const MessageFields& fields)>;
void set_send_hook(SendHook hook);

}  // namespace game
