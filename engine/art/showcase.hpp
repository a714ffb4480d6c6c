// A showcase of every shape family, registered under names starting "demo_" for the window test scene, the
// contact-sheet fixture and the benchmarks. The game registers its own sprites instead.
#pragma once
#include <vector>

namespace eng::art {

// Registers the showcase sprites from index `first` on; answers their indices.
std::vector<int> add_showcase_sprites(int first = 9000);

}  // namespace eng::art
