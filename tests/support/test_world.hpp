// The set-up every game test world shares: a quiet log, a fresh data folder of the test's own (no save
// file), the ini cache forgotten, fresh globals, the registry and the world made current; the teardown
// undoes them. Each fixture adds what is its own (its types, rooms, clock, seeds and stand-ins).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"

namespace support {

class TestWorld : public ::testing::Test {
protected:
    // The quiet log, the ini cache forgotten and fresh globals.
    static void fresh_state() {
        eng::log_set_quiet(true);
        eng::ini_forget_cache();
        game::global = game::Globals{};
    }
    // An empty data folder for this test, `folder`/<process>.<suite>.<test> under the temporary directory.
    void fresh_data_dir(const std::string& folder) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(::testing::TempDir()) / folder /
              (std::to_string(::getpid()) + "." + info->test_suite_name() + "." + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::set_data_dir(dir.string());
    }
    // The world over `reg` (already filled), made the current one.
    void make_world() {
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
    }
    void TearDown() override {
        eng::ini_forget_cache();
        w.reset();
        eng::set_current_world(nullptr);
        game::global = game::Globals{};
    }

    std::filesystem::path dir;
    eng::Registry reg;
    std::unique_ptr<eng::World> w;
};

}  // namespace support
