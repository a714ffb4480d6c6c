// The game's art at start-up: most frames are left to paint on first use, and every frame comes out the
// same whether painted one at a time as drawing asks for it, or all at once on one thread or on several.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/gfx/sprite_bank.hpp"
#include "support/whole_game.hpp"

namespace {

class StartupPaint : public wholegame::WholeGame {
protected:
    void SetUp() override { make_game("tower_startup_paint", 1); }

    // One hash per painted frame of the bank, in index order.
    static std::vector<uint64_t> frame_hashes(bool paint_each_first) {
        std::vector<uint64_t> out;
        for (const eng::SpriteInfo& s : eng::sprites().all())
            for (const eng::SpriteFrame& f : s.art) {
                const eng::Image* page =
                    paint_each_first ? eng::sprites().frame_page(f) : eng::sprites().page(f.page);
                uint64_t h = 1469598103934665603ull;
                for (int y = 0; y < s.height; ++y)
                    for (int x = 0; x < s.width; ++x)
                        h = (h ^ page->get(f.x + x, f.y + y)) * 1099511628211ull;
                out.push_back(h);
            }
        return out;
    }
};

TEST_F(StartupPaint, FramesLeftForFirstUseComeOutTheSameOnAnyNumberOfThreads) {
    EXPECT_GT(eng::sprites().pending_frames(), 1000u);
    const std::vector<uint64_t> first_use = frame_hashes(true);
    EXPECT_EQ(eng::sprites().pending_frames(), 0u);
    eng::sprites().paint_all(1, true);
    EXPECT_EQ(frame_hashes(false), first_use);
    eng::sprites().paint_all(8, true);
    EXPECT_EQ(frame_hashes(false), first_use);
}

}  // namespace
