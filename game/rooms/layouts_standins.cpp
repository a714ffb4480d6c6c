/*
 * Answers 0 for whatever cell is named, without reading the argument.
 */
#include "rooms/layouts_standins.hpp"

namespace game {

double check_room(std::string_view) { return 0; }

}  // namespace game
