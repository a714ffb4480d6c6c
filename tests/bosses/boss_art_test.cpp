// The bosses' art: every boss type has a painted body and every boss id a portrait, each one its own
// picture.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "bosses/boss_catalogue.hpp"
#include "bosses/boss_sprites.hpp"
#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "objects.hpp"

namespace {

using namespace game;

// Copies one frame out of its shared page into an image of its own, so that two sprites can be
// compared by their pixels alone. The sprite must be registered and have art for that frame, as
// neither is checked here.
eng::Image frame_of(int sprite, int frame) {
    const eng::SpriteInfo* s = eng::sprites().get(sprite);
    eng::Image out(s->width, s->height, 0);
    const eng::SpriteFrame& f = s->art[size_t(frame)];
    const eng::Image* page = eng::sprites().page(f.page);
    for (int y = 0; y < s->height; ++y)
        for (int x = 0; x < s->width; ++x) out.set(x, y, page->get(f.x + x, f.y + y));
    return out;
}

int opaque_pixels(const eng::Image& img) {
    int n = 0;
    // The top byte is alpha, so even a faint 0x01000000 counts and 0x00FFFFFF does not.
    for (uint32_t p : img.px) n += (p >> 24) > 0 ? 1 : 0;
    return n;
}

std::vector<int> boss_types() {
    std::vector<int> types;
    for (size_t i = 0; i < kObjectNameCount; ++i)
        if (std::string(kObjectNames[i].parent) == "parent_Jefe") types.push_back(kObjectNames[i].index);
    return types;
}

class BossArt : public ::testing::Test {
protected:
    // Runs once before the suite's first test, because the lookups below need the sprites
    // registered.
    static void SetUpTestSuite() { register_boss_sprites(); }
};

TEST_F(BossArt, EveryBossHasItsOwnBodyAndPortrait) {
    // Identical pictures collapse into one entry, so a shared picture shows up as a set that is
    // too small.
    std::set<std::vector<uint32_t>> bodies, portraits;
    const std::vector<int> types = boss_types();
    // Without a fixed count, an empty type list would skip the loop and pass.
    ASSERT_EQ(types.size(), 38u);
    for (int type : types) {
        int spr = boss_body_sprite(type);
        ASSERT_GE(spr, 0) << type;
        const eng::SpriteInfo* s = eng::sprites().get(spr);
        // Checked before frame_of, which dereferences the sprite and indexes its art.
        ASSERT_TRUE(s && s->art.size() == size_t(s->frames)) << type;
        eng::Image img = frame_of(spr, 0);
        // Big: a boss covers far more of the floor than a 16-pixel enemy does.
        EXPECT_GT(opaque_pixels(img), 500) << type;
        EXPECT_GE(s->bbox_right - s->bbox_left, 24) << type;
        bodies.insert(img.px);
    }
    EXPECT_EQ(bodies.size(), types.size());
    for (const BossRow* r = boss_rows_begin(); r != boss_rows_end(); ++r) {
        int spr = boss_portrait_sprite(r->id);
        ASSERT_TRUE(eng::sprites().get(spr)) << r->id;
        eng::Image img = frame_of(spr, 0);
        EXPECT_GT(opaque_pixels(img), 1200) << r->id;
        portraits.insert(img.px);
    }
    // Counts distinct pictures, not catalogue rows.
    EXPECT_EQ(portraits.size(), 39u);
}

}  // namespace
