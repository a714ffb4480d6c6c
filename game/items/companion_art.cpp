#include "items/companion_art.hpp"

#include <cmath>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "items/weapon_art.hpp"

namespace game {

namespace {

using eng::art::Painter;
using eng::art::Ramp;
constexpr double kPi = 3.14159265358979323846;

// One eye, 14 x 14 round its centre: the iris in `iris`, veins, a slit pupil, and on image 1 a half-closed
// lid. The golden eye wears a small crown.
void paint_eye(Painter& p, int frame, Ramp iris, bool crown) {
    p.ellipse(7, 7.5, 6, 5.5, Ramp::Bone);
    p.line(1.5, 7, 3.5, 6, Ramp::Red, 1, 1);
    p.line(12.5, 8, 10.5, 9, Ramp::Red, 1, 1);
    p.ellipse(7.5, 7.5, 3.4, 3.4, iris, true, 2);
    p.ellipse(7.8, 7.5, 0.9, 2.4, Ramp::Black, false, 0);
    p.px(6, 6, Ramp::White, 3);
    if (frame == 1)
        for (int x = 2; x <= 12; ++x) p.px(x, 4, Ramp::Pink, 1);
    if (crown) {
        p.rect(4, 0, 10, 1, Ramp::Gold, true, 2);
        p.px(4, 0, Ramp::Gold, 3);
        p.px(7, 0, Ramp::Gold, 3);
        p.px(10, 0, Ramp::Gold, 3);
    }
}

}  // namespace

void register_companion_art() {
    // The decoy: a straw training dummy on a post, a painted target on its chest.
    painted(spr::sprDummy, 1, 16, 24, 8, 20, 2, [](Painter& p, int) {
        p.rect(7, 14, 8, 22, Ramp::Brown, true, 1);
        p.rect(4, 21, 11, 22, Ramp::Brown, true, 0);
        p.ellipse(8, 11, 5, 5, Ramp::Yellow, true, 1);
        p.line(2, 9, 14, 9, Ramp::Brown, 1, 2);
        p.ellipse(8, 4, 3.2, 3.2, Ramp::Skin);
        p.ellipse(8, 11, 2.6, 2.6, Ramp::Red, false, 2);
        p.ellipse(8, 11, 1.2, 1.2, Ramp::White, false, 3);
        p.px(7, 4, Ramp::Black, 0);
        p.px(9, 4, Ramp::Black, 0);
    });
    // The totem: a carved post with a swirling violet vortex above it, turning over four images.
    painted(spr::sprTotemVortex, 4, 18, 28, 9, 24, 2, [](Painter& p, int f) {
        p.rect(5, 12, 12, 26, Ramp::Brown, true, 1);
        p.rect(4, 24, 13, 26, Ramp::Brown, true, 0);
        p.rect(6, 15, 11, 17, Ramp::Teal, false, 2);
        p.px(7, 16, Ramp::White, 3);
        p.px(10, 16, Ramp::White, 3);
        p.rect(6, 20, 11, 21, Ramp::Red, false, 1);
        p.glow(9, 6, 6, Ramp::Purple, 2, 0.6);
        for (int k = 0; k < 3; ++k) {
            const double a = (k * 2 * kPi / 3) + f * kPi / 6;
            p.line(9 + 1.5 * std::cos(a), 6 + 1.5 * std::sin(a), 9 + 5 * std::cos(a + 0.9),
                   6 + 5 * std::sin(a + 0.9), Ramp::Purple, 3, 1.2);
        }
        p.ellipse(9, 6, 1.5, 1.5, Ramp::White, false, 3);
    });
    // The five eyes.
    const struct {
        int sprite;
        Ramp iris;
        bool crown;
    } eyes[] = {{spr::sprCthulhuRed, Ramp::Red, false},
                {spr::sprCthulhuBlue, Ramp::Blue, false},
                {spr::sprCthulhuGreen, Ramp::Green, false},
                {spr::sprCthulhuYellow, Ramp::Yellow, false},
                {spr::sprCthulhuGold, Ramp::Gold, true}};
    for (const auto& e : eyes)
        painted(e.sprite, 2, 14, 14, 7, 7, 2,
                [iris = e.iris, crown = e.crown](Painter& p, int f) { paint_eye(p, f, iris, crown); });
    // The blue eye's shot: a blue teardrop of light, pointing right.
    painted(spr::sprCthulhuBlueShot, 1, 10, 8, 5, 4, 1, [](Painter& p, int) {
        p.glow(5, 4, 4, Ramp::Blue, 3, 0.6);
        p.ellipse(6, 4, 2.6, 2.2, Ramp::Blue, true, 2);
        p.line(1, 4, 4, 4, Ramp::Teal, 2, 1);
        p.px(6, 3, Ramp::White, 3);
    });
    // The green eye's spray: a small green droplet.
    painted(spr::sprCthulhuGreenSpray, 1, 6, 6, 3, 3, 1, [](Painter& p, int) {
        p.ellipse(3, 3, 2.2, 2.2, Ramp::Lime, true, 2);
        p.px(2, 2, Ramp::White, 3);
    });
}

}  // namespace game
