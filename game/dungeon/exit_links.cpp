/*
 * Wraps the boss chest's creation and two catalogue look-ups, turning the catalogues' generic
 * values into a bool and a string.
 */
#include "dungeon/exit_links.hpp"

#include "engine/core/api.hpp"
#include "frontend/challenge_catalogue.hpp"
#include "frontend/character_catalogue.hpp"
#include "objects.hpp"

namespace game::exit_link {

void create_boss_chest(double x, double y) {
    if (eng::world().registry().get(obj::obj_Boss_Chest)) eng::instance_create(x, y, obj::obj_Boss_Chest);
}

// Only a flag equal to 1 counts as yes.
bool challenge_goes_to_basement(double challenge) {
    return eng::eq(get_challenge(challenge, "basement").num(), 1);
}

std::string character_name(double character) {
    return get_character(character, "name").str();
}

}  // namespace game::exit_link
