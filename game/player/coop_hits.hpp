// What the co-op message handler does with the player's messages from the partner: the hits a guest
// reports, the host's notice that its player was hit, a spent special heart and the host's experience.
// The values arrive as text, as the wire carries them; each receiver checks what it is given, logs what
// it refuses and leaves the game as it was.
#pragma once
#include <string>

namespace game {

// "hitByObject" (keys "netid", "object"): the hazard of that object index and network id touched the
// guest; the damage rule runs with it on this side's player. Only the six kinds a guest reports are taken,
// and "object" must be a whole decimal number. Answers whether the rule ran.
bool receive_hit_by_object(const std::string& netid, const std::string& object);
// "hitByMonster" (key "netid"): the enemy with that network id touched the guest.
bool receive_hit_by_monster(const std::string& netid);
// "hitByMonsterFX": the host's player was hit; this player and every partner avatar start the window.
void receive_hit_by_monster_fx();
// "specialHeartUsed" (key "type"): the effect of the heart the host spent, run on this side.
bool receive_special_heart_used(const std::string& type);
// "playerExp" (keys "exp", "level"): the host's experience and level overwrite this guest's.
bool receive_player_exp(const std::string& exp, const std::string& level);

// A decimal number as the wire writes one, with nothing around it: an optional "-", digits, and (unless
// `whole`) an optional point with digits after it ("113", "-1", "12.50"). Answers false for anything else.
bool parse_wire_number(const std::string& text, double& out, bool whole);

}  // namespace game
