// Every sound of the catalogue gets a voice: the owners synthesise theirs first, with hand-set parameters
// or from the preset of the kind of effect their table row names; whatever is still silent after them is
// made here from its row's preset too.
#pragma once
#include <cstddef>

namespace game {

// Synthesises sound effect `sound` from the preset of its table row's kind, seeded by its number, unless
// the bank already has the sound.
void add_table_sound(int sound);

// Synthesises every catalogued sound that no owner made; answers how many it made.
std::size_t register_catalogue_sounds();

}  // namespace game
