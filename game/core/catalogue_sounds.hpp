// Every sound of the catalogue gets a voice: the owners synthesise theirs with care; whatever is still
// silent after them is made here from a preset chosen by what the catalogue says it sounds like.
#pragma once
#include <cstddef>

#include "engine/audio/synth.hpp"

namespace game {

// The preset kind a sound's description calls for (a word list, first match wins; a plain blip otherwise).
eng::audio::SfxKind sfx_kind_for(const char* description);

// Synthesises every catalogued sound that no owner made; answers how many it made.
std::size_t register_catalogue_sounds();

}  // namespace game
