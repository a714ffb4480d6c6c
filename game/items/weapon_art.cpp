#include "items/weapon_art.hpp"

#include <cmath>
#include <functional>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/synth.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace game {

namespace {

using eng::art::Painter;
using eng::art::Ramp;
constexpr double kPi = 3.14159265358979323846;

void fill_poly(Painter& p, std::initializer_list<std::pair<double, double>> pts, Ramp r, bool lit = true,
               int level = 1) {
    std::vector<double> xs, ys;
    for (auto [x, y] : pts) {
        xs.push_back(x);
        ys.push_back(y);
    }
    p.poly(xs.data(), ys.data(), int(xs.size()), r, lit, level);
}

// The scythe along +x from its origin at (4, 16): a wooden shaft and, at its far end, a crescent blade
// curving up and back toward the player's side (the space between two circles, above the shaft). `ghost`
// paints the whole shape flat white; image 1 is the swing, its edge lit.
void paint_scythe(Painter& p, int frame, bool ghost) {
    const Ramp shaft = ghost ? Ramp::White : Ramp::Brown;
    p.line(3, 16, 27, 16, shaft, ghost ? 3 : 1, 2);
    if (!ghost) p.rect(25, 15, 27, 17, Ramp::Dark, false, 1);
    for (int y = 0; y < 16; ++y)
        for (int x = 6; x < 32; ++x) {
            const double ox = x + 0.5 - 15, oy = y + 0.5 - 18, ix = x + 0.5 - 12.5, iy = y + 0.5 - 21.5;
            const bool outer = ox * ox + oy * oy < 13.5 * 13.5, inner = ix * ix + iy * iy < 12.5 * 12.5;
            if (!outer || inner) continue;
            const bool edge = ox * ox + oy * oy > 12.2 * 12.2;
            if (ghost)
                p.px(x, y, Ramp::White, 3);
            else
                p.px(x, y, edge ? Ramp::White : Ramp::Silver, edge ? 3 : (y < 8 ? 2 : 1));
        }
    if (!ghost && frame == 1) p.glow(20, 6, 7, Ramp::Teal, 3, 0.5);
}

}  // namespace

void painted(int index, int frames, int w, int h, double xo, double yo, int margin,
             const std::function<void(eng::art::Painter&, int frame)>& paint, bool outline) {
    const eng::SpriteInfo* have = eng::sprites().get(index);
    if (have && !have->art.empty() && have->width == w) return;
    eng::SpriteInfo info = painted_sprite(index, frames, w, h, 1, margin);
    if (info.name.empty()) info.name = "weapon_sprite_" + std::to_string(index);
    info.xorig = xo;
    info.yorig = yo;
    eng::sprites().add(info);
    for (int f = 0; f < frames; ++f)
        eng::sprites().set_frame_painter(index, f, [paint, f, w, h, outline](eng::Image& img) {
            Painter p(w, h);
            paint(p, f);
            p.resolve(img, outline);
        });
}

void register_weapon_art() {
    // The active items' shots: the dwarf army's stubby bronze bullet and Boats and coins' spinning coin.
    painted(spr::sprBulletDwarf, 1, 8, 8, 4, 4, 1, [](Painter& p, int) {
        p.ellipse(4, 4, 3, 2.4, Ramp::Brown);
        p.ellipse(5, 3.5, 1.6, 1.2, Ramp::Orange);
        p.px(5, 3, Ramp::Yellow, 3);
    });
    painted(spr::sprBulletCoin, 1, 10, 10, 5, 5, 1, [](Painter& p, int) {
        p.ellipse(5, 5, 4, 4, Ramp::Gold);
        p.ellipse(5, 5, 2.4, 2.4, Ramp::Yellow);
        p.line(5, 3, 5, 7, Ramp::Gold, 1, 1);
        p.px(3, 3, Ramp::White, 3);
    });
    // The finger of god weapon 500: a pale pointing hand, drawn from the player along its angle.
    painted(spr::sprDisparoFinger, 1, 22, 11, -4, 5, 2, [](Painter& p, int) {
        p.ellipse(6, 5.5, 5, 4, Ramp::Skin);
        p.rect(9, 4, 19, 6, Ramp::Skin);
        p.ellipse(19, 5, 2, 1.6, Ramp::Skin);
        p.px(18, 4, Ramp::Pink, 3);
        p.line(3, 8, 8, 8, Ramp::Skin, 0, 1);
        p.glow(21, 5, 3, Ramp::Gold, 3, 0.8);
    });
    // The rocket, nose to the right: a grey body, a red nose, fins and a flame.
    painted(spr::sprDisparoRocket, 2, 14, 8, 7, 4, 1, [](Painter& p, int f) {
        p.rect(3, 2, 10, 5, Ramp::Silver);
        fill_poly(p, {{10, 1.5}, {13.5, 4}, {10, 6.5}}, Ramp::Red);
        fill_poly(p, {{3, 2}, {1, 0}, {5, 2}}, Ramp::Red);
        fill_poly(p, {{3, 6}, {1, 8}, {5, 6}}, Ramp::Red);
        p.px(7, 3, Ramp::Navy, 2);
        p.glow(1.5, 4, f == 0 ? 2.5 : 1.8, Ramp::Orange, 3, 1);
    });
    // The scythe and its white ghost; image 1 is the swing.
    painted(spr::sprDisparoScythe, 2, 32, 32, 4, 16, 4, [](Painter& p, int f) { paint_scythe(p, f, false); });
    painted(
        spr::sprDisparoScytheWhite, 2, 32, 32, 4, 16, 4, [](Painter& p, int f) { paint_scythe(p, f, true); },
        false);
    // The static orb's shape (never drawn) and its blade, drawn six times round it.
    painted(spr::sprStaticOrb, 1, 16, 16, 8, 8, 1,
            [](Painter& p, int) { p.ellipse(8, 8, 7, 7, Ramp::Teal); });
    painted(spr::sprStaticOrbBlade, 1, 10, 10, 5, 5, 1, [](Painter& p, int) {
        fill_poly(p, {{5, 0.5}, {7.5, 5}, {5, 9.5}, {2.5, 5}}, Ramp::Teal);
        p.line(5, 2, 5, 8, Ramp::White, 3, 1);
        p.glow(5, 5, 5, Ramp::Teal, 3, 0.5);
    });
    // The soul of character 10: a red, veined blob with one eye.
    painted(spr::sprFleshSoul, 1, 16, 16, 8, 8, 2, [](Painter& p, int) {
        p.ellipse(8, 8.5, 6.5, 6, Ramp::Red);
        p.line(4, 11, 7, 8, Ramp::Pink, 2, 1);
        p.line(11, 12, 10, 9, Ramp::Pink, 2, 1);
        p.ellipse(8, 7, 2.6, 2.6, Ramp::White, false, 3);
        p.ellipse(8.4, 7.2, 1.2, 1.2, Ramp::Black, false, 0);
    });
    // The flying skull, its purple flame flickering over four images.
    painted(spr::sprFlyingSkull, 4, 14, 14, 7, 7, 2, [](Painter& p, int f) {
        p.glow(7, 6, 6.5 + (f % 2), Ramp::Purple, 2, 0.7);
        p.ellipse(7, 6.5, 4.5, 4, Ramp::Bone);
        p.rect(5, 9, 9, 11, Ramp::Bone);
        p.ellipse(5.2, 6.5, 1.2, 1.3, Ramp::Black, false, 0);
        p.ellipse(8.8, 6.5, 1.2, 1.3, Ramp::Black, false, 0);
        p.px(7, 8, Ramp::Dark, 0);
        for (int k = 0; k < 3; ++k) p.px(5 + 2 * k, 11, Ramp::Dark, 0);
        p.px(5 + (f % 3), 6, Ramp::Purple, 3, 255, true);
    });
    // The nova orb: a golden glowing sphere.
    painted(spr::sprBulletNovaOrb, 1, 14, 14, 7, 7, 2, [](Painter& p, int) {
        p.glow(7, 7, 7, Ramp::Yellow, 3, 0.6);
        p.ellipse(7, 7, 4, 4, Ramp::Gold);
        p.px(5, 5, Ramp::White, 3);
    });
    // The toxic puddle: a green pool with bubbles.
    painted(
        spr::sprToxicPuddle, 1, 28, 18, 14, 9, 2,
        [](Painter& p, int) {
            p.ellipse(14, 9, 12.5, 7, Ramp::Green, true, 1);
            p.ellipse(9, 8, 5, 3, Ramp::Lime, true, 2);
            p.ellipse(19, 11, 4, 2.5, Ramp::Lime, true, 2);
            p.ellipse(8, 8, 1.5, 1.5, Ramp::White, false, 3);
            p.ellipse(18, 10, 1, 1, Ramp::White, false, 3);
        },
        false);
    // The aura of god weapon 504: a purple ring of light with an eye-like core.
    painted(
        spr::sprCthulhuAura, 1, 44, 44, 22, 22, 4,
        [](Painter& p, int) {
            p.glow(22, 22, 21, Ramp::Purple, 1, 0.45);
            for (int k = 0; k < 8; ++k) {
                const double a = k * kPi / 4;
                p.line(22 + 9 * std::cos(a), 22 + 9 * std::sin(a), 22 + 18 * std::cos(a + 0.4),
                       22 + 18 * std::sin(a + 0.4), Ramp::Purple, 3, 2);
            }
            p.ellipse(22, 22, 5, 5, Ramp::Pink, false, 2);
            p.ellipse(22, 22, 2, 3, Ramp::Black, false, 0);
        },
        false);
    // The fire shot: a flame licking upward over four images.
    painted(spr::sprFire, 4, 12, 14, 6, 8, 2, [](Painter& p, int f) {
        const double sway = (f % 2 == 0 ? -0.6 : 0.6);
        p.glow(6, 8, 6, Ramp::Orange, 3, 0.6);
        fill_poly(p, {{2, 11}, {6 + sway, 1 + f % 2}, {10, 11}}, Ramp::Orange);
        p.ellipse(6, 10, 4, 3, Ramp::Orange);
        fill_poly(p, {{4, 11}, {6 - sway, 5}, {8, 11}}, Ramp::Yellow, false, 3);
    });
}

void register_weapon_sounds() {
    using eng::audio::SfxKind;
    using eng::audio::Wave;
    {
        // The scythe's swing: a short airy whoosh falling in pitch.
        eng::audio::SfxParams p;
        p.wave = Wave::Noise;
        p.freq = 2200;
        p.slide = -2.5;
        p.attack = 0.03;
        p.sustain = 0.06;
        p.decay = 0.12;
        p.highpass = 0.25;
        p.lowpass = 0.7;
        p.volume = 0.3;
        eng::audio::add_sfx_once("sndSwordSwing", snd::sndSwordSwing, p);
    }
    {
        // The blade striking: a thud with a bright metal edge.
        eng::audio::SfxParams p = eng::audio::sfx_preset(SfxKind::Hit, 21);
        p.arp_mul = 2.2;
        p.arp_time = 0.02;
        p.volume = 0.35;
        eng::audio::add_sfx_once("sndSwordHit", snd::sndSwordHit, p);
    }
}

}  // namespace game
