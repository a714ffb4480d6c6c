// What the program asks of the game: its object types, its rooms and hooks, and where a run of the
// program begins.
#pragma once
#include <string>
#include <vector>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace game {

struct LaunchOptions {
    bool headless = false;
    double seed = -1;  // --seed: the seed the game's clock-based seeding uses in headless runs
    // --run [CHARACTER] (developer): straight after the boot, a normal run on the first floor with that
    // character, without the logo, the title or the selection screens.
    bool developer_run = false;
    double developer_character = 0;
    // --login (developer): straight after the boot, the account screen room_Login.
    bool developer_login = false;
    // --coop-run [CHARACTER] (developer): as --run, in the co-op test arena (game/online/register_coop.hpp).
    bool coop_run = false;
};

void register_objects(eng::Registry& reg);
// Every room of the game by its index (unused indices hold no room). Each subsystem fills in the rooms it
// owns: their size, placed instances and creation code.
using RoomTable = std::vector<eng::RoomDef>;
// A table with every named room at its index (name and index only), for the subsystems to fill in.
RoomTable named_rooms();
void install_core_rooms(RoomTable& rooms);
// Registers the rooms and the game's hooks on a world whose registry came from register_objects.
void install(eng::World& w, const LaunchOptions& opt);
// The room a run of the program starts in.
int first_room(const eng::World& w);

}  // namespace game
