// tower: the game. Windowed by default; --headless runs the frame loop without a window or audio device
// as fast as it can (tests, benchmarks, screenshots).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/globals.hpp"
#include "dungeon/floor_dump.hpp"
#include "engine/art/art.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/world.hpp"
#include "engine/demo/test_scene.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/input/input.hpp"
#include "engine/random/random.hpp"
#include "engine/services/http.hpp"
#include "engine/store/files.hpp"
#include "game.hpp"
#include "platform/http_curl.hpp"
#include "platform/platform.hpp"
#include "platform/sdl_services.hpp"
#include "platform/sdl_window.hpp"

namespace {

// Holds what the command line asked for, with defaults for options not given. parse fills it, and
// main turns it into a data folder, a server address, a display or a virtual clock, a world and a
// frame loop, then writes the requested dumps. main also changes it on the way: headless becomes
// true when no window opens, and frames gets a concrete limit in headless runs. Code after those
// steps has to read the fields here rather than assume what was typed.
struct Flags {
    bool headless = false;
    bool server_set = false;
    std::string server;
    double seed = 0;
    // Tells a given seed of 0 from no seed at all; main passes different values on in the two
    // cases.
    bool seed_set = false;
    // Negative means no limit was given: a windowed run then goes on until it is closed or the
    // world ends, while main replaces it with a real count for headless runs.
    long long frames = -1;
    // date and time stay plain text here; parse_date checks them, and only when the run is
    // headless.
    std::string input_file, data_dir, dump_state, dump_floor, date = "2026-12-27", time = "12:00:00";
    bool checksum = false;
    std::string screenshot, contact_sheet;
    long long at = -1;
    bool test_scene = false, fullscreen = false;
    bool developer_run = false;
    double developer_character = 0;
    int window_scale = 2;
};

// Goes to stdout for --help and after an unknown option alike. The options marked "developer" in
// parse are not listed.
void usage() {
    std::puts(
        "usage: tower [options]\n"
        "  --headless          run without a window or audio, as fast as possible\n"
        "  --frames N          stop after N frames (headless default: 600)\n"
        "  --seed N            seed for everything the game would seed from the clock (headless)\n"
        "  --input FILE        scripted input per frame (keys, pointers 0-3, gamepads)\n"
        "  --data-dir DIR      folder for the save file, the snapshot, screenshots and the log\n"
        "  --dump-state FILE   write the game state as JSON at the end\n"
        "  --dump-floor FILE   write the floor (grid, cell seeds, enemies, boss, contents) as JSON at the "
        "end;\n"
        "                      without a run under way, the first floor of a fresh run\n"
        "  --checksum          print a checksum of the game state at the end\n"
        "  --screenshot FILE   draw in software and write that frame as a PNG (with --at; headless too)\n"
        "  --at FRAME          the frame (counted from 0) that --screenshot writes (default: the last)\n"
        "  --window-scale N    the window's size in multiples of 640 x 360 (default 2)\n"
        "  --fullscreen        start in full screen\n"
        "  --date YYYY-MM-DD   today's date in headless runs (default 2026-12-27)\n"
        "  --time HH:MM:SS     the time of day in headless runs (default 12:00:00)\n"
        "  --server URL        the web server's base address (http:// or https://, ending in /; \"\" for\n"
        "                      none); else \"server=\" of settings.ini in the data folder, else\n"
        "                      $TOWER_SERVER; none by default (no network). Headless runs take each\n"
        "                      answer at the start of the frame after its request\n"
        "  --help              this text");
}

// Walks the arguments once, so a repeated option overwrites its earlier value. On false the reason
// has already been printed to stderr and main only has to exit; --help leaves the process from
// inside with status 0.
bool parse(int argc, char** argv, Flags& f) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument as the value and moves i onto it, so that the loop's own
        // ++i steps past both. A leading dash does not matter, which is what lets "--seed -5"
        // work.
        auto next = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tower: %s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            f.headless = true;
        } else if (a == "--frames") {
            if (!next(v)) return false;
            double d;
            // The upper limit lies below 2^53, so a double holds each whole number up to it
            // exactly and the value fits a long long.
            if (!eng::parse_real(v, d) || d < 0 || d > 1e15) {
                std::fprintf(stderr, "tower: --frames wants a whole number from 0 to 10^15\n");
                return false;
            }
            f.frames = (long long)d;
        } else if (a == "--seed") {
            if (!next(v)) return false;
            // Beyond 2^53 a double can no longer tell neighbouring whole numbers apart, so two
            // different seeds could become the same one.
            if (!eng::parse_real(v, f.seed) || std::fabs(f.seed) > 9007199254740992.0) {
                std::fprintf(stderr, "tower: --seed wants a number from -2^53 to 2^53\n");
                return false;
            }
            f.seed_set = true;
        } else if (a == "--input") {
            if (!next(f.input_file)) return false;
        } else if (a == "--data-dir") {
            if (!next(f.data_dir)) return false;
            // main reads an empty data_dir as "not given" and would fall back to the platform's
            // folder, so an explicitly empty name has to be refused here.
            if (f.data_dir.empty()) {
                std::fprintf(stderr, "tower: --data-dir wants a folder (an empty name is no folder)\n");
                return false;
            }
        } else if (a == "--dump-state") {
            if (!next(f.dump_state)) return false;
        } else if (a == "--dump-floor") {
            if (!next(f.dump_floor)) return false;
        } else if (a == "--checksum") {
            f.checksum = true;
        } else if (a == "--date") {
            if (!next(f.date)) return false;
        } else if (a == "--time") {
            if (!next(f.time)) return false;
        } else if (a == "--screenshot") {
            if (!next(f.screenshot)) return false;
        } else if (a == "--at") {
            if (!next(v)) return false;
            double d;
            if (!eng::parse_real(v, d) || d < 0 || d > 1e15) {
                std::fprintf(stderr, "tower: --at wants a frame number from 0 to 10^15\n");
                return false;
            }
            f.at = (long long)d;
        } else if (a == "--window-scale") {
            if (!next(v)) return false;
            double d;
            if (!eng::parse_real(v, d) || d < 1 || d > 8) {
                std::fprintf(stderr, "tower: --window-scale wants 1 to 8\n");
                return false;
            }
            // The conversion cuts off a fraction: 2.7 opens the window at scale 2.
            f.window_scale = int(d);
        } else if (a == "--server") {
            if (!next(f.server)) return false;
            // Kept apart from the text so that an empty address still counts as a choice: main
            // then asks neither settings.ini nor TOWER_SERVER.
            f.server_set = true;
            if (!game::valid_server_address(f.server)) {
                std::fprintf(stderr, "tower: --server wants an http:// or https:// address ending in /\n");
                return false;
            }
        } else if (a == "--fullscreen") {
            f.fullscreen = true;
        } else if (a == "--run") {  // developer: a run on the first floor straight after the boot
            f.developer_run = true;
            // The character is optional, so next() does not fit. An argument that starts with a
            // dash is left for the loop: "--run 3 --headless" takes 3, while "--run --headless"
            // keeps character 0. Anything else must be a valid number, or parsing fails.
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                double c = 0;
                if (!eng::parse_real(argv[i + 1], c) || c < 0 || c > 13) {
                    std::fprintf(stderr, "tower: --run wants a character from 0 to 13\n");
                    return false;
                }
                f.developer_character = c;
                ++i;
            }
        } else if (a == "--test-scene") {  // developer: the presentation test scene instead of the game
            f.test_scene = true;
        } else if (a == "--contact-sheet") {  // developer: write the sprite bank's contact sheet and stop
            if (!next(f.contact_sheet)) return false;
        } else if (a == "--help" || a == "-h") {
            usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "tower: unknown option %s\n", a.c_str());
            usage();
            return false;
        }
    }
    return true;
}

// Fills out only after both texts have passed the checks, so a false result leaves it untouched.
bool parse_date(const std::string& d, const std::string& t, eng::DateTime& out) {
    int y, mo, da, h = 0, mi = 0, s = 0;
    if (std::sscanf(d.c_str(), "%d-%d-%d", &y, &mo, &da) != 3) return false;
    // Two fields are enough: "12:30" gives 12:30:00, since s keeps its 0. An empty time means
    // midnight.
    if (!t.empty() && std::sscanf(t.c_str(), "%d:%d:%d", &h, &mi, &s) < 2) return false;
    if (mo < 1 || mo > 12 || da < 1 || da > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return false;
    out.year = y;
    out.month = mo;
    out.day = da;
    out.hour = h;
    out.minute = mi;
    out.second = s;
    return true;
}

}  // namespace

// Exit status 2 stands for a bad command line, date or input script; 1 for a failure later on,
// such as an inconsistent object table or a file that cannot be written.
int main(int argc, char** argv) {
    Flags f;
    if (!parse(argc, argv, f)) return 2;

    std::string dir_note;
    // Comes before the log and the settings, which both find their files through data_path. The
    // note from pref_path is held back until the log file is set.
    eng::set_data_dir(f.data_dir.empty() ? platform::pref_path(&dir_note) : f.data_dir);
    eng::log_set_file(eng::data_path("game.log"));
    eng::log("data folder: {}{}", eng::data_dir(), dir_note.empty() ? "" : " (" + dir_note + ")");

    // The server address: the flag, else the settings file, else the environment; empty = no network.
    std::string server = f.server;
    if (!f.server_set) {
        server = game::read_server_setting(eng::data_path("settings.ini"));
        const char* env = std::getenv("TOWER_SERVER");
        // The environment counts only when settings.ini names no server.
        if (server.empty() && env) server = env;
    }
    // parse has already checked an address from the flag, so this mainly catches a bad one from
    // settings.ini or the environment. The run goes on, but with server cleared no client is made
    // below.
    if (!game::set_server_base_address(server)) {
        eng::log("server address \"{}\" is no http(s) address ending in /; no network", server);
        server.clear();
    }
    // main owns the client and the engine gets a bare pointer to it. Declared before the window,
    // registry and world, it is destroyed after them.
    std::unique_ptr<eng::HttpClient> http;
    if (!server.empty()) {
        platform::HttpOptions ho;
        ho.wait_each_frame = f.headless;
        http = platform::make_curl_client(ho);
        eng::set_http_client(http.get());
        eng::log("web server: {}", server);
    }

    platform::Window window;
    if (!f.headless) {
        const auto& c = eng::gfx::Config{};
        if (!window.open("The Murkmaw's Tower", c.canvas_w, c.canvas_h, f.window_scale, f.fullscreen)) {
            eng::log("no window could be opened; running headless");
            // A missing display is not fatal: the flag is switched so that everything below treats
            // this as a headless run.
            f.headless = true;
        } else {
            eng::gfx::set_display(&window);
            platform::audio_open();
            platform::install_services(window);
        }
    }
    // A fresh test instead of an else, because a window that failed to open has just set the flag,
    // and that run needs the virtual clock, the seed and a frame limit too.
    if (f.headless) {
        eng::DateTime start;
        if (!parse_date(f.date, f.time, start)) {
            std::fprintf(stderr, "tower: --date wants YYYY-MM-DD and --time HH:MM:SS\n");
            return 2;
        }
        // The fixed start time and seed must be in place before the game is installed further
        // down, so that nothing there starts from the real clock.
        eng::clock_use_virtual(true);
        eng::clock_set_virtual_start(start);
        eng::set_launch_seed(f.seed_set ? f.seed : 0);
        // Frames count from 0, so --at 10 needs 11 of them. This has to come before the default of
        // 600, which would otherwise hide that no limit was given.
        if (f.frames < 0 && !f.screenshot.empty() && f.at >= 0) f.frames = f.at + 1;
        if (f.frames < 0) f.frames = 600;
    }

    eng::InputScript script;
    if (!f.input_file.empty()) {
        std::string why;
        if (!script.load_file(f.input_file, &why)) {
            std::fprintf(stderr, "tower: %s\n", why.c_str());
            return 2;
        }
    }

    eng::Registry reg;
    if (f.test_scene) {
        eng::demo::register_scene_types(reg);
    } else {
        game::register_objects(reg);
    }
    // The types must all be registered by now; the world is built on the finished table.
    if (!reg.finalize()) {
        std::fprintf(stderr, "tower: the object table is inconsistent (see the log)\n");
        return 1;
    }
    eng::World w(reg);
    eng::set_current_world(&w);
    eng::gfx::install(w);
    eng::audio::install(w);
    // Pixels are needed for a window or a screenshot; other headless runs skip the drawing work.
    eng::gfx::set_raster(!f.headless || !f.screenshot.empty());
    int first = 0;
    if (f.test_scene) {
        first = eng::demo::install_scene(w);
    } else {
        game::LaunchOptions opt;
        opt.headless = f.headless;
        // Here -1 marks a missing seed, whereas set_launch_seed above was given 0 for it.
        opt.seed = f.seed_set ? f.seed : -1;
        opt.developer_run = f.developer_run;
        opt.developer_character = f.developer_character;
        game::install(w, opt);
        first = game::first_room(w);
    }
    // Runs after the game or test scene is installed but before the world starts, so no frame is
    // played.
    if (!f.contact_sheet.empty()) return eng::art::write_contact_sheet(f.contact_sheet) ? 0 : 1;
    w.start(first);

    long long shot_at = f.at;
    if (!f.screenshot.empty() && f.headless) {
        // Without --at the last frame is taken: the default of 600 frames gives frame 599. With
        // --frames 0 it is frame 0, and the next line then raises the limit to 1.
        if (shot_at < 0) shot_at = f.frames > 0 ? f.frames - 1 : 0;
        // A frame past the limit extends the run: --frames 100 --at 250 plays 251 frames.
        if (f.frames >= 0 && shot_at >= f.frames) f.frames = shot_at + 1;
    }
    bool shot_written = false;
    eng::RawInput raw;
    if (f.headless) {
        // Scripts count frames from the launch: a restored snapshot brings its own frame count.
        for (long long n = 0; (f.frames < 0 || n < f.frames) && !w.ended(); ++n) {
            script.apply(uint64_t(n), raw);
            if (raw.quit) {
                // The quit hook gets its chance before the loop ends; the frame in which quit
                // arrives is not played.
                if (w.hooks.quit) w.hooks.quit();
                break;
            }
            eng::input().begin_frame(raw);
            w.frame();
            // Checked after w.frame(), so the picture shows frame n as just drawn.
            if (!f.screenshot.empty() && n == shot_at) {
                if (!eng::gfx::save_screenshot(f.screenshot)) return 1;
                shot_written = true;
            }
        }
        // Reached when a scripted quit or the world's end came before the chosen frame. The run
        // then counts as failed, and no dump or checksum follows.
        if (!f.screenshot.empty() && !shot_written) {
            std::fprintf(stderr, "tower: the run ended before frame %lld; no screenshot\n", shot_at);
            return 1;
        }
    } else {
        uint64_t next_tick = platform::ticks_us();
        for (long long n = 0; (f.frames < 0 || n < f.frames) && !w.ended(); ++n) {
            const bool open = window.poll(raw);
            // Order matters: poll first stores the real devices' state in raw, then the script is
            // laid over it. A script can thus steer a windowed run as well.
            script.apply_over(uint64_t(n), raw);
            if (!open || raw.quit) {
                if (w.hooks.quit) w.hooks.quit();
                break;
            }
            eng::input().begin_frame(raw);
            w.frame();
            if (!f.screenshot.empty() && n == shot_at) eng::gfx::save_screenshot(f.screenshot);
            window.present(eng::gfx::frame());
            // 16667 microseconds is one frame at 60 per second. Adding to the previous deadline
            // instead of the current time keeps small delays from piling up.
            next_tick += 16667;
            // Up to 100 ms behind, about six frames, the schedule stands and the following frames
            // catch up with shorter waits or none. After a longer stall, say 150 ms, the schedule
            // restarts from now.
            if (platform::ticks_us() > next_tick + 100000)
                next_tick = platform::ticks_us();  // fell behind: do not race
            // The frame's spare time paints sprites not drawn yet (from the logo on), so that few are
            // left to paint on first use.
            eng::sprites().paint_some([&] { return platform::ticks_us() + 3000 < next_tick; });
            // The callback above turns false once 3 ms or less remain, which leaves a margin for a
            // sprite already being painted before this deadline.
            platform::wait_until_us(next_tick);
        }
        // Undone in the reverse order of the setup; the services were installed with the window,
        // so they go before it closes.
        platform::uninstall_services();
        platform::audio_close();
        window.close();
    }

    if (!f.dump_state.empty()) {
        std::string json;
        w.dump_json(json);
        // A failed write ends the program here, before the checksum and the floor dump.
        if (!eng::write_file_atomic(f.dump_state, json.data(), json.size())) {
            std::fprintf(stderr, "tower: cannot write %s\n", f.dump_state.c_str());
            return 1;
        }
    }
    // Padded with zeros to 16 hex digits, so that the checksums of two runs compare as text: 255
    // prints as 00000000000000ff.
    if (f.checksum) std::printf("checksum %016llx\n", (unsigned long long)w.checksum());
    // Last, since making a floor for a run that has not started changes the state.
    if (!f.dump_floor.empty() && !game::dump_floor(f.dump_floor)) {
        std::fprintf(stderr, "tower: cannot write %s\n", f.dump_floor.c_str());
        return 1;
    }
    return 0;
}
