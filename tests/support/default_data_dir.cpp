// Every test process starts with a data folder of its own under the temporary directory, so a test that
// never names one cannot write a save file into the folder the tests were started from, nor share one with
// the tests running beside it. Tests that need a clean folder per test still set their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/store/files.hpp"

namespace {

class DefaultDataDir : public ::testing::Environment {
public:
    void SetUp() override {
        const std::filesystem::path dir =
            std::filesystem::path(::testing::TempDir()) / "tower_default" / std::to_string(::getpid());
        std::filesystem::remove_all(dir);
        eng::set_data_dir(dir.string());
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new DefaultDataDir);

}  // namespace
