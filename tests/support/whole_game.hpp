// The whole game headless in a test: the game's own object table, rooms and hooks, a fresh data folder for
// the test (no save file), fresh globals, the virtual clock and a fixed launch seed. The world is made but
// not started: each test picks its first room.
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
#include "game.hpp"

namespace wholegame {

class WholeGame : public ::testing::Test {
protected:
    // Call from SetUp, after resetting the stand-ins the test reads.
    void make_game(const std::string& folder, double launch_seed) {
        eng::log_set_quiet(true);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(::testing::TempDir()) / folder /
              (std::to_string(::getpid()) + "." + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::set_data_dir(dir.string());
        eng::ini_forget_cache();
        eng::clock_use_virtual(true);
        eng::set_launch_seed(launch_seed);
        game::global = game::Globals{};
        game::register_objects(reg);
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
        game::install(*w, {});
    }
    void TearDown() override {
        eng::ini_forget_cache();
        w.reset();
        eng::set_current_world(nullptr);
        game::global = game::Globals{};
    }
    void frame(const eng::RawInput& raw = {}) {
        eng::input().begin_frame(raw);
        w->frame();
        w->settle();
    }

    std::filesystem::path dir;
    eng::Registry reg;
    std::unique_ptr<eng::World> w;
};

}  // namespace wholegame
