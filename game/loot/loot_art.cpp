#include "loot/loot_art.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/audio/audio.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "loot/chest_art.hpp"
#include "loot/mimic_chests.hpp"
#include "loot/pedestal_art.hpp"

namespace game {

namespace {

using eng::art::Family;
using eng::art::Ramp;
constexpr double kPi = 3.14159265358979323846;

eng::art::Recipe recipe(Family f, Ramp main, int variant) {
    eng::art::Recipe r;
    r.family = f;
    r.main = main;
    r.variant = variant;
    return r;
}

// Registers the geometry and leaves every frame to `paint` (a painter of the sprite's size per frame), which
// runs the first time the frame is drawn.
void painted(int index, int frames, int w, int h, int box_margin, double speed,
             const std::function<void(eng::art::Painter&, int frame)>& paint, bool outline = true) {
    eng::sprites().add(painted_sprite(index, frames, w, h, speed, box_margin));
    for (int f = 0; f < frames; ++f)
        eng::sprites().set_frame_painter(index, f, [paint, f, w, h, outline](eng::Image& img) {
            eng::art::Painter p(w, h);
            paint(p, f);
            p.resolve(img, outline);
        });
}

// A sprite whose frames are each one recipe of the painter's families (frame k painted as frame k of n).
void from_recipes(int index, int w, int h, int box_margin, const std::vector<eng::art::Recipe>& rs,
                  bool animate_each = false) {
    eng::sprites().add(painted_sprite(index, int(rs.size()), w, h, 0, box_margin));
    const int n = int(rs.size());
    for (int f = 0; f < n; ++f)
        eng::sprites().set_frame_painter(
            index, f, [r = rs[size_t(f)], w, h, f, n, animate_each](eng::Image& img) {
                eng::art::paint(r, w, h, animate_each ? f : 0, animate_each ? n : 1, img);
            });
}

eng::art::SpriteDef family(const char* name, int index, int frames, int size, int margin, Family f, Ramp main,
                           int variant, double speed) {
    eng::art::SpriteDef d;
    d.name = name;
    d.index = index;
    d.frames = frames;
    d.w = d.h = size;
    d.xorig = d.yorig = size / 2.0;
    d.bbox_left = d.bbox_top = margin;
    d.bbox_right = d.bbox_bottom = size - 1 - margin;
    d.speed = speed;
    d.recipe = recipe(f, main, variant);
    return d;
}

// A round bomb with a cap and a fuse `fuse` long (0..1 of its full length); `lit` puts a flame on its tip and
// `hot` paints the body glowing red (the last moments of the fuse).
void paint_bomb(eng::art::Painter& p, double fuse, bool lit, bool hot) {
    const double W = p.w(), H = p.h(), cx = W / 2, cy = H / 2 + H * 0.08, r = W * 0.32;
    p.ellipse(cx, cy, r, r, hot ? Ramp::Red : Ramp::Navy);
    p.rect(int(std::lround(cx - r * 0.3)), int(std::lround(cy - r * 1.2)), int(std::lround(cx + r * 0.3)),
           int(std::lround(cy - r * 0.85)), Ramp::Grey);
    const double fx0 = cx, fy0 = cy - r * 1.2;
    const double fx1 = cx + r * 0.9 * fuse, fy1 = fy0 - r * 0.6 * fuse;
    if (fuse > 0.05) p.line(fx0, fy0, fx1, fy1, Ramp::Bone, 2, 1);
    if (lit) p.glow(fx1 + 0.5, fy1, std::max(1.5, W * 0.12), Ramp::Orange, 3, 1);
    p.px(int(std::lround(cx - r * 0.45)), int(std::lround(cy - r * 0.35)), Ramp::White, 3);
}

// A glint that sweeps over a heart's upper left in the first half of the frames.
void paint_shine(eng::art::Painter& p, int f, int frames) {
    const double t = double(f) / (frames / 2.0);
    if (t >= 1) return;
    const double cx = p.w() * (0.25 + 0.35 * t), cy = p.h() * (0.3 + 0.25 * t);
    p.px(int(cx), int(cy), Ramp::White, 3, 230, true);
    p.px(int(cx) + 1, int(cy) - 1, Ramp::White, 3, 160, true);
    p.px(int(cx) - 1, int(cy) + 1, Ramp::White, 2, 120, true);
}

// A glowing green orb whose halo breathes over the frames.
void paint_orb(eng::art::Painter& p, int f) {
    const double cx = p.w() / 2.0, cy = p.h() / 2.0;
    const double halo = 4.2 + 0.5 * std::sin(2 * kPi * f / 4.0);
    p.glow(cx, cy, halo, Ramp::Lime, 2, 0.7);
    for (int y = 0; y < p.h(); ++y)
        for (int x = 0; x < p.w(); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= 2.3) p.px(x, y, Ramp::Lime, d < 1.2 ? 3 : 2, 255, true);
        }
    p.px(int(cx) - 1, int(cy) - 1, Ramp::White, 3, 255, true);
}

// A silver key lying flat: a ring with a hole, a shaft, two teeth.
void paint_key(eng::art::Painter& p, int) {
    p.ellipse(3.5, 5.5, 2.6, 2.6, Ramp::Silver);
    p.clear(3, 5);
    p.rect(5, 5, 10, 6, Ramp::Silver);
    p.rect(8, 7, 8, 8, Ramp::Silver, false, 1);
    p.rect(10, 7, 10, 8, Ramp::Silver, false, 1);
}

enum class Mark { Shield, Clock, Skull, Sparkle, Bolt };

// The kind's mark drawn over a heart of 12 x 12 pixels: a small cross, clock hands, a skull's eyes and nose,
// a sparkle, a lightning bolt.
void draw_mark(eng::Image& img, Mark m) {
    const uint32_t white = eng::art::shade(Ramp::White, 3), ink = eng::art::kOutline,
                   yellow = eng::art::shade(Ramp::Yellow, 3);
    auto put = [&](int x, int y, uint32_t c) {
        if (x >= 0 && y >= 0 && x < img.w && y < img.h && (img.get(x, y) >> 24)) img.set(x, y, c);
    };
    switch (m) {
        case Mark::Shield:
            for (int k = -1; k <= 1; ++k) {
                put(6 + k, 5, white);
                put(6, 5 + k, white);
            }
            break;
        case Mark::Clock:
            put(6, 4, ink);
            put(6, 5, ink);
            put(6, 6, ink);
            put(7, 6, ink);
            break;
        case Mark::Skull:
            put(4, 5, ink);
            put(7, 5, ink);
            put(5, 7, ink);
            put(6, 7, ink);
            break;
        case Mark::Sparkle:
            put(8, 3, white);
            put(7, 4, white);
            put(9, 4, white);
            put(8, 5, white);
            break;
        case Mark::Bolt:
            put(7, 3, yellow);
            put(6, 4, yellow);
            put(5, 5, yellow);
            put(6, 5, yellow);
            put(7, 5, yellow);
            put(6, 6, yellow);
            put(5, 7, yellow);
            break;
    }
}

void special_heart(int index, Ramp ramp, Mark mark) {
    eng::sprites().add(painted_sprite(index, kHeartFrames, 12, 12, 0.25, 2));
    for (int f = 0; f < kHeartFrames; ++f)
        eng::sprites().set_frame_painter(index, f, [ramp, mark, f](eng::Image& img) {
            eng::art::paint(recipe(Family::Pickup, ramp, 1), 12, 12, f, kHeartFrames, img);
            draw_mark(img, mark);
        });
}

// The drop shadow under a figure (the pickups', the player's, the bosses'): a flat dark ellipse, small,
// medium and large by frame. Drawn tinted black at half opacity by its users.
void paint_shadow(eng::art::Painter& p, int f) {
    const double rx[] = {3.5, 5.5, 7.5}, ry[] = {1.5, 2.2, 3.0};
    const double cx = p.w() / 2.0, cy = p.h() / 2.0;
    for (int y = 0; y < p.h(); ++y)
        for (int x = 0; x < p.w(); ++x) {
            const double dx = (x + 0.5 - cx) / rx[f], dy = (y + 0.5 - cy) / ry[f];
            if (dx * dx + dy * dy <= 1) p.px(x, y, Ramp::Black, 0, 255, true);
        }
}

}  // namespace

void register_loot_sprites() {
    register_mimic_sprites();
    // The shared shadow has no painter of its own yet: it is painted here unless someone painted it first.
    if (const eng::SpriteInfo* s = eng::sprites().get(spr::spr_Sombras); !s || s->art.empty())
        painted(spr::spr_Sombras, 3, 16, 8, 0, 0, paint_shadow, false);
    // Coins and gems share one sprite, a frame each: gold coin, blue, green, red gem.
    from_recipes(spr::sprMoneda, 12, 12, 2,
                 {recipe(Family::Pickup, Ramp::Gold, 0), recipe(Family::Pickup, Ramp::Blue, 4),
                  recipe(Family::Pickup, Ramp::Lime, 4), recipe(Family::Pickup, Ramp::Red, 4)});
    eng::art::add_sprites({
        family("sprBossKey", spr::sprBossKey, 1, 14, 2, Family::Pickup, Ramp::Gold, 6, 0),
        family("sprSalud", spr::sprSalud, kHeartFrames, 12, 2, Family::Pickup, Ramp::Red, 1, 0.25),
        family("sprHalfHeart", spr::sprHalfHeart, kHeartFrames, 12, 2, Family::Pickup, Ramp::Red, 5, 0.25),
        family("sprPickupBurst", spr::sprPickupBurst, 6, 16, 0, Family::Effect, Ramp::Yellow, 0, 0.4),
        family("sprBombSpark", spr::sprBombSpark, 4, 5, 0, Family::Effect, Ramp::White, 7, 0.4),
        // The blast's box is its whole picture: at scale 1 it reaches the next layout cell on every side.
        family("sprBombExplosion", spr::sprBombExplosion, kBlastFrames, 48, 0, Family::Effect, Ramp::Orange,
               5, 0.6),
    });
    // The special hearts: a heart of the kind's colour with the kind's mark on it.
    special_heart(spr::sprShieldHeart, Ramp::Blue, Mark::Shield);
    special_heart(spr::sprTimeHeart, Ramp::Teal, Mark::Clock);
    special_heart(spr::sprSkullHeart, Ramp::Bone, Mark::Skull);
    special_heart(spr::sprGoldHeart, Ramp::Gold, Mark::Sparkle);
    special_heart(spr::sprBatteryHeart, Ramp::Orange, Mark::Bolt);
    painted(spr::sprExperienceOrb, 4, 10, 10, 2, 0.2, paint_orb, false);
    painted(
        spr::sprPickUpHeartShine, kHeartFrames, 12, 12, 2, 0.25,
        [](eng::art::Painter& p, int f) { paint_shine(p, f, kHeartFrames); }, false);
    painted(spr::sprKey, 1, 12, 12, 2, 0, paint_key);
    painted(spr::sprPickupBomb, 1, 12, 12, 2, 0,
            [](eng::art::Painter& p, int) { paint_bomb(p, 1, false, false); });
    // The fuse burns down over the frames; the last three glow red and flicker.
    painted(spr::sprBomb, kBombFrames, 16, 16, 3, 0.15, [](eng::art::Painter& p, int f) {
        const double left = 1 - double(f) / kBombFrames;
        const bool hot = f >= kBombFrames - 3 && f % 2 == 1;
        paint_bomb(p, left, true, hot);
    });
    register_chest_sprites();
    register_pedestal_sprites();
}

namespace {

eng::audio::SfxParams preset(eng::audio::SfxKind kind, uint32_t seed) {
    return eng::audio::sfx_preset(kind, seed);
}

void sound(const char* name, int index, const eng::audio::SfxParams& p) {
    eng::audio::add_sfx_once(name, index, p);
}

}  // namespace

void register_loot_sounds() {
    using eng::audio::SfxKind;
    using eng::audio::Wave;
    sound("snd_Moneda", snd::snd_Moneda, preset(SfxKind::Coin, 1));
    sound("sndPickup", snd::sndPickup, preset(SfxKind::Blip, 7));
    sound("sndPickupGet", snd::sndPickupGet, preset(SfxKind::Pickup, 3));
    {
        // Metal on stone: two bright, short pings.
        eng::audio::SfxParams p = preset(SfxKind::Select, 11);
        p.freq = 1800;
        p.arp_mul = 1.2;
        p.arp_time = 0.04;
        p.duty = 0.15;
        p.sustain = 0.02;
        p.decay = 0.12;
        p.volume = 0.25;
        sound("sndKeyDrop", snd::sndKeyDrop, p);
    }
    sound("sndBombDrop", snd::sndBombDrop, preset(SfxKind::Thud, 2));
    {
        // The fuse: a long, quiet, bright hiss.
        eng::audio::SfxParams p;
        p.wave = Wave::Noise;
        p.freq = 3000;
        p.attack = 0.02;
        p.sustain = 1.2;
        p.decay = 0.2;
        p.highpass = 0.35;
        p.volume = 0.12;
        sound("sndBombWick", snd::sndBombWick, p);
    }
    sound("snd_Bomb", snd::snd_Bomb, preset(SfxKind::Explosion, 4));
    sound("snd_Heal", snd::snd_Heal, preset(SfxKind::PowerUp, 5));
    {
        eng::audio::SfxParams p = preset(SfxKind::Blip, 13);
        p.freq = 1500;
        p.slide = 1.5;
        p.volume = 0.22;
        sound("sndExperienceOrb", snd::sndExperienceOrb, p);
    }
    {
        // A shield's clang: a low square ringing with a metallic vibrato.
        eng::audio::SfxParams p = preset(SfxKind::Hit, 17);
        p.wave = Wave::Square;
        p.freq = 520;
        p.vib_depth = 0.04;
        p.vib_speed = 40;
        p.sustain = 0.05;
        p.decay = 0.35;
        sound("sndShieldHeart", snd::sndShieldHeart, p);
    }
    {
        // A clock's tick-tock: a high tick and a lower tock.
        eng::audio::SfxParams p = preset(SfxKind::Blip, 19);
        p.freq = 1400;
        p.arp_mul = 0.6;
        p.arp_time = 0.12;
        p.sustain = 0.2;
        p.decay = 0.05;
        p.repeat = 0.12;
        sound("sndTimeHeart", snd::sndTimeHeart, p);
    }
    sound("sndSkullHeart", snd::sndSkullHeart, preset(SfxKind::Magic, 23));
    sound("sndGoldHeart", snd::sndGoldHeart, preset(SfxKind::Coin, 29));
    {
        // An electric crackle: buzzing noise that rises.
        eng::audio::SfxParams p = preset(SfxKind::Laser, 31);
        p.wave = Wave::Noise;
        p.slide = 2;
        p.sustain = 0.2;
        p.decay = 0.15;
        sound("sndBatteryHeart", snd::sndBatteryHeart, p);
    }
    register_chest_sounds();
}

}  // namespace game
