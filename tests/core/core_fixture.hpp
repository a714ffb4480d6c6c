// A headless game for the core tests: the game's own object table, rooms and hooks, a data folder of its
// own per test (so each test starts without a save file), fresh globals and a fixed date.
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
#include "rooms_index.hpp"
#include "support/test_world.hpp"

namespace coretest {

class CoreWorld : public support::TestWorld {
protected:
    void SetUp() override {
        fresh_state();
        fresh_data_dir("tower_core");
        eng::clock_use_virtual(true);
        eng::DateTime start;
        start.year = 2026;
        start.month = 12;
        start.day = 5;
        eng::clock_set_virtual_start(start);
        eng::set_launch_seed(42);
        game::register_objects(reg);
        make_world();
        game::install(*w, {});
    }

    // Program start: the logo room, whose creation code is the boot.
    void boot() { w->start(game::rm::room_Logo); }

    std::string save_path() const { return (dir / "save.ini").string(); }
    void write_save(const std::string& text) {
        ASSERT_TRUE(eng::write_file_atomic(save_path(), text.data(), text.size()));
        eng::ini_forget_cache();
    }
    std::string read_save() const {
        std::string t;
        eng::read_text_file(save_path(), t);
        return t;
    }
    // A number straight from the file, as a later reader would see it.
    double stored(const std::string& section, const std::string& key, double def = -999) {
        eng::ini_open("save.ini");
        double v = eng::ini_read_real(section, key, def);
        eng::ini_close();
        return v;
    }
    std::string stored_text(const std::string& section, const std::string& key) {
        eng::ini_open("save.ini");
        std::string v = eng::ini_read_string(section, key, "<missing>");
        eng::ini_close();
        return v;
    }
};

}  // namespace coretest
