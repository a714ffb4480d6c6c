// The snapshot loader: the fuzzed bytes are a snapshot's payload, wrapped in a header this build accepts
// (its magic, version and object-table signature, the payload's size and checksum), so every input reaches
// the payload reader. Restored or refused, the game then runs a few frames, as the continue menu would.
// The game starts each input from the same state: a run on the first floor, a few seconds in.
//
// With TOWER_FUZZ_SEEDS=<folder> in the environment the target first writes the payloads of that state and
// of the title screen there (how the seed corpus was made).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/store/archive.hpp"
#include "engine/store/files.hpp"
#include "fuzz_support.hpp"

namespace {

constexpr size_t kHeader = 36;  // magic 8, version 4, signature 8, payload size 8, payload checksum 8

struct Base {
    std::vector<uint8_t> state;
};

const Base& base() {
    static const Base b = [] {
        auto& g = fuzz::game(/*developer_run*/ true);
        g.w->start(0);
        Base made;
        std::vector<uint8_t> title;
        fuzz::frames(*g.w, 30);
        title = g.w->snapshot();
        fuzz::frames(*g.w, 240);
        made.state = g.w->snapshot();
        if (const char* dir = std::getenv("TOWER_FUZZ_SEEDS")) {
            std::string d = std::string(dir) + "/";
            eng::write_file_atomic(d + "boot", title.data() + kHeader, title.size() - kHeader);
            eng::write_file_atomic(d + "run", made.state.data() + kHeader, made.state.size() - kHeader);
        }
        return made;
    }();
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Base& b = base();
    eng::World& w = *fuzz::game().w;
    std::string why;
    if (!w.restore(b.state, &why)) fuzz::broken("the base state did not restore", why);

    std::vector<uint8_t> file(b.state.begin(), b.state.begin() + kHeader);
    uint64_t n = size, sum = eng::fnv64(data, size);
    std::memcpy(file.data() + 20, &n, 8);
    std::memcpy(file.data() + 28, &sum, 8);
    file.insert(file.end(), data, data + size);
    const uint64_t before = w.checksum();
    if (!w.restore(file, &why) && w.checksum() != before)
        fuzz::broken("a refused snapshot changed the game", why);
    fuzz::frames(w, 4);
    return 0;
}
