/*
 * Paints the floor exits in code: stairs, portals, the trapdoor and the skeleton lair's entrance.
 * One list in register_all names each sprite with its frames, origin, speed and drawing function,
 * and add puts it into the sprite bank. Both public functions run that same list and differ only
 * in whether frame painters are attached.
 */
#include "dungeon/exit_art.hpp"

#include <cmath>
#include <functional>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace game {

namespace {

using eng::art::Painter;
using R = eng::art::Ramp;

constexpr double kPi = 3.14159265358979323846;
constexpr int kCell = 24;

void add(const char* name, int index, int frames, double xorig, double yorig, double speed, bool pixels,
         const std::function<void(Painter&, int)>& paint) {
    // The name and origin are set on this local copy, so they must be filled in before it is added
    // to the bank.
    eng::SpriteInfo info = painted_sprite(index, frames, kCell, kCell, speed, 2);
    info.name = name;
    info.xorig = xorig;
    info.yorig = yorig;
    eng::sprites().add(info);
    if (!pixels) return;
    // Each callback holds its own copy of the drawing function, because the parameter is gone by
    // the time a frame is painted.
    for (int f = 0; f < frames; ++f)  // painted the first time the frame is drawn
        eng::sprites().set_frame_painter(index, f, [paint, f](eng::Image& img) {
            Painter p(kCell, kCell);
            paint(p, f);
            p.resolve(img, true);
        });
}

// Steps going down into the dark, a faint light running down them.
void stairs(Painter& p, int f, R stone, R glow) {
    p.rect(1, 1, 22, 22, stone, false, 0);
    for (int s = 0; s < 5; ++s) {
        // Each step is 4 rows lower and one pixel narrower on both sides. The first spans x 2 to
        // 19 at level 3, the last x 6 to 15 at level 0, which gives the depth.
        const int y = 3 + s * 4, inset = 2 + s;
        p.rect(inset, y, 21 - inset, y + 2, stone, false, 3 - std::min(3, s));
        p.rect(inset, y + 3, 21 - inset, y + 3, R::Black, false, 0);
    }
    // The light moves 4 rows per frame, the pitch of the steps: rows 4, 8, 12 and 16, then back to
    // the top.
    p.glow(11.5, 4 + (f % 4) * 4, 5, glow, 1, 0.4);
}

void portal(Painter& p, int f, R outer, R inner) {
    p.ellipse(11.5, 11.5, 10, 10, outer, true);
    for (int i = 0; i < 40; ++i) {
        // Forty dots wind inward over two full turns, from radius 9 towards the centre. Each frame
        // adds a quarter turn, so four frames close the circle and the loop has no jump.
        const double t = i / 40.0, a = t * 4 * kPi + f * kPi / 2, r = 9 * (1 - t);
        p.px(int(11.5 + std::cos(a) * r), int(11.5 + std::sin(a) * r), inner, 3);
    }
    p.glow(11.5, 11.5, 6, R::White, 2, 0.6);
}

void register_all(bool pixels) {
    add("sprStairs", spr::sprStairs, 4, 12, 12, 0.2, pixels,
        [](Painter& p, int f) { stairs(p, f, R::Stone, R::Gold); });
    add("sprStairsDown", spr::sprStairsDown, 4, 12, 12, 0.2, pixels,
        [](Painter& p, int f) { stairs(p, f, R::Dark, R::Red); });
    add("sprStairsPortal", spr::sprStairsPortal, 4, 12, 12, 0.2, pixels,
        [](Painter& p, int f) { portal(p, f, R::Purple, R::Pink); });
    // Speed 0, because the frame is a state and not an animation. Frames 0, 9 and 10 return before
    // the planks are drawn; 1 to 8 share the wooden door.
    add("sprTrapdoor", spr::sprTrapdoor, 11, 12, 12, 0, pixels, [](Painter& p, int f) {
        if (f == 10) {  // the stone frame the door sits in
            p.rect(0, 0, 23, 23, R::Stone, true);
            p.rect(3, 3, 20, 20, R::Black, false, 0);
            return;
        }
        // Left fully empty.
        if (f == 9) return;
        if (f == 0) {  // open: the hole with a ladder
            p.rect(3, 3, 20, 20, R::Black, false, 0);
            for (int y = 5; y < 20; y += 3) p.line(8, y, 15, y, R::Brown, 1, 1);
            p.line(8, 4, 8, 20, R::Brown, 2, 1);
            p.line(15, 4, 15, 20, R::Brown, 2, 1);
            return;
        }
        p.rect(3, 3, 20, 20, R::Brown, true);
        for (int x = 7; x < 20; x += 4) p.line(x, 4, x, 19, R::Brown, 0, 1);
        if (f == 8) {  // nailed shut
            p.line(4, 6, 19, 17, R::Grey, 2, 1.5);
            p.line(4, 17, 19, 6, R::Grey, 2, 1.5);
            return;
        }
        // a padlock with as many marks as wins are still needed
        p.rect(9, 9, 14, 15, R::Gold, true);
        p.line(10, 9, 10, 6, R::Silver, 2, 1);
        p.line(13, 9, 13, 6, R::Silver, 2, 1);
        p.line(10, 6, 13, 6, R::Silver, 2, 1);
        // Frame f draws f marks two pixels apart. Frame 7 puts the last at x 17, still on the
        // planks.
        for (int k = 0; k < f; ++k) p.px(5 + k * 2, 18, R::Red, 3);
    });
    add("sprSkeletonLairEntrance", spr::sprSkeletonLairEntrance, 4, 12, 12, 0.2, pixels,
        [](Painter& p, int f) {
            p.ellipse(11.5, 12, 10, 8, R::Black, false, 0);
            for (int i = 0; i < 8; ++i) {
                // Eight bones at 45 degree steps around the rim of the hole.
                const double a = i * kPi / 4;
                p.ellipse(11.5 + std::cos(a) * 9.5, 12 + std::sin(a) * 7.5, 2, 1.5, R::Bone, true);
            }
            p.ellipse(11.5, 11, 3, 2.6, R::Bone, true);  // a skull peeking out of the dark
            p.px(10, 11, R::Black, 0);
            p.px(13, 11, R::Black, 0);
            // The radius alternates between 4 and 5, so the red light pulses.
            p.glow(11.5, 14, 4 + f % 2, R::Red, 1, 0.5);
        });
    add("sprPortalTeleport", spr::sprPortalTeleport, 4, 0, 0, 0.2, pixels,
        [](Painter& p, int f) { portal(p, f, R::Teal, R::White); });
}

}  // namespace

void register_exit_sprites() {
    register_all(true);
}
void register_exit_sprite_geometry() {
    register_all(false);
}

}  // namespace game
