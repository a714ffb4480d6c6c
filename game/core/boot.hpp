// The three scripts that own the game's global state.
//
// game_init runs once per program start (the logo room's creation code, again after a restart of the whole
// game): every table, constant and setting gets its first value, the save file is read, the services start.
// new_game runs before each run: fresh per-run pools and the per-run flags that must not leak into the next
// run. init runs at the very start of each run (the room init_Game): it clears the run's counters and moves
// on to the next room, room_RunStart.
#pragma once
#include <string>
#include <vector>

namespace game {

void game_init();
void new_game();
void init();

// A fresh floor seed: a whole number from 0 to 999,999,999.
double new_map_seed();

// The audio gains of a sound state (0 all on, 1 sounds only, 2 music only, 3 all off) and their application.
struct SoundGains {
    double master, effects, music;
};
SoundGains sound_gains(double state);
void apply_sound_state();

// The built-in names of the ghost players, until the server sends its list.
const std::vector<std::string>& builtin_player_names();

}  // namespace game
