// The character catalogue: the 14 playable characters (ids 0 to 13).
//
// The query form `get_character(id, word)` answers one value: "sprite" the portrait (the standing, facing
// down sprite), "name", "description" and "unlock" the texts 6000, 6001 and 6002 + 3 * id; any other word
// answers -1. The set-up form `get_character(id, performer)` gives the performer the character's look,
// keys and bombs, applies its rules (to the performer, the player of this machine or the floor controller,
// each only while it exists) and answers the items the character starts with.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.hpp"

namespace eng {
class Instance;
}

namespace game {

struct CharacterLook;

// Text ids of a character's name, description and unlock hint.
constexpr int LANG_CHARACTER_NAME = 6000;
constexpr int LANG_CHARACTER_DESCRIPTION = 6001;
constexpr int LANG_CHARACTER_UNLOCK = 6002;

// The answer of the set-up form: a new list of item ids (the caller owns it), -1 when the character starts
// with nothing, 1 when the performer is a ghost rival player.
struct CharacterStart {
    enum class Kind { Items, None, Ghost };
    Kind kind = Kind::None;
    std::vector<double> items;

    bool has_items() const { return kind == Kind::Items; }
    // The answer as the scripts see it when it is not a list: -1 or 1.
    double value() const { return kind == Kind::Ghost ? 1 : -1; }
};

eng::Value get_character(double id, std::string_view word);
CharacterStart get_character(double id, eng::Instance& performer);

// The name in the sprite bank of one of a character's 17 sprites (pose 0..16 in the order of CharacterLook's
// fields), for the art and for the lookup; "" for an id outside 0..13.
std::string character_sprite_name(int id, int pose);
constexpr int kCharacterPoses = 17;
// The 17 sprites of a character as the bank knows them (-1 for those it lacks).
CharacterLook character_look(int id);

}  // namespace game
