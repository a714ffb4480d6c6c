// What the fuzz targets share: a quiet log, a data folder of the process's own under the temporary
// directory, the whole game made once per process (object table, rooms, hooks, virtual clock, fixed seed),
// and a check that reports a broken rule and aborts, so that libFuzzer and the replay both see it.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace fuzz {

// Makes (once) and answers the process's data folder, set as the engine's data folder.
const std::string& data_folder();

// The whole game headless, made once per process and current, not yet started; with `developer_run` the
// boot goes straight into a run of the first character (the first call decides).
struct Game {
    eng::Registry reg;
    std::unique_ptr<eng::World> w;
};
Game& game(bool developer_run = false);
// Runs `n` frames of the current world with no input.
void frames(eng::World& w, int n);

[[noreturn]] inline void broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, detail.c_str());
    std::abort();
}

}  // namespace fuzz
