// The names updater: it replaces the ghost players' names `PLAYER_NAMES` with names from the web server
// ("get_names.php"). Made by `new_game` whenever none exists, it asks at its creation when a connection is
// present and outlives room changes (persistent) while it waits; the answer to its request with success,
// while a connection is present, gives up to the first 99 names less the player's nickname and empty
// names, and the updater removes itself. A reply with no such name keeps the former list (a ghost never
// reads an empty list). Without a connection it sends nothing and removes itself at once, and so does it
// on a failed answer: the next `new_game` tries again.
#pragma once
#include <string>
#include <vector>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objPlayerNamesUpdate : public eng::Instance {
public:
    TOWER_OBJECT(objPlayerNamesUpdate)

    double request = -1;  // the id of its names request (-1 when it sent none)

    void create() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
    void fields(eng::Archive& a) override;
};

// The names a "get_names.php" reply gives: pieces 0 to 98, less `nickname` and empty pieces.
std::vector<std::string> ghost_names_from(const std::string& reply, const std::string& nickname);

}  // namespace game
