// The --dump-floor file: one floor as JSON, to inspect a generated floor and compare two runs.
#pragma once
#include <string>

namespace game {

class control_Dungeon;

// The floor's seed, type and level, then its grid, cell seeds, enemy lists, boss and room contents.
std::string floor_json(control_Dungeon& d);
// Writes the current floor of the run to `path`. Without a run under way it first makes the first floor of
// a fresh run (new_game and a fresh floor seed, as the mode-select screen does). False when the file cannot
// be written.
bool dump_floor(const std::string& path);

}  // namespace game
