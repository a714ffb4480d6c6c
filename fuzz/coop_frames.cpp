// The co-op receiver: the fuzzed bytes are what the relay sends, cut into receipts. The first byte gives the
// receipt size (1 to 64); the rest is handed to control_Networking in receipts of that size, with a frame of
// the game after each, from the same title screen every time. Rules checked: no frame is handed on that
// its bytes cannot hold (every handled or refused frame uses at least 4 bytes), the held bytes are the start
// of one frame still waiting for its rest (never a length below 4, never a whole frame).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "fuzz_support.hpp"
#include "online/control_Networking.hpp"

namespace {

const std::vector<uint8_t>& title() {
    static const std::vector<uint8_t> t = [] {
        auto& g = fuzz::game();
        g.w->start(0);
        fuzz::frames(*g.w, 400);
        return g.w->snapshot();
    }();
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& start = title();
    eng::World& w = *fuzz::game().w;
    std::string why;
    if (!w.restore(start, &why)) fuzz::broken("the title screen did not restore", why);
    if (size == 0) return 0;
    auto* c = eng::instance_create<game::control_Networking>(0, 0);
    const size_t receipt = 1 + data[0] % 64;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    size_t given = 0;
    for (size_t at = 0; at < bytes.size() && c->alive() && !w.ended(); at += receipt) {
        const std::string part = bytes.substr(at, receipt);
        given += part.size();
        const long long refused = c->frames_refused;
        c->receive(part);
        if (size_t(c->frames_handled + c->frames_refused) * 4 > given + 4)
            fuzz::broken("more frames than the bytes hold", std::to_string(c->frames_handled));
        if (c->savedBuffer.size() > 65535 + receipt) fuzz::broken("held bytes pass the largest frame", "");
        // What is held is the start of one frame still waiting for its rest.
        const std::string& held = c->savedBuffer;
        if (held.size() >= 2) {
            const size_t length = size_t(static_cast<unsigned char>(held[0])) |
                                  size_t(static_cast<unsigned char>(held[1])) << 8;
            if (length < 4) fuzz::broken("a length below 4 is held", std::to_string(refused));
            if (held.size() >= length) fuzz::broken("a whole frame is held and not handled", "");
        }
        fuzz::frames(w, 1);
    }
    return 0;
}
