// The player's generated art: every character looks different, and each pose has the frames its use needs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "frontend/character_catalogue.hpp"
#include "player/player_art.hpp"

namespace {

eng::Image frame_of(int spr, int frame) {
    const eng::SpriteInfo* s = eng::sprites().get(spr);
    eng::Image out(s->width, s->height);
    const eng::SpriteFrame& f = s->art[size_t(frame)];
    out.blit_part(*eng::sprites().page(f.page), f.x, f.y, s->width, s->height, 0, 0);
    return out;
}

TEST(PlayerArt, EveryCharacterIsPaintedDistinctWithWalkFramesInFourDirections) {
    game::register_player_art();
    std::set<std::vector<uint32_t>> portraits;
    for (int c = 0; c < 14; ++c) {
        SCOPED_TRACE(c);
        for (int pose = 0; pose < game::kCharacterPoses; ++pose) {
            int spr = eng::sprites().find(game::character_sprite_name(c, pose));
            ASSERT_EQ(spr, game::character_sprite_index(c, pose));
            const eng::SpriteInfo* s = eng::sprites().get(spr);
            ASSERT_FALSE(s->art.empty()) << pose;
            if (pose >= 4 && pose < 8) {
                EXPECT_EQ(s->frames, 4) << "running in four frames";
            }
        }
        portraits.insert(frame_of(game::character_sprite_index(c, 1), 0).px);
        // The walk moves: its frames are not all the same picture.
        int run = game::character_sprite_index(c, 7);
        EXPECT_NE(frame_of(run, 0).px, frame_of(run, 1).px);
    }
    EXPECT_EQ(portraits.size(), 14u);
}

// TOWER_PLAYER_SHEET=file.png writes every character's poses, one row each, for a look at the art.
TEST(PlayerArt, SheetOnRequest) {
    const char* out = std::getenv("TOWER_PLAYER_SHEET");
    if (!out) GTEST_SKIP();
    game::register_player_art();
    // The four running poses of each character, four frames each, four times enlarged.
    const int k = 4, cell = 17 * k;
    eng::Image sheet(16 * cell, 14 * cell, eng::rgba(60, 60, 70));
    for (int c = 0; c < 14; ++c)
        for (int pose = 4; pose < 8; ++pose)
            for (int f = 0; f < 4; ++f) {
                eng::Image one = frame_of(game::character_sprite_index(c, pose), f);
                for (int y = 0; y < one.h * k; ++y)
                    for (int x = 0; x < one.w * k; ++x) {
                        uint32_t v = one.get(x / k, y / k);
                        if (eng::px_a(v) > 0) sheet.set(((pose - 4) * 4 + f) * cell + x, c * cell + y, v);
                    }
            }
    ASSERT_TRUE(eng::write_png(out, sheet));
}

}  // namespace
