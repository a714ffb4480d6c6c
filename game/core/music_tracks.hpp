// The game's music and the short jingles the music director ducks under, composed by our own sequencer.
// Every track has a melody, tempo, key and instrument set of its own, so each floor sounds like itself.
#pragma once
#include "engine/audio/synth.hpp"

namespace game {

// The score of a music track or jingle by its sound index (a silent empty score for any other index).
eng::audio::MusicDef music_score(int index);
// Puts every music track, the jingles and the sounds of the speech box and the doors into the sound bank;
// a sound already there is kept.
void register_core_sounds();

}  // namespace game
