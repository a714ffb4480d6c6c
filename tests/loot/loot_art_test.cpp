// The loot's painted sprites and its sounds: every frame is painted, the four coin frames differ, the
// sounds are in the bank; and a contact sheet of them on request (TOWER_LOOT_SHEET=file.png).
#include "loot/loot_art.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "assets.hpp"
#include "engine/audio/audio.hpp"
#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "loot/special_hearts.hpp"

namespace {

using namespace game;

const int kLootSprites[] = {spr::sprMoneda,      spr::sprKey,           spr::sprBossKey,
                            spr::sprPickupBomb,  spr::sprSalud,         spr::sprHalfHeart,
                            spr::sprShieldHeart, spr::sprTimeHeart,     spr::sprSkullHeart,
                            spr::sprGoldHeart,   spr::sprBatteryHeart,  spr::sprPickUpHeartShine,
                            spr::sprBomb,        spr::sprBombExplosion, spr::sprExperienceOrb,
                            spr::sprPickupBurst, spr::sprBombSpark,     spr::spr_Sombras};

eng::Image frame_image(const eng::SpriteInfo& s, int f) {
    eng::Image img(s.width, s.height);
    const eng::SpriteFrame& at = s.art[size_t(f)];
    const eng::Image* page = eng::sprites().page(at.page);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) img.set(x, y, page->get(at.x + x, at.y + y));
    return img;
}

int opaque(const eng::Image& img) {
    int n = 0;
    for (uint32_t p : img.px) n += (p >> 24) != 0;
    return n;
}

class LootArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { register_loot_sprites(); }
};

TEST_F(LootArt, EveryFrameIsPaintedAndTheCoinFramesDiffer) {
    for (int index : kLootSprites) {
        const eng::SpriteInfo* s = eng::sprites().get(index);
        ASSERT_NE(s, nullptr) << index;
        ASSERT_EQ(int(s->art.size()), s->frames) << s->name;
        for (int f = 0; f < s->frames; ++f) {
            // The shine is a glint in the first half of its frames only.
            if (index == spr::sprPickUpHeartShine && f >= s->frames / 2) continue;
            EXPECT_GT(opaque(frame_image(*s, f)), 0) << s->name << " frame " << f;
        }
    }
    const eng::SpriteInfo* coins = eng::sprites().get(spr::sprMoneda);
    ASSERT_EQ(coins->frames, 4);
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
    for (double k = HeartKind::Shield; k <= HeartKind::Battery; ++k)
        EXPECT_TRUE(eng::audio::sound_exists(heart_kind_info(k)->sound)) << k;
    EXPECT_GT(eng::audio::sound_length(snd::sndBombWick), 1);  // the hiss lasts through a fuse
}

TEST_F(LootArt, ContactSheetOnRequest) {
    const char* out = std::getenv("TOWER_LOOT_SHEET");
    if (!out) GTEST_SKIP();
    // One row per sprite, each as tall as that sprite, frames side by side.
    const int scale = 4, gap = 4;
    int width = 0, height = gap;
    for (int index : kLootSprites) {
        const eng::SpriteInfo* s = eng::sprites().get(index);
        width = std::max(width, gap + s->frames * (s->width * scale + gap));
        height += s->height * scale + gap;
    }
    eng::Image sheet(width, height, eng::rgba(40, 36, 52));
    int oy = gap;
    for (int index : kLootSprites) {
        const eng::SpriteInfo* s = eng::sprites().get(index);
        for (int f = 0; f < s->frames; ++f) {
            eng::Image img = frame_image(*s, f);
            const int ox = gap + f * (s->width * scale + gap);
            for (int y = 0; y < s->height * scale; ++y)
                for (int x = 0; x < s->width * scale; ++x) {
                    uint32_t p = img.get(x / scale, y / scale);
                    bool check = ((x / (scale * 2)) + (y / (scale * 2))) % 2 == 0;
                    sheet.set(ox + x, oy + y,
                              (p >> 24) ? p : (check ? eng::rgba(58, 54, 72) : eng::rgba(50, 46, 62)));
                }
        }
        oy += s->height * scale + gap;
    }
    ASSERT_TRUE(eng::write_png(out, sheet));
}

}  // namespace
