// What the core presentation reaches outside itself: the player (for the camera), the network role and the
// co-op message sender (for the echo of floating texts and flashes), the character catalogue (for the
// unlock toast). Every such access goes through this one file, so each link is made in one place and the
// owner of the real thing replaces the body here.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.hpp"

namespace eng {
class Instance;
}

namespace game::pres_link {

// The player as the camera sees it: its position and its facing `image_Direction` (1 right, 2 left, 3 up,
// 4 down, 0 before the first move).
struct PlayerView {
    bool exists = false;
    double x = 0, y = 0, facing = 0;
};
PlayerView player_view();
// The player object tells the camera where its facing is (until it does, the facing reads 0).
void set_player_facing_reader(std::function<double(const eng::Instance&)> reader);

// An online co-op game runs (global.NETWORKING), and this side is its host (global.NETWORK_HOST is 1).
bool network_is_online();
bool network_is_host();
// Sends one co-op message: a header and its fields in order.
using MessageFields = std::vector<std::pair<std::string, eng::Value>>;
void pack_send_multi(const std::string& header, const MessageFields& fields);

// The character catalogue: the portrait sprite and the name of a character.
int character_sprite(double id);
std::string character_name(double id);

// What the links whose owners are not in the build yet did, for tests to look at.
struct StandIns {
    std::vector<std::pair<std::string, MessageFields>> sent;  // co-op messages, in order
};
StandIns& stand_ins();

}  // namespace game::pres_link
