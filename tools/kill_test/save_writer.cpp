// tower_save_writer DATA_DIR: writes the save file over and over through the game's save store, as fast as
// it can, until it is killed. Each write is one generation: every key of section "S" ("GEN" and K0..K<n-1>)
// holds the generation's number, so a file that mixes two writes, or is cut short, shows at once. The
// first generation follows the one already in the file. tools/kill_test.sh kills it at random moments.
#include <cstdio>
#include <string>

#include "engine/core/log.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tower_save_writer DATA_DIR\n");
        return 2;
    }
    constexpr int kKeys = 3000;  // about 100 kB: a write takes long enough to be caught in the middle
    eng::log_set_quiet(true);
    eng::set_data_dir(argv[1]);
    eng::ini_open("save.ini");
    double gen = eng::ini_read_real("S", "GEN", 0);
    eng::ini_close();
    for (;;) {
        gen += 1;
        const std::string v = eng::ini_real_text(gen) + "-padding-to-make-the-file-longer";
        eng::ini_open("save.ini");
        eng::ini_write_real("S", "GEN", gen);
        for (int k = 0; k < kKeys; ++k) eng::ini_write_string("S", "K" + std::to_string(k), v);
        eng::ini_close();
    }
}
