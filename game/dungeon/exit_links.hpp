// What the floor exits and the boss introduction reach outside the floor code: the boss reward pedestal,
// the challenge catalogue's basement flag and the character's name. Each link is made in this one file.
#pragma once
#include <string>

namespace game::exit_link {

// obj_Boss_Chest at (x, y), the boss reward pedestal (made only while its type is in the game).
void create_boss_chest(double x, double y);
// get_challenge(id, "basement"): whether the challenge goes on into the basement floors.
bool challenge_goes_to_basement(double challenge);
// get_character(id, "name"): the character's name in the current language.
std::string character_name(double character);

}  // namespace game::exit_link
