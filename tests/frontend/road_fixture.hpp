// The whole game headless for the road of a player: its own object table, rooms and hooks, a data folder of
// its own per test (so each test starts without a save file), fresh globals and stand-ins, a fixed date, and
// input fed frame by frame as a window would: the pointer on the 640 x 360 screens, the left button, keys,
// typed text and gamepads.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/services/dialog.hpp"
#include "engine/services/steam.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "frontend_fixture.hpp"
#include "game.hpp"
#include "rooms_index.hpp"
#include "support/test_world.hpp"

namespace roadtest {

class RoadWorld : public support::TestWorld {
protected:
    void SetUp() override {
        fresh_state();
        fresh_data_dir("tower_road");
        eng::clock_use_virtual(true);
        eng::DateTime start;
        start.year = 2026;
        start.month = 12;
        start.day = 5;
        eng::clock_set_virtual_start(start);
        eng::set_launch_seed(42);
        eng::dialogs_reset();
        eng::set_steam_client(&steam);
        eng::log_set_file((dir / "game.log").string());
        game::register_objects(reg);
        make_world();
        game::install(*w, {});
        raw = eng::RawInput{};
    }
    void TearDown() override {
        eng::log_set_file("");
        eng::dialogs_reset();
        TestWorld::TearDown();
        eng::set_steam_client(nullptr);
    }

    // The program starts: the logo room, whose creation code is the boot.
    void boot() { w->start(game::rm::room_Logo); }
    // Straight into a screen with the boot done (the save file read), as the logo would have led there.
    void boot_into(int room) {
        boot();
        enter(room);
    }
    void enter(int room) {
        w->room_goto(room);
        w->settle();
        frame();
    }

    // One frame of input. Keys tapped and text typed last one frame.
    void frame() {
        raw.pointer[0].gui_x = px;
        raw.pointer[0].gui_y = py;
        raw.pointer[0].down[0] = left_down;
        eng::input().begin_frame(raw);
        w->frame();
        double gx, gy;
        if (eng::input().pointer_moved_by_game(gx, gy)) {
            px = gx;
            py = gy;
        }
        raw.text.clear();
        for (int k : raw.key_events) raw.key_down[k] = false;
        raw.key_events.clear();
        for (auto& p : raw.pad) std::fill(std::begin(p.down), std::end(p.down), false);
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) frame();
    }
    // Frames until `done` holds (at most `limit`); answers how many ran.
    int frames_until(const std::function<bool()>& done, int limit) {
        int n = 0;
        while (!done() && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
    bool in(int room) const { return eng::room() == room; }
    // From the boot: the logo leads into the intro, and two taps skip it to the title; answers the frames
    // run.
    int through_intro(int limit = 400) {
        int n = frames_until([&] { return eng::room() == game::rm::cutscene01; }, limit);
        for (int tap = 0; tap < 2; ++tap) {
            left_down = true;
            frame();
            left_down = false;
            frame();
            n += 2;
        }
        return n;
    }
    int run_to(int room, int limit = 400) {
        return frames_until([&] { return in(room); }, limit);
    }

    void click_at(double x, double y) {
        px = x;
        py = y;
        frame();
        left_down = true;
        frame();
        left_down = false;
        frame();
    }
    void key_tap(int key) {
        raw.key_down[key] = true;
        raw.key_events.push_back(key);
        frame();
    }
    // Types into the showing prompt and confirms it (the answer arrives at the end of that frame).
    void answer_prompt(const std::string& text) {
        raw.text = text;
        frame();
        key_tap(eng::vk::enter);
    }
    void cancel_prompt() { key_tap(eng::vk::escape); }
    void pad_tap(int slot, int button) {
        raw.pad[slot].connected = true;
        raw.pad[slot].down[button - eng::gp::kFirstButton] = true;
        frame();
        frame();
    }

    std::string save_path() const { return (dir / "save.ini").string(); }
    void write_save(const std::string& text) {
        ASSERT_TRUE(eng::write_file_atomic(save_path(), text.data(), text.size()));
        eng::ini_forget_cache();
    }
    // A key as it stands in the file ("" when missing).
    // How many lines of the game log so far read exactly `line`.
    int logged(const std::string& line) const {
        std::ifstream in(dir / "game.log");
        int n = 0;
        for (std::string l; std::getline(in, l);) n += l == line ? 1 : 0;
        return n;
    }
    int logged_ending(const std::string& tail) const {
        std::ifstream in(dir / "game.log");
        int n = 0;
        for (std::string l; std::getline(in, l);)
            n += l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0 ? 1 : 0;
        return n;
    }
    std::string stored(const std::string& section, const std::string& key) {
        eng::ini_forget_cache();
        eng::ini_open("save.ini");
        std::string v = eng::ini_key_exists(section, key) ? eng::ini_read_string(section, key, "") : "";
        eng::ini_close();
        return v;
    }
    double stored_real(const std::string& section, const std::string& key, double def = -999) {
        eng::ini_forget_cache();
        eng::ini_open("save.ini");
        double v = eng::ini_read_real(section, key, def);
        eng::ini_close();
        return v;
    }
    void store(const std::string& section, const std::string& key, double value) {
        eng::ini_open("save.ini");
        eng::ini_write_real(section, key, value);
        eng::ini_close();
    }

    template <class T>
    T* first() {
        return eng::instance_find<T>(0);
    }

    fetest::RunningSteam steam;
    eng::RawInput raw;
    double px = 0, py = 0;
    bool left_down = false;
};

}  // namespace roadtest
