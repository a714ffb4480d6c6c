// The input-script parser, then its frames: the fuzzed bytes are a script. Each input starts from the same
// title screen; the script's first frames drive the game (as a headless run with --input does), and every
// later frame it names is applied to the input state alone. Rules checked: what a frame leaves in the input
// state is in range (pointer positions and pad axes are finite, axes within -1..1).
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "fuzz_support.hpp"

namespace {

constexpr uint64_t kGameFrames = 40;   // frames that run the game
constexpr size_t kInputFrames = 2000;  // distinct later frames applied to the input state

const std::vector<uint8_t>& title() {
    static const std::vector<uint8_t> t = [] {
        auto& g = fuzz::game();
        g.w->start(0);
        fuzz::frames(*g.w, 400);
        return g.w->snapshot();
    }();
    return t;
}

void check(const eng::RawInput& raw) {
    for (const auto& p : raw.pointer)
        if (!std::isfinite(p.gui_x) || !std::isfinite(p.gui_y))
            fuzz::broken("a pointer position is not a number", "");
    for (const auto& pad : raw.pad)
        for (double a : pad.axis)
            if (!(a >= -1 && a <= 1)) fuzz::broken("a pad axis is out of -1..1", std::to_string(a));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& start = title();
    eng::World& w = *fuzz::game().w;
    std::string why;
    if (!w.restore(start, &why)) fuzz::broken("the title screen did not restore", why);

    eng::input() = eng::Input{};
    eng::InputScript script;
    if (!script.load_text(std::string(reinterpret_cast<const char*>(data), size), &why)) return 0;
    eng::RawInput raw;
    for (uint64_t f = 0; f < kGameFrames && !w.ended(); ++f) {
        script.apply(f, raw);
        check(raw);
        eng::input().begin_frame(raw);
        w.frame();
    }
    // The rest of the script, frame by frame where it has commands, on the input state alone.
    eng::InputScript rest;
    rest.load_text(std::string(reinterpret_cast<const char*>(data), size));
    size_t applied = 0;
    for (size_t k = 0; k < rest.cmds.size() && applied < kInputFrames; ++k) {
        if (k > 0 && rest.cmds[k].frame == rest.cmds[k - 1].frame) continue;
        rest.apply(rest.cmds[k].frame, raw);
        check(raw);
        eng::input().begin_frame(raw);
        ++applied;
    }
    return 0;
}
