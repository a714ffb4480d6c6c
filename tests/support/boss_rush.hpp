// The boss rush in tests that run the whole game: a save file with both halves of the rush's unlock won,
// the virtual clock at a fixed date, the menus clicked as the player clicks them on the way to the rush's
// arena (from the title, or from the mode select), and a play run twice to compare its checksums.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "bosses/parent_Jefe.hpp"
#include "core/globals.hpp"
#include "dungeon/control_BossRush.hpp"
#include "dungeon/register_arenas.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/core/clock.hpp"
#include "engine/gfx/gfx_state.hpp"
#include "engine/input/input.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "frontend/road_rooms.hpp"
#include "game.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/boot_to_title.hpp"
#include "support/whole_game.hpp"

namespace bossrush {

// The save file of a player named HERO who has won both halves of the rush's unlock ("BRU" "A" and "B").
inline void write_unlocked_save(const std::filesystem::path& dir) {
    const std::string text = "[S]\nN=\"HERO\"\n[BRU]\nA=1.000000\nB=1.000000\n";
    ASSERT_TRUE(eng::write_file_atomic((dir / "save.ini").string(), text.data(), text.size()));
    eng::ini_forget_cache();
}

// The virtual clock from the same moment for every play: this date, frame 0.
inline void clock_on(int year, int month, int day) {
    eng::DateTime start;
    start.year = year;
    start.month = month;
    start.day = day;
    eng::clock_set_virtual_start(start);
}

// The drawing surfaces are the process's: a play that numbers its own from 1 does as a new process would.
inline void surfaces_from_one() {
    eng::gfx::state().surfaces.clear();
    eng::gfx::state().next_surface = 1;
}

// The menus under the player's pointer: `frame` runs one frame of the test's world with the given input. A
// held pointer stays where it was last clicked, button up, on the frames between clicks (as a mouse does);
// a lifted one is away (as a finger is).
class Pointer {
public:
    explicit Pointer(std::function<void(const eng::RawInput&)> frame, bool held = true)
        : frame_(std::move(frame)), held_(held) {}

    // One frame, the left button as `down` and the key `key` held (-1: none).
    void step(bool down = false, int key = -1) {
        eng::RawInput raw;
        if (held_ || down) {
            raw.pointer[0].gui_x = x;
            raw.pointer[0].gui_y = y;
            raw.pointer[0].down[0] = down;
        }
        if (key >= 0) raw.key_down[key] = true;
        frame_(raw);
    }
    // A click at (gx, gy) over three frames (up, down, up), then `after` frames more.
    void click(double gx, double gy, int after = 0) {
        x = gx;
        y = gy;
        eng::RawInput raw;
        raw.pointer[0].gui_x = gx;
        raw.pointer[0].gui_y = gy;
        frame_(raw);
        raw.pointer[0].down[0] = true;
        frame_(raw);
        raw.pointer[0].down[0] = false;
        frame_(raw);
        for (int k = 0; k < after; ++k) step();
    }
    bool run_to(int room, int limit) {
        for (int k = 0; k < limit && eng::room() != room; ++k) step();
        return eng::room() == room;
    }

    // From the logo through the title (its Play), the mode select (Boss Rush) and the character select (its
    // Play, the first character) into the rush's arena, a second between the clicks.
    void title_to_rush(eng::World& w) {
        boot::logo_to_title(w, frame_);
        ASSERT_EQ(eng::room(), game::rm::room_Title);
        for (int k = 0; k < kTitleWait; ++k) step();
        click(368, 185, 60);  // the title's Play
        click(464, 204, 60);  // Boss Rush
        click(585, 300, 60);  // the character select's Play
        run_to(game::rm::room_BossRush, 120);
    }
    // From the mode select (entered straight from the boot) through the character select, once its first
    // character is chosen, into the rush's arena.
    void mode_select_to_rush(eng::World& w) {
        w.room_goto(game::rm::room_Modos_Juego);
        w.settle();
        step();
        click(464, 204);  // the boss rush, open with both halves won
        ASSERT_TRUE(run_to(game::rm::room_Character_Select, 60));
        EXPECT_EQ(game::global.Modo_Juego, "BossRush");
        for (int k = 0; k < 60 && !eng::eq(game::global.characterSelected, 0); ++k) step();
        ASSERT_EQ(game::global.characterSelected, 0);
        step();
        click(game::road_place::kSelectPlay[0], game::road_place::kSelectPlay[1]);
        ASSERT_TRUE(run_to(game::rm::room_BossRush, 600));
    }

    double x = 0, y = 0;  // where the pointer was last clicked
    // The frames on the title before its Play is clicked, once it is current.
    static constexpr int kTitleWait = 79;

private:
    std::function<void(const eng::RawInput&)> frame_;
    bool held_;
};

// A whole game booted for the rush with the pointer held: the fights' frames are `step`s too.
class RushRun : public wholegame::WholeGame {
protected:
    // The game of launch seed `seed` in a data folder `folder` with the rush unlocked, the clock on the same
    // date and frame count for every play, started in the logo.
    void boot(const std::string& folder, double seed) {
        make_game(folder, seed);
        clock_on(2026, 12, 5);
        write_unlocked_save(dir);
        w->start(game::rm::room_Logo);
        w->settle();
    }
    void step(bool down = false, int key = -1) { menu.step(down, key); }
    void enter_rush() { menu.mode_select_to_rush(*w); }
    game::control_BossRush& rush() { return *eng::instance_find<game::control_BossRush>(0); }
    static void put_player(double x, double y) {
        game::obj_Jugador* p = game::player();
        p->x = p->xprevious = x;
        p->y = p->yprevious = y;
    }
    // One frame on the arena's pedestal, which calls the rush's next boss; answers the live boss of id `id`
    // (the newest, if several), or none yet.
    game::parent_Jefe* call_from_pedestal(double id) {
        put_player(game::kArenaPedestalX, game::kArenaPedestalY);
        step();
        game::parent_Jefe* boss = nullptr;
        for (game::parent_Jefe* b : game::bosses())
            if (eng::eq(b->ID, id)) boss = b;
        return boss;
    }
    // One frame of fire from 40 px to the right of the enemy nearest the room's middle, while one is left;
    // answers whether one was.
    bool fire_at_what_is_left() {
        if (eng::instance_number(game::obj::parent_Enemigo) == 0) return false;
        eng::Instance* e = eng::instance_nearest(320, 180, game::obj::parent_Enemigo);
        put_player(e->x + 40, e->y - 6);
        step(false, eng::vk::left);
        return true;
    }
    // `play` twice from the boot of launch seed `seed`: the second play runs in a copy of this process made
    // before the first, with a data folder of its own (`folder` + "_b"; the first's is `folder` + "_a": the
    // plays are compared in like conditions). Expects the copy to have seen no failure and both plays to end
    // on the same checksum.
    void play_twice(const std::string& folder, double seed, const std::function<uint64_t()>& play) {
        int link[2];
        ASSERT_EQ(::pipe(link), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(link[0]);
            boot(folder + "_b", seed);
            const uint64_t sum = play();
            const bool ok = ::write(link[1], &sum, sizeof sum) == sizeof sum;
            std::fflush(stdout);
            ::_exit(ok && !HasFailure() ? 0 : 1);
        }
        ::close(link[1]);
        boot(folder + "_a", seed);
        const uint64_t first = play();
        uint64_t again = 0;
        const bool got = ::read(link[0], &again, sizeof again) == sizeof again;
        ::close(link[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(got);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second play saw every move too";
        EXPECT_EQ(again, first) << "the same seed plays the same rush";
    }

    Pointer menu{[this](const eng::RawInput& in) { frame(in); }};
};

// A whole game driven to the rush from the title with the pointer lifted between clicks, the player kept
// whole and untouchable on every frame.
class TitleRush : public wholegame::WholeGame {
protected:
    void step(const eng::RawInput& in = {}) { unhurt_frame(in); }
    // A click, then a second for the screen to answer it.
    void click(double gx, double gy) { menu.click(gx, gy, 60); }
    // A fresh game over the same object table, for a second play of the same seed.
    void remake(const std::string& folder, double seed) {
        w.reset();
        eng::set_current_world(nullptr);
        fresh_state();
        fresh_data_dir(folder);
        eng::clock_use_virtual(true);
        eng::set_launch_seed(seed);
        make_world();
        game::install(*w, {});
    }
    static void stand(double x, double y) {
        game::obj_Jugador* p = game::player();
        p->x = p->xprevious = x;
        p->y = p->yprevious = y;
    }
    // The live enemies of id `id` that are not bosses.
    static int non_bosses_of(double id) {
        int n = 0;
        eng::with<game::parent_Enemigo>(
            [&](game::parent_Enemigo& e) { n += !eng::eq(e.IsBoss, 1) && eng::eq(e.ID, id) ? 1 : 0; });
        return n;
    }

    Pointer menu{[this](const eng::RawInput& in) { step(in); }, false};
};

}  // namespace bossrush
