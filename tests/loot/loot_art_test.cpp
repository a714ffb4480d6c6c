// The loot's painted sprites and its sounds: every frame is painted, the four coin frames differ, the
// sounds are in the bank.
#include "loot/loot_art.hpp"

#include <gtest/gtest.h>

#include "assets.hpp"
#include "engine/audio/audio.hpp"
#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "loot/special_hearts.hpp"

namespace {

using namespace game;

// Looks the loot's sprites and sounds up by index in the engine's banks once they have been
// registered. For sprites, each frame is cut out of its shared page into an image of its own,
// which is then counted for visible pixels or compared whole with another frame. A sprite left out
// of this list gets no check that its frames are painted.
const int kLootSprites[] = {spr::sprMoneda,      spr::sprKey,           spr::sprBossKey,
                            spr::sprPickupBomb,  spr::sprSalud,         spr::sprHalfHeart,
                            spr::sprShieldHeart, spr::sprTimeHeart,     spr::sprSkullHeart,
                            spr::sprGoldHeart,   spr::sprBatteryHeart,  spr::sprPickUpHeartShine,
                            spr::sprBomb,        spr::sprBombExplosion, spr::sprExperienceOrb,
                            spr::sprPickupBurst, spr::sprBombSpark,     spr::spr_Sombras};

// Copies just the frame's own rectangle, offset by its place on the page, so neighbouring art
// can't affect a count or comparison.
eng::Image frame_image(const eng::SpriteInfo& s, int f) {
    eng::Image img(s.width, s.height);
    const eng::SpriteFrame& at = s.art[size_t(f)];
    const eng::Image* page = eng::sprites().page(at.page);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) img.set(x, y, page->get(at.x + x, at.y + y));
    return img;
}

// Alpha is the top byte of a pixel, so even a faint 0x01000000 counts and only alpha 0 is left
// out.
int opaque(const eng::Image& img) {
    int n = 0;
    for (uint32_t p : img.px) n += (p >> 24) != 0;
    return n;
}

class LootArt : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the sprite lookups find their entries.
    static void SetUpTestSuite() { register_loot_sprites(); }
};

TEST_F(LootArt, EveryFrameIsPaintedAndTheCoinFramesDiffer) {
    for (int index : kLootSprites) {
        const eng::SpriteInfo* s = eng::sprites().get(index);
        ASSERT_NE(s, nullptr) << index;
        // Must be fatal: the loop below indexes art up to frames.
        ASSERT_EQ(int(s->art.size()), s->frames) << s->name;
        for (int f = 0; f < s->frames; ++f) {
            // The shine is a glint in the first half of its frames only.
            if (index == spr::sprPickUpHeartShine && f >= s->frames / 2) continue;
            EXPECT_GT(opaque(frame_image(*s, f)), 0) << s->name << " frame " << f;
        }
    }
    const eng::SpriteInfo* coins = eng::sprites().get(spr::sprMoneda);
    ASSERT_EQ(coins->frames, 4);
    // Starting b at a + 1 compares each pair once, six in all for four frames.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_NE(frame_image(*coins, a).px, frame_image(*coins, b).px) << a << b;
    // The fuse's frames set the bomb's time: 80 frames at its speed.
    EXPECT_EQ(eng::sprites().get(spr::sprBomb)->frames, kBombFrames);
}

TEST_F(LootArt, EverySoundIsInTheBank) {
    register_loot_sounds();
    const int sounds[] = {snd::snd_Moneda, snd::sndPickup,   snd::sndPickupGet,
                          snd::sndKeyDrop, snd::sndBombDrop, snd::sndBombWick,
                          snd::snd_Bomb,   snd::snd_Heal,    snd::sndExperienceOrb};
    for (int s : sounds) EXPECT_TRUE(eng::audio::sound_exists(s)) << s;
    // Steps by one with both ends included, so the kinds from Shield to Battery must stay
    // consecutive, each with an info entry to dereference.
    for (double k = HeartKind::Shield; k <= HeartKind::Battery; ++k)
        EXPECT_TRUE(eng::audio::sound_exists(heart_kind_info(k)->sound)) << k;
    EXPECT_GT(eng::audio::sound_length(snd::sndBombWick), 1);  // the hiss lasts through a fuse
}

}  // namespace
