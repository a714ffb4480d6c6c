/*
 * Paints the boss art in code and registers it with the sprite bank: bodies, heads, segments,
 * portraits, shots, splashes and effects. A boss type is first turned into a Look, which holds a
 * shape, three colour ramps, feature bits and a size. size_of gives that shape its canvas and
 * origin, and paint_look hands it to the shape's painter, which layers the small piece painters
 * from back to front. The add_ functions register through add_painted, which stores the
 * measurements at once and leaves one closure per frame for the bank to run later. Those closures
 * hold copies of what they need, and a picture depends on nothing but the frame number and these
 * copies.
 */
#include "bosses/boss_art.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "assets.hpp"
#include "bosses/boss_sprites.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "objects.hpp"

namespace game::boss_art {

namespace {

using eng::art::Painter;
using R = eng::art::Ramp;

constexpr double kPi = 3.14159265358979323846;
// The table in squash has one entry per body frame, so a change here needs a matching change
// there. Bodies, snake heads and portraits share this count.
constexpr int kBodyFrames = 4;
// body_size reports this canvas and add_body registers it, both with the origin at its middle.
// paint_head places its strokes in pixels from that middle, so a new size does not scale the
// drawing.
constexpr int kHeadW = 44, kHeadH = 36;  // a snake boss's head seen from above
constexpr int kPartSize = 24;            // a segment

// ------------------------------------------------------------------ looks

enum class Shape { Slime, Jelly, King, Potato, Creep, Snake, Skeleton, Crawler, Mimic, Gang };

// What a body carries besides its shape; several may be combined.
enum Feature : unsigned {
    // One bit per feature, so a look can be edited by setting and clearing bits, as the crownless
    // and party looks are. Bits 0 to 30 are taken, which leaves one in a 32-bit unsigned. A
    // painter ignores bits it does not test: paint_slime has no branch for kCrown, for example, so
    // giving a slime that bit changes nothing.
    kNone = 0,
    kCrown = 1u << 0,
    kMoustache = 1u << 1,
    kSpikes = 1u << 2,
    kHorns = 1u << 3,
    kFuse = 1u << 4,
    kRing = 1u << 5,
    kBulb = 1u << 6,
    kBones = 1u << 7,
    kRocks = 1u << 8,
    kClaws = 1u << 9,
    kLegs = 1u << 10,
    kHat = 1u << 11,
    kSnowcap = 1u << 12,
    kAura = 1u << 13,
    kWisps = 1u << 14,
    kShine = 1u << 15,
    kAngry = 1u << 16,
    kMadEyes = 1u << 17,
    kRedEyes = 1u << 18,
    kMouth = 1u << 19,
    kHalo = 1u << 20,
    kSprout = 1u << 21,
    kBubbles = 1u << 22,
    kStripes = 1u << 23,
    kNuggets = 1u << 24,
    kPaperCrown = 1u << 25,
    kWings = 1u << 26,
    kPartyHat = 1u << 27,
    kDrip = 1u << 28,
    kSkullMarks = 1u << 29,
    // Tested in paint_king, where it swaps the black moustache for a silver one.
    kTranslucent = 1u << 30,
};

// The main ramp colours the body, while accent and second mean what each painter makes of them.
// paint_king uses accent for the crown and second for the cape, the hat of a slime is accent with
// a band in second, and paint_gang gives each of its three bodies one of the ramps.
struct Look {
    Shape shape;
    R main, accent, second;
    unsigned features;
    // Read by the slime, king and potato painters. The canvas comes from the shape alone, so a
    // larger size fills more of the same picture. At 1.1 a slime's foot is about 19.8 pixels
    // either side of the middle at full squash, against the 26 it has.
    double size;  // body size relative to the common slime boss
};

// The one table that sprites, portraits and body_size draw on, so an edit here changes them
// together. A type without a case, including the -1 that look_of_portrait passes, gets a plain
// grey slime, and callers need not handle a miss.
Look look_of_type(eng::ObjIndex type) {
    switch (type) {
        case obj::obj_Jefe_Murkmaw:
            return {Shape::King, R::Purple, R::Gold, R::Red, kCrown | kMoustache, 1};
        case obj::obj_Jefe_SuperSlime:
            return {Shape::Slime, R::Blue, R::White, R::Navy, kDrip | kShine, 1};
        case obj::obj_Jefe_YellowSlime:
            return {Shape::Slime, R::Yellow, R::Brown, R::Orange, kStripes | kAngry, 1};
        case obj::obj_Jefe_BlackSlime:
            return {Shape::Slime, R::Grey, R::Stone, R::Silver, kSpikes | kAngry, 1};
        case obj::obj_Jefe_GreenSlime:
            return {Shape::Slime, R::Green, R::Lime, R::Brown, kSprout, 1};
        case obj::obj_Jefe_RedSlime:
            return {Shape::Slime, R::Red, R::Orange, R::Yellow, kHorns | kAngry, 1};
        case obj::obj_Jefe_PurpleSlime:
            return {Shape::Slime, R::Purple, R::Pink, R::Navy, kBubbles, 1.1};
        case obj::obj_Jefe_RealBlackSlime:
            return {Shape::Slime, R::Black, R::Red, R::Dark, kRedEyes | kAngry, 1};
        case obj::obj_Jefe_OrangeSlime:
            return {Shape::Slime, R::Orange, R::Yellow, R::Brown, kAngry, 0.9};
        case obj::obj_Jefe_WhiteSlime:
            return {Shape::Slime, R::White, R::Gold, R::Silver, kHalo, 0.9};
        case obj::obj_Jefe_GlowSlime:
            return {Shape::Slime, R::Lime, R::Yellow, R::Green, kShine | kAura, 1};
        case obj::obj_Jefe_AquaSlime:
            return {Shape::Slime, R::Teal, R::Blue, R::White, kAura | kDrip, 1};
        case obj::obj_Jefe_ShadowSlime:
            // The Dark ramp does more than colour here: slime_face gives a slime with this main
            // ramp glowing white eyes.
            return {Shape::Slime, R::Dark, R::White, R::Navy, kWisps, 1};
        case obj::objJefeGreenGigadusa:
            return {Shape::Jelly, R::Green, R::Bone, R::Lime, kSkullMarks, 1};
        case obj::objJefeGreatPapasa:
            return {Shape::Potato, R::Brown, R::Green, R::Skin, kSprout | kMoustache, 1.05};
        case obj::objJefeGigadusa:
            return {Shape::Jelly, R::Blue, R::Teal, R::Pink, kNone, 1};
        case obj::objJefeCreep:
            return {Shape::Creep, R::Stone, R::Red, R::Grey, kNone, 1};
        case obj::objJefeMadSlime:
            return {Shape::Slime, R::Pink, R::Red, R::Purple, kMadEyes | kMouth, 1};
        case obj::obj_Jefe_MurkmawFinal:
            return {Shape::King, R::Purple, R::Gold, R::Orange, kCrown | kMoustache | kWings | kAura, 1.1};
        case obj::obj_Jefe_DarkMurkmaw:
            return {Shape::King, R::Dark, R::Red, R::Black, kCrown | kMoustache | kRedEyes | kWisps, 1.05};
        case obj::obj_Jefe_GhostMurkmaw:
            return {Shape::King, R::Silver, R::Teal, R::White, kMoustache | kTranslucent | kWisps, 1};
        case obj::objJefeLodeslime:
            return {Shape::Slime, R::Stone, R::Gold, R::Brown, kNuggets | kAngry, 1};
        case obj::objJefeBombslime:
            return {Shape::Slime, R::Navy, R::Orange, R::Grey, kFuse | kAngry, 1};
        case obj::objJefeGangslime:
            return {Shape::Gang, R::Red, R::Blue, R::Yellow, kNone, 1};
        case obj::objJefeRockslime:
            return {Shape::Slime, R::Stone, R::Brown, R::Grey, kRocks, 1.05};
        case obj::objJefePlanetslime:
            return {Shape::Slime, R::Orange, R::Teal, R::Yellow, kRing, 1};
        case obj::objJefeBoneslime:
            return {Shape::Slime, R::Bone, R::Dark, R::Brown, kBones, 1};
        case obj::objJefeBulbslime:
            return {Shape::Slime, R::Blue, R::Yellow, R::Navy, kBulb, 1};
        case obj::objJefeBigsnake:
            return {Shape::Snake, R::Green, R::Red, R::Lime, kNone, 1};
        case obj::objJefeEaterslime:
            return {Shape::Slime, R::Purple, R::White, R::Red, kMouth | kAngry, 1.05};
        case obj::objJefeSkeletonKing:
            return {Shape::Skeleton, R::Bone, R::Gold, R::Purple, kCrown, 1};
        case obj::objJefeSkeletonKingCrawl:
            return {Shape::Crawler, R::Bone, R::Gold, R::Red, kCrown | kRedEyes, 1};
        case obj::objJefeMasterMimic:
            return {Shape::Mimic, R::Brown, R::Gold, R::Red, kMouth, 1};
        case obj::obj_Jefe_SnowSlime:
            return {Shape::Slime, R::White, R::Blue, R::Silver, kSnowcap, 1};
        case obj::obj_Jefe_NotMurkmaw:
            return {Shape::King, R::Pink, R::Brown, R::Orange, kPaperCrown | kMoustache, 0.95};
        case obj::obj_Jefe_CrabSlime:
            return {Shape::Slime, R::Red, R::Orange, R::Bone, kClaws, 1};
        case obj::obj_Jefe_SpiderSlime:
            return {Shape::Slime, R::Purple, R::Red, R::Black, kLegs | kRedEyes, 0.95};
        case obj::obj_Jefe_CasterSlime:
            return {Shape::Slime, R::Navy, R::Purple, R::Gold, kHat, 1};
        default:
            return {Shape::Slime, R::Grey, R::White, R::Stone, kNone, 1};
    }
}

// ------------------------------------------------------------------ pieces

int iround(double v) {
    // Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2. std::lround would turn
    // the latter into -3, so shapes would round differently on the two sides of zero.
    return int(std::floor(v + 0.5));
}

// The squash of a bouncing body over its four frames.
double squash(int frame) {
    // Callers widen rx and lower ry by this share. The values rise and fall, so frame 3 leads back
    // to frame 0 without a jump. The modulo lets callers pass a shifted frame, as paint_gang does,
    // but a negative frame would index before the table.
    static const double s[kBodyFrames] = {0, 0.06, 0.11, 0.06};
    return s[frame % kBodyFrames];
}

// Here left means the left of the picture. It moves the pupil toward the middle of the face, by
// 0.12 r, and decides which way an angry brow slopes.
void eye(Painter& p, double x, double y, double r, bool angry, bool left, R pupil = R::Black) {
    p.ellipse(x, y, r, r * 1.15, R::White, false, 3);
    p.ellipse(x + (left ? 0.4 : -0.4) * r * 0.3, y + r * 0.2, r * 0.55, r * 0.65, pupil, false, 0);
    p.px(iround(x - r * 0.3), iround(y - r * 0.35), R::White, 3);
    if (angry) {
        // y grows downward, so the brow's outer end, at top - 0.5 r, is the high one and its inner
        // end, at top + 0.2 r, the low one. That makes the frown; swapping the two calls would
        // make the face look worried.
        const double dx = r * 1.3, top = y - r * 1.2;
        if (left)
            p.line(x - dx, top - r * 0.5, x + dx * 0.8, top + r * 0.2, R::Black, 0, 1.5);
        else
            p.line(x - dx * 0.8, top + r * 0.2, x + dx, top - r * 0.5, R::Black, 0, 1.5);
    }
}

// The glow spreads to 2.2 times the eye's radius and goes down first, so the solid core stays
// crisp on top of it.
void glowing_eye(Painter& p, double x, double y, double r, R ramp) {
    p.glow(x, y, r * 2.2, ramp, 2, 0.8);
    p.ellipse(x, y, r, r * 0.8, ramp, false, 3);
}

void mad_eye(Painter& p, double x, double y, double r) {
    p.ellipse(x, y, r * 1.2, r * 1.2, R::White, false, 3);
    // The dots form a spiral: the angle reaches 11.7 radians, not quite two turns, while the
    // distance grows from 0.15 r to 1.06 r. That stays within the white, whose radius is 1.2 r.
    for (int i = 0; i < 14; ++i) {
        double a = i * 0.9, rr = r * (0.15 + 0.07 * i);
        p.px(iround(x + std::cos(a) * rr), iround(y + std::sin(a) * rr), R::Red, 1);
    }
}

// The outer points end at top, the middle one rises 0.15 h above it, and the band's lower edge is
// at top + h, with h 0.45 of the width. A king of radius 17 passes a width of 18.7, so the crown
// is about 8.4 high. Being placed 3 above the head, it sinks about 5.4 into it.
void crown(Painter& p, double cx, double top, double w, R ramp, bool paper) {
    const double h = w * 0.45;
    double xs[7] = {cx - w / 2, cx - w / 2, cx - w / 4, cx, cx + w / 4, cx + w / 2, cx + w / 2};
    double ys[7] = {top + h, top, top + h * 0.45, top - h * 0.15, top + h * 0.45, top, top + h};
    if (paper) {
        ys[3] = top + h * 0.2;  // a crooked, folded point
        xs[3] = cx + w * 0.08;
    }
    p.poly(xs, ys, 7, ramp);
    if (!paper) {
        p.px(iround(cx), iround(top + h * 0.55), R::Red, 2);
        p.px(iround(cx - w / 3), iround(top + h * 0.7), R::Blue, 2);
        p.px(iround(cx + w / 3), iround(top + h * 0.7), R::Green, 2);
    }
}

// Each half is a row of nine shrinking beads running outward from the middle. The sine makes the
// row sag and the square term lifts its end: halfway out a bead is about 0.6 below y, at the tip
// 2.5 above. The beads must overlap to read as one stroke, so a much larger w would need more of
// them.
void moustache(Painter& p, double cx, double y, double w, R ramp) {
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i <= 8; ++i) {
            double t = i / 8.0;
            double x = cx + side * (1 + t * w / 2);
            double yy = y + std::sin(t * kPi) * 1.2 - t * t * 2.5;
            p.ellipse(x, yy, 1.3 - t * 0.4, 1.1 - t * 0.3, ramp, false, t < 0.5 ? 1 : 0);
        }
    }
}

// The five spikes follow the curve of the head: the middle one is rooted at top + 2 and the outer
// ones at top + 6.4, and they get shorter outward, from 6 to 4.4. paint_slime calls this before
// slime_body, which then covers the roots.
void spikes(Painter& p, double cx, double top, double rx, R ramp) {
    for (int i = -2; i <= 2; ++i) {
        double x = cx + i * rx * 0.38, base = top + std::abs(i) * 2.2 + 2;
        double xs[3] = {x - 2.5, x + 2.5, x};
        double ys[3] = {base + 1, base + 1, base - 6 + std::abs(i) * 0.8};
        p.poly(xs, ys, 3, ramp);
    }
}

// The roots are 4 below the top of the body. At 0.55 of the radius a resting slime's outline is
// about 2 below the top, so the body, painted afterwards, hides them and the horns seem to grow
// out of it.
void horns(Painter& p, double cx, double top, double rx, R ramp) {
    for (int side = -1; side <= 1; side += 2) {
        double x = cx + side * rx * 0.55;
        double xs[4] = {x - 3, x + 3, x + side * 4, x + side * 1.5};
        double ys[4] = {top + 4, top + 4, top - 6, top - 1};
        p.poly(xs, ys, 4, ramp);
        p.px(iround(x + side * 3.5), iround(top - 5), R::Yellow, 3);
    }
}

// The lower blob reaches 1.5 below top and the smaller one overlaps it, so in the body's own ramp
// the two read as one drop leaving the head.
void drip(Painter& p, double cx, double top, R ramp) {
    p.ellipse(cx + 1, top - 1.5, 2.5, 3, ramp);
    p.ellipse(cx + 2.5, top - 4, 1.2, 1.6, ramp);
}

void sprout(Painter& p, double cx, double top, R leaf) {
    p.line(cx, top + 1, cx, top - 4, R::Brown, 1, 1);
    p.ellipse(cx - 3, top - 5, 3, 1.6, leaf);
    p.ellipse(cx + 3, top - 6, 3, 1.6, leaf);
}

// The ring is three times as wide as high, 0.42 w by 0.14 w, which makes it look level and seen
// from slightly above. At a width of 13.5 the 24 dots lie on an ellipse of about 5.7 by 1.9.
void halo(Painter& p, double cx, double top, double w) {
    p.glow(cx, top - 5, w * 0.6, R::Gold, 2, 0.45);
    for (int i = 0; i < 24; ++i) {
        double a = i * 2 * kPi / 24;
        p.px(iround(cx + std::cos(a) * w * 0.42), iround(top - 5 + std::sin(a) * w * 0.14), R::Gold, 3);
    }
}

// The tip is 0.18 w to the right of the middle, so the cone leans. The brim goes on after the cone
// and the band after the brim, each covering the seam beneath. Height is tight: a resting slime
// passes top 16 and width 21, so the tip lands at y 0.25 of the picture, and a taller hat would be
// cut off.
void hat(Painter& p, double cx, double top, double w, R ramp, R band) {
    double xs[3] = {cx - w * 0.42, cx + w * 0.42, cx + w * 0.18};
    double ys[3] = {top + 3, top + 3, top - w * 0.75};
    p.poly(xs, ys, 3, ramp);
    p.ellipse(cx, top + 3, w * 0.62, 2.2, ramp);
    p.line(cx - w * 0.36, top + 1, cx + w * 0.36, top + 1, band, 2, 1.5);
    p.px(iround(cx + w * 0.05), iround(top - w * 0.35), R::Yellow, 3);
}

// The icicles start at top + 5, inside the white cap that ends at top + 7, so there is no gap
// between them. The middle one is the longest and each step outward is a pixel shorter.
void snowcap(Painter& p, double cx, double top, double rx) {
    p.ellipse(cx, top + 3, rx * 0.75, 4, R::White);
    for (int i = -2; i <= 2; ++i) {
        double x = cx + i * rx * 0.3;
        double xs[3] = {x - 1.5, x + 1.5, x};
        double ys[3] = {top + 5, top + 5, top + 10 - std::abs(i)};
        p.poly(xs, ys, 3, R::Blue, false, 3);
    }
}

// Everything is measured from top, so the fuse rides the bounce of the body. The spark's glow
// switches between radius 4 and 5 on even and odd frames, which is its flicker.
void fuse(Painter& p, double cx, double top, int frame) {
    p.rect(iround(cx - 2), iround(top - 2), iround(cx + 2), iround(top + 1), R::Grey);
    p.line(cx, top - 2, cx + 3, top - 6, R::Brown, 2, 1);
    p.line(cx + 3, top - 6, cx + 5, top - 7, R::Brown, 2, 1);
    p.glow(cx + 6, top - 8, 4 + (frame % 2), R::Orange, 2, 1);
    p.px(iround(cx + 6), iround(top - 8), R::Yellow, 3, 255, true);
}

void bulb(Painter& p, double cx, double top, int frame, R light) {
    p.line(cx, top + 1, cx + 4, top - 7, R::Navy, 1, 1);
    p.line(cx + 4, top - 7, cx + 8, top - 6, R::Navy, 1, 1);
    p.glow(cx + 9, top - 5, 6 + (frame % 2), light, 2, 0.9);
    p.ellipse(cx + 9, top - 5, 2.3, 2.3, light, false, 3);
}

// A ring has to pass behind the body and in front of it, so it is painted by two calls, one before
// the body and one after. Each walks the whole ellipse and skips the other's dots. A positive sine
// is the lower half, which is the near one because y grows downward. A radius of 15 gives a ring
// 21.75 by 5.25.
void ring(Painter& p, double cx, double cy, double rx, bool front) {
    for (int i = 0; i < 90; ++i) {
        double a = i * 2 * kPi / 90;
        bool is_front = std::sin(a) > 0;
        if (is_front != front) continue;
        double x = cx + std::cos(a) * rx * 1.45, y = cy + std::sin(a) * rx * 0.35;
        p.px(iround(x), iround(y), R::Teal, is_front ? 2 : 1);
        p.px(iround(x), iround(y + 1), R::Teal, 1);
    }
}

void stripes(Painter& p, double cx, double cy, double rx, double ry, R ramp) {
    for (int k = -1; k <= 1; ++k) {
        double y = cy + k * ry * 0.45;
        for (double x = cx - rx; x <= cx + rx; x += 1) {
            double nx = (x - cx) / rx, ny = (y - cy) / ry;
            // The test uses the height before the wave is added. Stopping at 0.85 and not at 1
            // leaves a margin inside the outline, so the wave of up to 1.2 pixels does not push a
            // stripe out of the body.
            if (nx * nx + ny * ny > 0.85) continue;
            p.px(iround(x), iround(y + std::sin(x * 0.7) * 1.2), ramp, 1);
        }
    }
}

// The first two numbers of a spot are fractions of the body's radii and the third is a radius in
// pixels. The bubbles therefore shift with the squash but keep their own size.
void bubbles(Painter& p, double cx, double cy, double rx, double ry) {
    const double spots[5][3] = {
        {-0.55, -0.25, 2.2}, {0.5, -0.45, 1.6}, {0.2, 0.35, 2.6}, {-0.25, 0.55, 1.4}, {0.7, 0.15, 1.2}};
    for (const auto& s : spots) {
        double x = cx + s[0] * rx, y = cy + s[1] * ry;
        p.ellipse(x, y, s[2], s[2], R::Pink, false, 2);
        p.px(iround(x - s[2] * 0.4), iround(y - s[2] * 0.4), R::White, 3);
    }
}

// The spots are fractions of the body's radii, so the nuggets move with the bounce, while the
// four-cornered lump itself has a fixed size in pixels.
void nuggets(Painter& p, double cx, double cy, double rx, double ry) {
    const double spots[5][2] = {{-0.6, 0.1}, {0.45, -0.35}, {0.1, 0.5}, {-0.2, -0.55}, {0.7, 0.3}};
    for (const auto& s : spots) {
        double x = cx + s[0] * rx, y = cy + s[1] * ry;
        double xs[4] = {x - 2, x + 1, x + 2.5, x - 0.5};
        double ys[4] = {y, y - 2, y + 1, y + 2};
        p.poly(xs, ys, 4, R::Gold);
    }
}

// One six-cornered outline serves every rock, scaled by the third number of its spot. Their places
// are fractions of the body's radii, so they stay on the body as it squashes.
void rocks(Painter& p, double cx, double cy, double rx, double ry) {
    const double spots[6][3] = {{-0.55, -0.45, 4}, {0.35, -0.6, 3.5}, {0.7, 0.05, 3},
                                {-0.75, 0.25, 3},  {0.05, -0.1, 2.5}, {0.35, 0.45, 2.8}};
    for (const auto& s : spots) {
        double x = cx + s[0] * rx, y = cy + s[1] * ry, r = s[2];
        double xs[6] = {x - r, x - r * 0.4, x + r * 0.6, x + r, x + r * 0.3, x - r * 0.7};
        double ys[6] = {y, y - r * 0.9, y - r * 0.8, y + r * 0.1, y + r * 0.8, y + r * 0.7};
        p.poly(xs, ys, 6, R::Stone);
    }
}

// The outer ends lie outside the body and the inner ends inside it. The order in paint_slime
// matters: this runs before slime_body, which covers the inner ends, so the bones seem to stick
// out of the slime. Painted later, they would lie on top of it.
void bones(Painter& p, double cx, double cy, double rx, double ry) {
    auto bone = [&](double x0, double y0, double x1, double y1) {
        p.line(x0, y0, x1, y1, R::Bone, 3, 2);
        p.ellipse(x0, y0, 1.6, 1.6, R::Bone, false, 3);
        p.ellipse(x1, y1, 1.6, 1.6, R::Bone, false, 2);
    };
    bone(cx - rx * 0.9, cy - ry * 0.9, cx - rx * 0.45, cy - ry * 0.4);
    bone(cx + rx * 0.95, cy - ry * 0.7, cx + rx * 0.5, cy - ry * 0.2);
    bone(cx + rx * 0.2, cy - ry * 1.25, cx + rx * 0.05, cy - ry * 0.75);
}

void skull_marks(Painter& p, double cx, double cy, double rx) {
    for (int side = -1; side <= 1; side += 2) {
        double x = cx + side * rx * 0.55, y = cy + 2;
        p.ellipse(x, y, 2.4, 2.2, R::Bone, false, 2);
        p.px(iround(x - 1), iround(y), R::Black, 0);
        p.px(iround(x + 1), iround(y), R::Black, 0);
    }
}

// The jaws part on odd frames, and the upper one does most of it: it rises by 1.5 pixels while the
// lower one drops by 0.6.
void claws(Painter& p, double cx, double cy, double rx, int frame) {
    const double open = (frame % 2) * 1.5;
    for (int side = -1; side <= 1; side += 2) {
        double x = cx + side * (rx + 5), y = cy - 3;
        p.line(cx + side * rx * 0.8, cy + 2, x, y + 2, R::Red, 1, 2);
        p.ellipse(x, y, 4.5, 3.5, R::Red);
        double xs[3] = {x + side * 1, x + side * 6, x + side * 2};
        double ys[3] = {y - 1 - open, y - 4 - open, y - 3.5 - open};
        p.poly(xs, ys, 3, R::Orange);
        double xs2[3] = {x + side * 1, x + side * 6, x + side * 2};
        double ys2[3] = {y + 1 + open * 0.4, y + 2 + open * 0.4, y + 3 + open * 0.4};
        p.poly(xs2, ys2, 3, R::Orange);
    }
}

// Each leg is two strokes, hip to knee and knee to foot. The hips are 0.35 to 0.8 of the radius
// from the middle and this runs before the body is painted, so the body covers them.
void legs(Painter& p, double cx, double base, double rx, int frame, R ramp) {
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 4; ++k) {
            // Neighbouring legs on a side take turns: on an even frame legs 1 and 3 are raised by
            // 1.5 pixels, on an odd frame legs 0 and 2.
            double lift = ((k + frame) % 2) * 1.5;
            double x0 = cx + side * rx * (0.35 + 0.15 * k), y0 = base - 6 - k * 1.5;
            double kx = cx + side * (rx + 3 + k * 1.2), ky = y0 - 5 + k;
            double fx = cx + side * (rx + 5 + k * 2.2), fy = base - lift + (k == 3 ? -2 : 0);
            p.line(x0, y0, kx, ky, ramp, 1, 1.5);
            p.line(kx, ky, fx, fy, ramp, 1, 1.2);
        }
}

void wisps(Painter& p, double cx, double cy, double rx, double ry, int frame, R ramp) {
    for (int i = 0; i < 5; ++i) {
        // The five alike wisps are about 1.26 radians apart and drift 0.35 a frame. After four
        // frames they have moved 1.4, close to one gap, so the jump from frame 3 back to frame 0
        // hardly shows.
        double a = i * 2 * kPi / 5 + frame * 0.35;
        double x = cx + std::cos(a) * rx * 1.05, y = cy + std::sin(a) * ry * 0.9 - 2;
        p.glow(x, y, 3.5, ramp, 1, 0.55);
    }
}

void aura(Painter& p, double cx, double cy, double rx, double ry, int frame, R ramp) {
    // The ring of light pulses between 1.15 and 1.2 times the body's radii. The painters that use
    // it call it first, so the body covers the inner side of the glow.
    const double grow = 1.15 + 0.05 * (frame % 2);
    for (int i = 0; i < 64; ++i) {
        double a = i * 2 * kPi / 64;
        double x = cx + std::cos(a) * rx * grow, y = cy + std::sin(a) * ry * grow;
        p.glow(x, y, 2.2, ramp, 2, 0.5);
    }
}

// On odd frames the two outer upper corners rise by 3 pixels while the other three stay put, so
// the wing beats around its root. The root is 0.7 of the radius from the middle and is covered by
// the body, which is painted afterwards.
void wings(Painter& p, double cx, double cy, double rx, int frame) {
    const double flap = (frame % 2) * 3;
    for (int side = -1; side <= 1; side += 2) {
        double x = cx + side * rx * 0.7;
        double xs[5] = {x, x + side * 14, x + side * 16, x + side * 11, x + side * 3};
        double ys[5] = {cy - 4, cy - 14 - flap, cy - 4 - flap, cy + 2, cy + 3};
        p.poly(xs, ys, 5, R::Gold);
        p.line(x + side * 3, cy - 2, x + side * 13, cy - 11 - flap, R::Orange, 1, 1);
    }
}

// Hole, tongue and teeth go down in that order, each over the last. The teeth are 2.5 long and
// stand half a pixel inside the edge, so the rows would meet at a height of 6. A slime of radius
// 15 asks for 6.75, which leaves 0.75 between the tips.
void mouth(Painter& p, double cx, double y, double w, double h, bool teeth) {
    p.ellipse(cx, y, w / 2, h / 2, R::Black, false, 0);
    p.ellipse(cx, y + h * 0.22, w * 0.32, h * 0.2, R::Red, false, 1);
    if (!teeth) return;
    for (double x = cx - w / 2 + 2; x <= cx + w / 2 - 2; x += 3) {
        double xs[3] = {x - 1.2, x + 1.2, x};
        double ys[3] = {y - h / 2 + 0.5, y - h / 2 + 0.5, y - h / 2 + 3};
        p.poly(xs, ys, 3, R::White, false, 3);
        double ys2[3] = {y + h / 2 - 0.5, y + h / 2 - 0.5, y + h / 2 - 3};
        p.poly(xs, ys2, 3, R::White, false, 2);
    }
}

// The slime body: a round drop on a flattened foot, lit from the top left, with a shine.
void slime_body(Painter& p, double cx, double base, double rx, double ry, R ramp) {
    // Both ellipses touch the floor at base: the drop is centred one ry above it, the foot 0.45 ry
    // above with that same half height. A squash therefore flattens the body from the top and
    // leaves it standing in place.
    p.ellipse(cx, base - ry, rx, ry, ramp);
    p.ellipse(cx, base - ry * 0.45, rx * 1.08, ry * 0.45, ramp);
    p.ellipse(cx - rx * 0.45, base - ry * 1.45, rx * 0.16, ry * 0.14, R::White, false, 3);
}

// The eye styles exclude each other, in this order: mad, red, the white glow of a Dark slime, then
// ordinary eyes. kAngry is read in the last case alone, so a look with both kRedEyes and kAngry
// gets glowing eyes without brows. kMouth replaces the small smile and does not add to it.
void slime_face(Painter& p, const Look& L, double cx, double cy, double rx) {
    // The lower limit of 2 keeps the eyes readable on small bodies. At a radius of 15 the eye
    // radius is 2.55 and the eyes are 5.4 either side of the middle.
    const double er = std::max(2.0, rx * 0.17), dx = rx * 0.36;
    if (L.features & kMadEyes) {
        mad_eye(p, cx - dx, cy, er);
        mad_eye(p, cx + dx, cy - 1, er * 0.8);
    } else if (L.features & kRedEyes) {
        glowing_eye(p, cx - dx, cy, er * 0.8, R::Red);
        glowing_eye(p, cx + dx, cy, er * 0.8, R::Red);
    } else if (L.shape == Shape::Slime && L.main == R::Dark) {
        glowing_eye(p, cx - dx, cy, er * 0.8, R::White);
        glowing_eye(p, cx + dx, cy, er * 0.8, R::White);
    } else {
        const bool angry = L.features & kAngry;
        eye(p, cx - dx, cy, er, angry, true);
        eye(p, cx + dx, cy, er, angry, false);
    }
    if (L.features & kMouth) {
        mouth(p, cx, cy + rx * 0.45, rx * 0.9, rx * 0.45, true);
    } else {
        p.line(cx - 2, cy + er + 2, cx + 2, cy + er + 2, R::Black, 0, 1);
        p.px(iround(cx - 3), iround(cy + er + 1), R::Black, 0);
        p.px(iround(cx + 3), iround(cy + er + 1), R::Black, 0);
    }
}

// The order of the calls is the layering. Pieces are placed from rx, ry and top, so they follow
// the bounce without code of their own. With k and size 1, frame 2 gives rx 16.65 and ry 10.68,
// which brings the top of the head down by about 2.6 while base stays put.
void paint_slime(Painter& p, const Look& L, double cx, double base, double k, int frame) {
    const double s = squash(frame);
    const double rx = 15 * k * L.size * (1 + s), ry = 12 * k * L.size * (1 - s);
    const double cy = base - ry, top = base - 2 * ry;
    const unsigned f = L.features;
    // What is painted from here to slime_body ends up behind the body, which hides the roots and
    // inner ends.
    if (f & kAura) aura(p, cx, cy, rx, ry, frame, L.accent);
    if (f & kLegs) legs(p, cx, base, rx, frame, R::Black);
    if (f & kRing) ring(p, cx, cy + 1, rx, false);
    if (f & kBones) bones(p, cx, cy, rx, ry);
    if (f & kSpikes) spikes(p, cx, top, rx, L.accent);
    if (f & kHorns) horns(p, cx, top, rx, L.accent);
    slime_body(p, cx, base, rx, ry, L.main);
    if (f & kShine) p.glow(cx, cy, rx * 0.9, L.accent, 2, 0.35);
    if (f & kStripes) stripes(p, cx, cy, rx, ry, L.accent);
    if (f & kBubbles) bubbles(p, cx, cy, rx, ry);
    if (f & kNuggets) nuggets(p, cx, cy, rx, ry);
    if (f & kRocks) rocks(p, cx, cy, rx, ry);
    // The face goes on after the skin features, so stripes, nuggets and rocks cannot cover the
    // eyes or the mouth.
    slime_face(p, L, cx, cy - ry * 0.1, rx);
    // The near half of the ring. It must come after the body and the face, and its centre and
    // radius must match those of the far half above, or the two arcs would not join.
    if (f & kRing) ring(p, cx, cy + 1, rx, true);
    if (f & kClaws) claws(p, cx, cy, rx, frame);
    if (f & kDrip) drip(p, cx, top + 1, L.main);
    if (f & kSprout) sprout(p, cx, top + 1, L.accent);
    if (f & kHalo) halo(p, cx, top, rx);
    if (f & kHat) hat(p, cx, top + 2, rx * 1.4, L.accent, L.second);
    if (f & kSnowcap) snowcap(p, cx, top - 1, rx);
    if (f & kFuse) fuse(p, cx, top, frame);
    if (f & kBulb) bulb(p, cx, top + 1, frame, L.accent);
    if (f & kWisps) wisps(p, cx, cy, rx, ry, frame, L.accent);
}

// The left body takes second, the middle one main and the right one accent. The outer two stand 5
// and 4 pixels higher, which reads as further back, and the steps are scaled by k so the group
// keeps its form in a portrait.
void paint_gang(Painter& p, const Look& L, double cx, double base, double k, int frame) {
    const R colours[3] = {L.second, L.main, L.accent};
    const double offs[3][2] = {{-11, -5}, {0, 0}, {11, -4}};
    for (int i = 0; i < 3; ++i) {
        // Shifting the frame by i makes the three bounce one after another and not as one block;
        // squash wraps the sum round.
        const double s = squash(frame + i);
        const double rx = 9.5 * k * (1 + s), ry = 8 * k * (1 - s);
        const double x = cx + offs[i][0] * 1.2 * k, b = base + offs[i][1] * k;
        slime_body(p, x, b, rx, ry, colours[i]);
        eye(p, x - rx * 0.35, b - ry * 1.05, 1.8, true, true);
        eye(p, x + rx * 0.35, b - ry * 1.05, 1.8, true, false);
        p.line(x - rx * 0.9, b - ry * 1.45, x + rx * 0.9, b - ry * 1.45, R::Black, 0, 1.5);  // bandana
        p.px(iround(x + rx * 0.9), iround(b - ry * 1.2), R::Black, 0);
    }
}

// The jelly at squash `s` (the walking bounce, or the charge's gathering and stretch).
void paint_jelly_at(Painter& p, const Look& L, double cx, double base, double k, int frame, double s) {
    // The sense of s is the reverse of a slime's squash: a positive s makes the bell narrower and
    // taller, a negative one wider and flatter. At 0.3 the radii are 12.75 by 12.65, at -0.28 they
    // are 17.1 by 9.46. The centre depends on ry, so a taller bell also sits higher.
    const double rx = 15 * k * (1 - s * 0.5), ry = 11 * k * (1 + s * 0.5);
    const double cy = base - 14 * k - ry * 0.6;
    for (int i = 0; i < 6; ++i) {
        double x0 = cx - rx * 0.8 + i * rx * 0.32;
        // A quarter turn per frame closes the wave over four frames. Each tentacle is one radian
        // ahead of its neighbour, so the sway runs along the row. The tops are painted before the
        // bell and vanish under it.
        double wob = std::sin(frame * kPi / 2 + i) * 2;
        p.line(x0, cy + ry * 0.5, x0 + wob, base - 4 * k, L.second, 1, 2);
        p.line(x0 + wob, base - 4 * k, x0 - wob * 0.5, base - 1, L.second, 2, 1.5);
    }
    p.ellipse(cx, cy, rx, ry, L.main);
    p.ellipse(cx, cy + ry * 0.55, rx * 1.05, ry * 0.3, L.main, false, 1);
    p.glow(cx - rx * 0.2, cy - ry * 0.3, rx * 0.5, L.accent, 2, 0.5);
    eye(p, cx - rx * 0.35, cy + 1, 2.6 * k, true, true);
    eye(p, cx + rx * 0.35, cy + 1, 2.6 * k, true, false);
    if (L.features & kSkullMarks) skull_marks(p, cx, cy - ry * 0.55, rx);
}

void paint_jelly(Painter& p, const Look& L, double cx, double base, double k, int frame) {
    paint_jelly_at(p, L, cx, base, k, frame, squash(frame));
}

void paint_king(Painter& p, const Look& L, double cx, double base, double k, int frame) {
    // The king takes 0.6 of the common squash, so the larger body moves less: at its peak the
    // radii go from 17 and 15 to about 18.1 and 14.
    const double s = squash(frame) * 0.6;
    const double rx = 17 * k * L.size * (1 + s), ry = 15 * k * L.size * (1 - s);
    const double cy = base - ry, top = base - 2 * ry;
    const unsigned f = L.features;
    if (f & kAura) aura(p, cx, cy, rx, ry, frame, L.second);
    if (f & kWings) wings(p, cx, cy, rx, frame);
    slime_body(p, cx, base, rx, ry, L.main);
    // a cape falling from the shoulders
    double xs[4] = {cx - rx * 0.95, cx + rx * 0.95, cx + rx * 1.1, cx - rx * 1.1};
    double ys[4] = {cy - ry * 0.1, cy - ry * 0.1, base - 1, base - 1};
    p.poly(xs, ys, 4, L.second, true);
    // The cape was painted across the whole front. This ellipse in the body's ramp opens it again,
    // so what is left shows at the sides and below. It has to come before the eyes and the
    // moustache.
    p.ellipse(cx, cy + ry * 0.05, rx * 0.62, ry * 0.7, L.main);
    const double ey = cy - ry * 0.3, er = rx * 0.15;
    if (f & kRedEyes) {
        glowing_eye(p, cx - rx * 0.3, ey, er, R::Red);
        glowing_eye(p, cx + rx * 0.3, ey, er, R::Red);
    } else {
        eye(p, cx - rx * 0.3, ey, er, true, true);
        eye(p, cx + rx * 0.3, ey, er, true, false);
    }
    moustache(p, cx, ey + er * 2.4, rx * 1.1, f & kTranslucent ? R::Silver : R::Black);
    // Both head pieces hang from top, so they ride the bounce. The crown tests are separate and
    // not exclusive: a look with two of these bits would wear both, which is why look_of_portrait
    // clears one before it sets the other.
    if (f & kCrown) crown(p, cx, top - 3 * k, rx * 1.1, L.accent, false);
    if (f & kPaperCrown) crown(p, cx, top - 2 * k, rx * 1.0, L.accent, true);
    if (f & kPartyHat) {
        double hx[3] = {cx - rx * 0.4, cx + rx * 0.4, cx + rx * 0.1};
        double hy[3] = {top + 2, top + 2, top - rx * 0.9};
        p.poly(hx, hy, 3, R::Pink);
        p.ellipse(cx + rx * 0.1, top - rx * 0.9, 2, 2, R::Yellow, false, 3);
    }
    if (f & kWisps) wisps(p, cx, cy, rx, ry, frame, L.accent);
}

void paint_potato(Painter& p, const Look& L, double cx, double base, double k, int frame) {
    const double s = squash(frame) * 0.5;
    const double rx = 14 * k * L.size * (1 + s), ry = 17 * k * L.size * (1 - s);
    const double cy = base - ry;
    double xs[8], ys[8];
    for (int i = 0; i < 8; ++i) {
        double a = i * 2 * kPi / 8 + 0.2;
        // The lumps depend on the corner's number and not on the frame, so the outline keeps its
        // shape while it bounces. Each corner lies within 8 percent of the plain ellipse.
        double bump = 1 + 0.08 * std::sin(i * 2.7);
        xs[i] = cx + std::cos(a) * rx * bump;
        ys[i] = cy + std::sin(a) * ry * bump;
    }
    p.poly(xs, ys, 8, L.main);
    for (int i = 0; i < 5; ++i)
        p.px(iround(cx - rx * 0.5 + i * 4), iround(cy + ry * (i % 2 ? 0.3 : 0.55)), R::Brown, 0);
    eye(p, cx - rx * 0.35, cy - ry * 0.3, 2.8 * k, false, true);
    eye(p, cx + rx * 0.35, cy - ry * 0.3, 2.8 * k, false, false);
    moustache(p, cx, cy, rx * 1.1, R::Black);
    p.line(cx - 4, cy + ry * 0.25, cx + 4, cy + ry * 0.25, R::Red, 1, 1);
    sprout(p, cx, cy - ry + 1, L.accent);
    // a little monocle on the right eye makes it "great"
    for (int i = 0; i < 16; ++i) {
        // The circle repeats the right eye's offsets, 0.35 rx and 0.3 ry, so eye and monocle must
        // be moved together. Its radius of 4 k leaves room around the eye, which is about 3.2 k
        // high from its middle.
        double a = i * 2 * kPi / 16;
        p.px(iround(cx + rx * 0.35 + std::cos(a) * 4 * k), iround(cy - ry * 0.3 + std::sin(a) * 4 * k),
             R::Gold, 3);
    }
}

// The body itself keeps still here and the movement is in the six legs: odd and even ones take
// turns standing 2 pixels higher. The legs come first so the body covers their tops. The third
// number of an eye is its radius and scales with k.
void paint_creep(Painter& p, const Look& L, double cx, double base, double k, int frame) {
    const double rx = 16 * k, ry = 11 * k;
    const double cy = base - 6 * k - ry;
    for (int i = 0; i < 6; ++i) {
        double x = cx - rx * 0.9 + i * rx * 0.36;
        double step = ((i + frame) % 2) * 2;
        p.line(x, cy + ry * 0.5, x + (i < 3 ? -2 : 2), base - step, R::Stone, 1, 2);
    }
    p.ellipse(cx, cy, rx, ry, L.main);
    p.ellipse(cx + rx * 0.2, cy - ry * 0.6, rx * 0.55, ry * 0.45, L.second);
    const double eyes[5][3] = {
        {-0.5, -0.1, 2.4}, {0.05, -0.3, 3.2}, {0.5, 0.0, 2.2}, {-0.2, 0.35, 1.7}, {0.3, 0.45, 1.5}};
    for (const auto& e : eyes) {
        double x = cx + e[0] * rx, y = cy + e[1] * ry;
        p.ellipse(x, y, e[2] * k, e[2] * k, R::Bone, false, 3);
        p.ellipse(x, y, e[2] * k * 0.5, e[2] * k * 0.6, L.accent, false, 1);
    }
}

// An upright snake. add_body draws the Big Snake from above with paint_head, so this pose is seen
// in its portrait.
void paint_snake(Painter& p, const Look& L, double cx, double base, double k, int frame) {
    k *= 1.2;
    // The sway runs 0, 2, 0, -2 over the four frames. Each link of the neck takes a share t of it
    // and the head the whole, so the neck bends from a fixed foot and stays joined to the head.
    const double sway = std::sin(frame * kPi / 2) * 2;
    // the neck coiling up into the head
    for (int i = 0; i < 10; ++i) {
        double t = i / 9.0;
        double x = cx + std::sin(t * kPi * 1.5) * 8 * k + sway * t;
        double y = base - 3 - t * 14 * k;
        p.ellipse(x, y, (7 - t * 2) * k, 4.5 * k, i % 2 ? L.main : L.second);
    }
    const double hx = cx + sway, hy = base - 22 * k;
    p.ellipse(hx, hy, 11 * k, 8 * k, L.main);
    p.ellipse(hx, hy + 3 * k, 8 * k, 4 * k, L.second);
    glowing_eye(p, hx - 5 * k, hy - 3 * k, 2 * k, R::Yellow);
    glowing_eye(p, hx + 5 * k, hy - 3 * k, 2 * k, R::Yellow);
    p.line(hx - 4 * k, hy + 5 * k, hx - 3 * k, hy + 9 * k, R::White, 3, 1.2);  // fangs
    p.line(hx + 4 * k, hy + 5 * k, hx + 3 * k, hy + 9 * k, R::White, 3, 1.2);
    if (frame % 2) p.line(hx, hy + 6 * k, hx, hy + 11 * k, L.accent, 2, 1);  // tongue
}

// The dots for the teeth are at 0.85 r, within the jaw that spans 0.6 r to r below the middle, so
// the two heights have to be changed together.
void skull(Painter& p, double cx, double cy, double r, bool red_eyes) {
    p.ellipse(cx, cy, r, r * 0.9, R::Bone);
    p.rect(iround(cx - r * 0.5), iround(cy + r * 0.6), iround(cx + r * 0.5), iround(cy + r * 1.0), R::Bone);
    if (red_eyes) {
        glowing_eye(p, cx - r * 0.4, cy, r * 0.25, R::Red);
        glowing_eye(p, cx + r * 0.4, cy, r * 0.25, R::Red);
    } else {
        p.ellipse(cx - r * 0.4, cy, r * 0.28, r * 0.3, R::Black, false, 0);
        p.ellipse(cx + r * 0.4, cy, r * 0.28, r * 0.3, R::Black, false, 0);
    }
    for (int i = -1; i <= 1; ++i) p.px(iround(cx + i * r * 0.3), iround(cy + r * 0.85), R::Black, 0);
}

// Painted from back to front: cape, legs, ribs, arms, sceptre, skull, crown. The run, charge and
// rise pictures paint over or around this pose with offsets of their own, so moving a limb here
// means checking those painters too.
void paint_skeleton(Painter& p, const Look& L, double cx, double base, double k, int frame) {
    // On odd frames the shoulders, ribs, skull and crown drop by a pixel. The hips, feet, hands
    // and sceptre do not take the bob, so the spine and arms give a little and the King keeps his
    // stand.
    const double bob = (frame % 2) * 1;
    // cape
    double xs[4] = {cx - 9 * k, cx + 9 * k, cx + 14 * k, cx - 14 * k};
    double ys[4] = {base - 30 * k + bob, base - 30 * k + bob, base - 2, base - 2};
    p.poly(xs, ys, 4, L.second);
    // legs and ribs
    p.line(cx - 4 * k, base - 14 * k, cx - 5 * k, base - 1, R::Bone, 2, 2);
    p.line(cx + 4 * k, base - 14 * k, cx + 5 * k, base - 1, R::Bone, 2, 2);
    p.line(cx, base - 30 * k + bob, cx, base - 14 * k, R::Bone, 2, 2);
    // The ribs narrow downward, with half widths of 6, 5, 4 and 3 k, and alternate between two
    // shades so that they stay apart at this size.
    for (int i = 0; i < 4; ++i) {
        double y = base - 28 * k + i * 3.5 * k + bob;
        p.line(cx - (6 - i) * k, y, cx + (6 - i) * k, y, R::Bone, 3 - (i % 2), 1.5);
    }
    p.ellipse(cx, base - 14 * k, 5 * k, 2.5 * k, R::Bone);
    // arms, one holding a sceptre
    p.line(cx - 6 * k, base - 28 * k + bob, cx - 11 * k, base - 17 * k, R::Bone, 2, 1.5);
    p.line(cx + 6 * k, base - 28 * k + bob, cx + 11 * k, base - 19 * k, R::Bone, 2, 1.5);
    p.line(cx + 12 * k, base - 34 * k, cx + 12 * k, base - 8 * k, R::Gold, 2, 1.5);
    p.ellipse(cx + 12 * k, base - 35 * k, 2.5 * k, 2.5 * k, R::Red, false, 2);
    skull(p, cx, base - 36 * k + bob, 7 * k, L.features & kRedEyes);
    if (L.features & kCrown) crown(p, cx, base - 48 * k + bob, 12 * k, L.accent, false);
}

// The body lies along x with the head to the right, and on odd frames the limbs stretch 2 pixels
// further. Arms and skull stay within about 24 k of the middle, which needs the 64 pixel canvas
// that size_of gives this shape. The eyes are lit whatever the feature bits say.
void paint_crawler(Painter& p, const Look& L, double cx, double base, double k, int frame) {
    const double reach = (frame % 2) * 2;
    // the spine lies along the floor, the arms drag the body forward
    for (int i = 0; i < 6; ++i) p.ellipse(cx + 10 * k - i * 4 * k, base - 6 * k, 2.5 * k, 2.2 * k, R::Bone);
    for (int i = 0; i < 3; ++i) {
        double x = cx + 4 * k - i * 5 * k;
        p.line(x, base - 10 * k, x - 1, base - 2 * k, R::Bone, 3 - i % 2, 1.5);
    }
    p.line(cx - 12 * k, base - 6 * k, cx - 20 * k - reach, base - 1, R::Bone, 2, 2);
    p.line(cx + 14 * k, base - 9 * k, cx + 22 * k + reach, base - 2, R::Bone, 2, 2);
    p.line(cx - 10 * k, base - 8 * k, cx - 19 * k, base - 12 * k - reach, R::Bone, 2, 1.5);
    skull(p, cx + 16 * k, base - 14 * k, 8 * k, true);
    if (L.features & kCrown) crown(p, cx + 15 * k, base - 27 * k, 11 * k, L.accent, false);
}

void paint_mimic(Painter& p, const Look& L, double cx, double base, double k, int frame) {
    // Half the lid's lift, from 2 at frame 0 to 5.6 at frame 3, so the chest opens slowly and
    // snaps shut as the loop restarts. Every part of the lid must subtract twice this value, or it
    // would come loose. At frame 3 the lid's top is 33.2 above base, which still fits under the 38
    // available.
    const double open = 2 + (frame % kBodyFrames) * 1.2;
    const double w = 34 * k, h = 22 * k;
    const double x0 = cx - w / 2, x1 = cx + w / 2;
    // the body box, then the lid lifted by the open mouth
    p.rect(iround(x0), iround(base - h * 0.55), iround(x1), iround(base - 1), L.main);
    p.rect(iround(x0), iround(base - h - open * 2), iround(x1), iround(base - h * 0.6 - open * 2), L.main);
    // The dark gap between lid and box is about 3 pixels high at frame 0 and 10 at frame 3. The
    // teeth are 3.5 and 3 long, so the rows interlock when the mouth is nearly shut and stand
    // apart when it is open.
    p.rect(iround(x0 + 1), iround(base - h * 0.6 - open * 2 + 1), iround(x1 - 1), iround(base - h * 0.55 - 1),
           R::Black, false, 0);
    for (double x = x0 + 3; x < x1 - 2; x += 4) {
        double xs[3] = {x - 1.5, x + 1.5, x};
        double yt = base - h * 0.6 - open * 2 + 1;
        double ys[3] = {yt, yt, yt + 3.5};
        p.poly(xs, ys, 3, R::White, false, 3);
        double yb = base - h * 0.55 - 1;
        double ys2[3] = {yb, yb, yb - 3};
        p.poly(xs, ys2, 3, R::White, false, 2);
    }
    p.ellipse(cx + 3, base - h * 0.55 - 1, 6 * k, 2.5 * k, L.second);  // tongue
    for (double y : {base - h - open * 2, base - h * 0.55}) p.line(x0, y + 2, x1, y + 2, L.accent, 2, 1.5);
    p.rect(iround(cx - 2), iround(base - h * 0.55 + 2), iround(cx + 2), iround(base - h * 0.55 + 6),
           L.accent);
    glowing_eye(p, cx - 7 * k, base - h * 0.6 - open * 2 - 6 * k, 2 * k, R::Yellow);
    glowing_eye(p, cx + 7 * k, base - h * 0.6 - open * 2 - 6 * k, 2 * k, R::Yellow);
}

// base is the y of the floor the body stands on and k a scale around that point, which lets a
// sprite use 1 and a portrait something larger. There is no default: a new Shape without a case
// here would leave the picture empty, while size_of would still give it a canvas.
void paint_look(Painter& p, const Look& L, double cx, double base, double k, int frame) {
    switch (L.shape) {
        case Shape::Slime:
            paint_slime(p, L, cx, base, k, frame);
            break;
        case Shape::Gang:
            paint_gang(p, L, cx, base, k, frame);
            break;
        case Shape::Jelly:
            paint_jelly(p, L, cx, base, k, frame);
            break;
        case Shape::King:
            paint_king(p, L, cx, base, k, frame);
            break;
        case Shape::Potato:
            paint_potato(p, L, cx, base, k, frame);
            break;
        case Shape::Creep:
            paint_creep(p, L, cx, base, k, frame);
            break;
        case Shape::Snake:
            paint_snake(p, L, cx, base, k, frame);
            break;
        case Shape::Skeleton:
            paint_skeleton(p, L, cx, base, k, frame);
            break;
        case Shape::Crawler:
            paint_crawler(p, L, cx, base, k, frame);
            break;
        case Shape::Mimic:
            paint_mimic(p, L, cx, base, k, frame);
            break;
    }
}

// ------------------------------------------------------------------ registration

BodySize size_of(const Look& L) {
    // Width, height, x origin and y origin. The origin is halfway across and 6 above the lower
    // edge in each row. The painters use it as the floor point, and body_box assumes it is halfway
    // across, so a new row should keep to that. Slime, Gang, Creep and Mimic share the default.
    switch (L.shape) {
        case Shape::King:
            return {64, 60, 32, 54};
        case Shape::Skeleton:
            return {48, 64, 24, 58};
        case Shape::Crawler:
            return {64, 44, 32, 38};
        case Shape::Jelly:
            return {48, 52, 24, 46};
        case Shape::Potato:
            return {48, 48, 24, 42};
        case Shape::Snake:
            return {56, 52, 28, 46};
        default:
            return {52, 44, 26, 38};
    }
}

// The measurements are stored even when pixels is false, so a caller without graphics still gets
// sizes, origins and boxes. The box edges are pixel numbers with the right and lower ones
// included: a whole 48 by 48 frame is 0, 0, 47, 47. The effects built of light pass false for
// outline.
void add_painted(const char* name, int index, int frames, int w, int h, int xorig, int yorig, int box_l,
                 int box_t, int box_r, int box_b, double speed, bool pixels,
                 std::function<void(Painter&, int frame)> paint, bool outline = true) {
    eng::SpriteInfo info = painted_sprite(index, frames, w, h, speed);
    info.name = name;
    info.xorig = xorig;
    info.yorig = yorig;
    info.bbox_left = box_l;
    info.bbox_top = box_t;
    info.bbox_right = box_r;
    info.bbox_bottom = box_b;
    eng::sprites().add(info);
    if (!pixels) return;
    // Painted the first time a frame is drawn.
    for (int f = 0; f < frames; ++f)
        eng::sprites().set_frame_painter(index, f, [paint, w, h, f, outline](eng::Image& img) {
            // This runs long after add_painted has returned, so the closure owns copies of paint,
            // the size and its own f. A new canvas for each frame means that nothing carries over
            // from one to the next.
            Painter p(w, h);
            paint(p, f);
            p.resolve(img, outline);
        });
}

// The name in the sprite's table row wins. The fallback serves an index without a row, for which
// sprite_row returns null.
std::string sprite_name(int index, const char* fallback) {
    const SpriteEntry* row = sprite_row(index);
    return row ? row->name : fallback;
}

// Fallback names for sprite_name. Sprites without a case here share the name sprBossBody if they
// have no row either.
const char* body_name(int sprite) {
    switch (sprite) {
        case spr::spr_Jefe_Murkmaw:
            return "spr_Jefe_Murkmaw";
        case spr::spr_Jefe_SuperSlime:
            return "spr_Jefe_SuperSlime";
        case spr::spr_Jefe_YellowSlime:
            return "spr_Jefe_YellowSlime";
        case spr::spr_Jefe_BlackSlime:
            return "spr_Jefe_BlackSlime";
        case spr::spr_Jefe_GreenSlime:
            return "spr_Jefe_GreenSlime";
        case spr::spr_Jefe_RedSlime:
            return "spr_Jefe_RedSlime";
        case spr::spr_Jefe_RealBlackSlime:
            return "spr_Jefe_RealBlackSlime";
        case spr::spr_Jefe_OrangeSlime:
            return "spr_Jefe_OrangeSlime";
        case spr::spr_Jefe_WhiteSlime:
            return "spr_Jefe_WhiteSlime";
        case spr::spr_Jefe_AquaSlime:
            return "spr_Jefe_AquaSlime";
        case spr::spr_Jefe_ShadowSlime:
            return "spr_Jefe_ShadowSlime";
        case spr::sprJefeGreenGigadusa:
            return "sprJefeGreenGigadusa";
        case spr::sprJefeGreatPapasa:
            return "sprJefeGreatPapasa";
        case spr::sprJefeGigadusa:
            return "sprJefeGigadusa";
        case spr::sprJefeCreep:
            return "sprJefeCreep";
        case spr::sprJefeMadSlime:
            return "sprJefeMadSlime";
        case spr::spr_Jefe_MurkmawFinal:
            return "spr_Jefe_MurkmawFinal";
        case spr::spr_Jefe_DarkMurkmaw:
            return "spr_Jefe_DarkMurkmaw";
        case spr::spr_Jefe_GhostMurkmaw:
            return "spr_Jefe_GhostMurkmaw";
        case spr::sprJefeBombslime:
            return "sprJefeBombslime";
        case spr::sprJefeGangslime:
            return "sprJefeGangslime";
        case spr::sprJefeRockslime:
            return "sprJefeRockslime";
        case spr::sprJefePlanetslime:
            return "sprJefePlanetslime";
        case spr::sprJefeBoneslime:
            return "sprJefeBoneslime";
        case spr::sprJefeBigsnake:
            return "sprJefeBigsnake";
        case spr::spr_Jefe_SnowSlime:
            return "spr_Jefe_SnowSlime";
        case spr::spr_Jefe_NotMurkmaw:
            return "spr_Jefe_NotMurkmaw";
        case spr::spr_Jefe_CrabSlime:
            return "spr_Jefe_CrabSlime";
        case spr::spr_Jefe_SpiderSlime:
            return "spr_Jefe_SpiderSlime";
        case spr::spr_Jefe_CasterSlime:
            return "spr_Jefe_CasterSlime";
        case spr::sprJefeEaterslimeHead:
            return "sprJefeEaterslimeHead";
        default:
            return "sprBossBody";
    }
}

// The collision box of a body: the lower middle of the picture, where the body stands.
void body_box(const BodySize& s, int& l, int& t, int& r, int& b) {
    // Whole-number arithmetic: the multiplication must come before the division, since 5 / 16
    // alone is 0. For the 52 by 44 canvas with its origin at 38, the width share is 260 / 16 = 16
    // and the height share 396 / 16 = 24, so the box is 10 to 41 across and 14 to 37 down. The
    // lower edge is one above the floor line.
    l = s.w / 2 - s.w * 5 / 16;
    r = s.w / 2 + s.w * 5 / 16 - 1;
    b = s.yorig - 1;
    t = s.yorig - s.h * 9 / 16;
}

// The origin handed to the bank is also the floor point handed to the painter, so a body stands
// exactly on its instance's position.
void add_look_sprite(const char* name, int index, const Look& L, bool pixels) {
    const BodySize s = size_of(L);
    int l, t, r, b;
    body_box(s, l, t, r, b);
    add_painted(name, index, kBodyFrames, s.w, s.h, s.xorig, s.yorig, l, t, r, b, 0.2, pixels,
                [L, s](Painter& p, int f) { paint_look(p, L, s.xorig, s.yorig, 1, f); });
}

// Portrait ids follow a numbering of their own, 0 to 31 and 98 to 104, unrelated to the order of
// object types. Other ids get the plain grey slime through the -1, so a portrait can be registered
// for any number.
Look look_of_portrait(int id) {
    switch (id) {
        case 0:
            return look_of_type(obj::obj_Jefe_SuperSlime);
        case 1:
            return look_of_type(obj::obj_Jefe_BlackSlime);
        case 2:
            return look_of_type(obj::obj_Jefe_PurpleSlime);
        case 3:
            return look_of_type(obj::obj_Jefe_OrangeSlime);
        case 4:
            return look_of_type(obj::obj_Jefe_GreenSlime);
        case 5:
            return look_of_type(obj::obj_Jefe_RedSlime);
        case 6:
            return look_of_type(obj::obj_Jefe_RealBlackSlime);
        case 7:
            return look_of_type(obj::obj_Jefe_YellowSlime);
        case 8:
            return look_of_type(obj::obj_Jefe_WhiteSlime);
        case 9:
            return look_of_type(obj::obj_Jefe_AquaSlime);
        case 10:
            return look_of_type(obj::obj_Jefe_GlowSlime);
        case 11:
            return look_of_type(obj::obj_Jefe_ShadowSlime);
        case 12:
            return look_of_type(obj::objJefeGigadusa);
        case 13:
            return look_of_type(obj::objJefeGreenGigadusa);
        case 14:
            return look_of_type(obj::objJefeMadSlime);
        case 15:
            return look_of_type(obj::objJefeGreatPapasa);
        case 16:
            return look_of_type(obj::objJefeCreep);
        case 17:
            return look_of_type(obj::objJefeLodeslime);
        case 18:
            return look_of_type(obj::objJefeGangslime);
        case 19:
            return look_of_type(obj::objJefeRockslime);
        case 20:
            return look_of_type(obj::obj_Jefe_GhostMurkmaw);
        case 21:
            return look_of_type(obj::objJefeBombslime);
        case 22:
            return look_of_type(obj::objJefePlanetslime);
        case 23:
            return look_of_type(obj::objJefeBulbslime);
        case 24:
            return look_of_type(obj::objJefeBoneslime);
        case 25:
            return look_of_type(obj::objJefeBigsnake);
        case 26:
            return look_of_type(obj::objJefeEaterslime);
        case 27:
            return look_of_type(obj::obj_Jefe_SnowSlime);
        case 28:
            return look_of_type(obj::obj_Jefe_NotMurkmaw);
        case 29:
            return look_of_type(obj::obj_Jefe_CrabSlime);
        case 30:
            return look_of_type(obj::obj_Jefe_SpiderSlime);
        case 31:
            return look_of_type(obj::obj_Jefe_CasterSlime);
        case 98:
            return look_of_type(obj::obj_Jefe_MurkmawFinal);
        case 99:
            return look_of_type(obj::obj_Jefe_Murkmaw);
        case 100: {
            // A changed copy of the Murkmaw look. The crown bit has to go because paint_king would
            // otherwise paint the crown and the party hat on the same head. add_portrait adds the
            // guest for this id.
            Look party = look_of_type(obj::obj_Jefe_Murkmaw);
            party.features = (party.features & ~kCrown) | kPartyHat;
            return party;
        }
        case 101:
            return look_of_type(obj::obj_Jefe_DarkMurkmaw);
        case 102:
            return look_of_type(obj::objJefeSkeletonKing);
        case 103:
            return look_of_type(obj::objJefeSkeletonKingCrawl);
        case 104:
            return look_of_type(obj::objJefeMasterMimic);
        default:
            return look_of_type(-1);
    }
}

constexpr int kPortraitW = 80, kPortraitH = 72;

}  // namespace

// Must name the same two types as the branch in add_body. If the two differ, the size reported
// here no longer matches the sprite that was registered.
BodySize body_size(eng::ObjIndex type) {
    if (type == obj::objJefeBigsnake || type == obj::objJefeEaterslime)
        return {kHeadW, kHeadH, kHeadW / 2, kHeadH / 2};
    return size_of(look_of_type(type));
}

namespace {

// A snake boss's head seen from above, facing right (angle 0), its middle at (cx, cy): the Big Snake's
// narrow scaled head with a flicking tongue, the Eater Slime's round body opening a toothed mouth.
void paint_head(Painter& p, const Look& L, bool eater, int frame) {
    // The canvas middle is also the origin set in add_body, so the head turns about its own
    // centre. Both heads are drawn facing right and nearly symmetric about cy.
    const double cx = kHeadW / 2.0, cy = kHeadH / 2.0;
    if (!eater) {
        if (frame % 2) {  // the forked tongue
            // The tongue is painted before the head, which covers its root: the snout reaches cx +
            // 17 and the tongue starts at cx + 15. Its forks end at x 43.5 of a canvas 44 wide, so
            // it cannot get longer.
            p.line(cx + 15, cy, cx + 20, cy, L.accent, 2, 1);
            p.line(cx + 20, cy, cx + 21.5, cy - 1.5, L.accent, 2, 1);
            p.line(cx + 20, cy, cx + 21.5, cy + 1.5, L.accent, 2, 1);
        }
        p.ellipse(cx - 2, cy, 15, 11, L.main);
        p.ellipse(cx + 9, cy, 8, 7.5, L.main);
        for (int i = 0; i < 3; ++i)  // the darker scales down the back
            p.ellipse(cx - 11 + i * 6, cy, 2.5, 5 - i, L.second, false, 1);
        p.ellipse(cx + 14, cy - 2.5, 0.8, 0.8, R::Black, false, 0);  // nostrils
        p.ellipse(cx + 14, cy + 2.5, 0.8, 0.8, R::Black, false, 0);
        for (double ey : {cy - 7.0, cy + 7.0}) {  // yellow eyes with slit pupils, bulging at the sides
            p.ellipse(cx + 6, ey, 3, 2.6, R::Yellow, false, 3);
            p.line(cx + 6.5, ey - 1.8, cx + 6.5, ey + 1.8, R::Black, 0, 1);
        }
        return;
    }
    // The jaws move apart by 1.5 pixels each on odd frames. The wedge and the teeth add the same
    // amount, which keeps the teeth on the jaws.
    const double open = frame % 2 ? 1.5 : 0;
    p.ellipse(cx - 1, cy, 16, 13.5, L.main);
    p.ellipse(cx - 6, cy - 5, 6, 3.5, L.main, true, 3);  // the shine of the jelly
    // The wedge runs to cx + 17 while the body ends at cx + 15, so the mouth cuts through the
    // front edge and looks open at the side, not like a hole in the middle. Its half height grows
    // from 2 to 8 at rest.
    const double mx[4] = {cx + 5, cx + 17, cx + 17, cx + 5};
    const double my[4] = {cy - 2 - open, cy - 8 - open, cy + 8 + open, cy + 2 + open};
    p.poly(mx, my, 4, R::Dark);
    for (int i = 0; i < 3; ++i) {  // teeth above and below
        // Each tooth is 3.5 further forward and 1.5 further from the middle line than the last,
        // close to the slope of the jaw, which opens by 6 over a length of 12.
        const double tx = cx + 8 + i * 3.5;
        p.line(tx, cy - 3.5 - open - i * 1.5, tx + 1, cy - 1.5 - open - i * 1.5, R::White, 3, 1.2);
        p.line(tx, cy + 3.5 + open + i * 1.5, tx + 1, cy + 1.5 + open + i * 1.5, R::White, 3, 1.2);
    }
    eye(p, cx - 2, cy - 7, 3, true, true);
    eye(p, cx - 2, cy + 7, 3, true, false);
}

}  // namespace

// Registers a boss's body under the index it is given, plus the variants the boss switches to,
// which go under fixed indices of their own. The painters run later, so the call itself is cheap.
void add_body(eng::ObjIndex type, int sprite, bool pixels) {
    const Look L = look_of_type(type);
    // The two snake bosses get a head with a centred origin and a fixed box of 8 to 35 by 6 to 29,
    // and leave before the standing body is added. Their segments come from add_snake_sprites.
    if (type == obj::objJefeBigsnake || type == obj::objJefeEaterslime) {
        const bool eater = type == obj::objJefeEaterslime;
        add_painted(sprite_name(sprite, body_name(sprite)).c_str(), sprite, kBodyFrames, kHeadW, kHeadH,
                    kHeadW / 2, kHeadH / 2, 8, 6, kHeadW - 9, kHeadH - 7, 0, pixels,
                    [L, eater](Painter& p, int f) { paint_head(p, L, eater, f); });
        return;
    }
    add_look_sprite(sprite_name(sprite, body_name(sprite)).c_str(), sprite, L, pixels);
    // The looks the game names beside a body: the dimmed glow slime, the crownless king, the bulb slime's
    // red phase.
    if (type == obj::obj_Jefe_GlowSlime) {
        // The variants change colours and features but not the shape, so size_of gives them the
        // canvas, origin and box of the normal body. The boss can then swap sprites without
        // jumping or changing its collision box.
        Look dim = L;
        dim.features &= ~(kShine | kAura);
        dim.main = R::Green;
        add_look_sprite("spr_Jefe_GlowSlime_Not", spr::spr_Jefe_GlowSlime_Not, dim, pixels);
    }
    if (type == obj::obj_Jefe_Murkmaw) {
        Look crownless = L;
        crownless.features &= ~kCrown;
        add_look_sprite("spr_Jefe_MurkmawNoCrown", spr::spr_Jefe_MurkmawNoCrown, crownless, pixels);
    }
    if (type == obj::objJefeBulbslime) {
        Look red = L;
        red.main = R::Red;
        red.accent = R::Orange;
        add_look_sprite("sprJefeBulbslimeRed", spr::sprJefeBulbslimeRed, red, pixels);
    }
    if (type == obj::objJefeLodeslime) {
        Look attack = L;
        attack.features |= kAngry | kMouth | kShine;
        add_look_sprite("sprJefeLodeslimeAttack", spr::sprJefeLodeslimeAttack, attack, pixels);
    }
}

// The box covers the whole picture, unlike a body's, and the origin is the middle of the frame and
// not the feet.
void add_portrait(int boss_id, int sprite, bool pixels) {
    const Look L = look_of_portrait(boss_id);
    // The look's own canvas is used to find the scale: the smaller of the two ratios wins so that
    // neither side spills over. A slime of 52 by 44 gives 72 / 52 = 1.38 and 66 / 44 = 1.5, so k
    // is 1.38. A king of 64 by 60 gives 1.125 and 1.1, so k is 1.1.
    const BodySize s = size_of(L);
    // The body fills most of the frame, standing on a lit disc in the boss's second colour.
    const double k = std::min((kPortraitW - 8.0) / s.w, (kPortraitH - 6.0) / s.h);
    const std::string name = "sprBossPortrait_" + std::to_string(boss_id);
    add_painted(name.c_str(), sprite, kBodyFrames, kPortraitW, kPortraitH, kPortraitW / 2, kPortraitH / 2, 0,
                0, kPortraitW - 1, kPortraitH - 1, 0.2, pixels, [L, s, k, boss_id](Painter& p, int f) {
                    p.glow(kPortraitW / 2.0, kPortraitH * 0.55, kPortraitW * 0.48, L.accent, 1, 0.7);
                    p.ellipse(kPortraitW / 2.0, kPortraitH - 6.0, kPortraitW * 0.36, 4, R::Black, false, 1);
                    // The same height as the middle of the dark disc painted just before, so the
                    // feet rest on it.
                    const double base = kPortraitH - 6.0;
                    // The bracket shifts a body whose origin is off the middle of its canvas. It
                    // is zero for the sizes that size_of returns now.
                    paint_look(p, L, kPortraitW / 2.0 + (s.xorig - s.w / 2.0) * k, base, k, f);
                    if (boss_id == 100) {
                        // the basement party: the Gigadusa floats beside the ruler
                        Look jelly = look_of_type(obj::objJefeGigadusa);
                        // Painted after the ruler, so it is in front where they overlap. The
                        // shifted frame keeps the two from moving in step.
                        paint_look(p, jelly, kPortraitW * 0.2, base - 2, 0.55, f + 1);
                    }
                });
}

void add_phase_family_sprites(bool pixels) {
    // The Rockslime's thrown rock: a grey stone with a lit face and two cracks.
    add_painted("sprJefeRockslimeRock", spr::sprJefeRockslimeRock, 1, 12, 12, 6, 6, 2, 2, 9, 9, 0, pixels,
                [](Painter& p, int) {
                    p.ellipse(6, 6.5, 4.6, 4, R::Stone);
                    p.ellipse(4.8, 5, 1.6, 1.2, R::Grey, false, 3);
                    p.line(6, 4, 7.5, 7, R::Dark, 1, 1);
                    p.line(3.5, 8, 5, 9, R::Dark, 1, 1);
                });
    // The Planet Slime's moon: a pale, cratered ball turning as it flies.
    add_painted("sprJefePlanetSlimeMoon", spr::sprJefePlanetSlimeMoon, 4, 14, 14, 7, 7, 2, 2, 11, 11, 0.2,
                pixels, [](Painter& p, int f) {
                    p.glow(7, 7, 6.5, R::Teal, 2, 0.35);
                    p.ellipse(7, 7, 5, 5, R::Silver);
                    for (int i = 0; i < 3; ++i) {
                        // A quarter turn per frame brings the craters back to their start after
                        // the four frames, so the spin loops without a jump. The white highlight
                        // below does not turn with them, because the light stays where it is.
                        const double a = f * kPi / 2 + i * 2.1;
                        const double cx = 7 + std::cos(a) * 2.6, cy = 7 + std::sin(a) * 2.2;
                        p.ellipse(cx, cy, 1.2 - i * 0.2, 1, R::Grey, false, 1);
                    }
                    p.px(5, 4, R::White, 3);
                });
    // The Bulb Slime's pointer: a yellow reticle with a lit centre.
    add_painted(
        "sprJefeBulbPointer", spr::sprJefeBulbPointer, 1, 16, 16, 8, 8, 6, 6, 9, 9, 0, pixels,
        [](Painter& p, int) {
            for (int i = 0; i < 28; ++i) {
                const double a = i * 2 * kPi / 28;
                p.px(int(std::lround(8 + std::cos(a) * 5.5)), int(std::lround(8 + std::sin(a) * 5.5)),
                     R::Yellow, 3);
            }
            p.line(8, 0.5, 8, 3.5, R::Yellow, 3, 1);
            p.line(8, 12.5, 8, 15.5, R::Yellow, 3, 1);
            p.line(0.5, 8, 3.5, 8, R::Yellow, 3, 1);
            p.line(12.5, 8, 15.5, 8, R::Yellow, 3, 1);
            p.glow(8, 8, 2, R::Gold, 3, 1);
        },
        false);
    // The Bulb Slime's bolts: a glowing orb with a white core, blue (frame 0) and red (frame 1).
    add_painted(
        "sprJefeBulbslimeLazer", spr::sprJefeBulbslimeLazer, 2, 12, 12, 6, 6, 3, 3, 8, 8, 0, pixels,
        [](Painter& p, int f) {
            // The two frames are two colours and not an animation, which goes with the speed of 0
            // given above.
            const R ramp = f == 0 ? R::Blue : R::Red;
            p.glow(6, 6, 5.5, ramp, 2, 0.8);
            p.ellipse(6, 6, 3, 3, ramp, false, 3);
            p.glow(6, 6, 1.8, R::White, 3, 1);
        },
        false);
    // The Gang's return shot: a small red star with a hot centre.
    add_painted(
        "sprJefeGangslimeShoot", spr::sprJefeGangslimeShoot, 1, 10, 10, 5, 5, 2, 2, 7, 7, 0, pixels,
        [](Painter& p, int) {
            p.glow(5, 5, 4.5, R::Red, 2, 0.9);
            for (int i = 0; i < 4; ++i) {
                // The eighth of a turn puts the four points on the diagonals.
                const double a = i * kPi / 2 + kPi / 4;
                p.line(5, 5, 5 + std::cos(a) * 4, 5 + std::sin(a) * 4, R::Orange, 3, 1);
            }
            p.glow(5, 5, 1.5, R::Yellow, 3, 1);
        },
        false);
    // The Bulb and Spider Slimes' death splash: a yellow splat shot through with sparks.
    add_painted("sprBossSplashBulb", spr::sprBossSplashBulb, 6, 64, 48, 32, 30, 0, 0, 63, 47, 0.6, pixels,
                [](Painter& p, int f) {
                    const double spread = 1 + f * 0.35;
                    p.ellipse(32, 30, 14 * spread, 8 * spread * 0.7, R::Yellow, true);
                    for (int i = 0; i < 9; ++i) {
                        // Droplets start at distances of 12, 16 and 20 and move out with the
                        // spread. The 0.6 on y lays the splash flat on the floor, and subtracting
                        // f lifts the drops by a pixel per frame.
                        const double a = i * 2 * kPi / 9 + 0.5;
                        const double d = (12 + (i % 3) * 4) * spread;
                        // The lower limit keeps a droplet from shrinking to nothing: at frame 5 an
                        // odd one would come out at 3.5 - 2.5 - 1 = 0.
                        const double r = std::max(1.0, 3.5 - f * 0.5 - (i % 2));
                        p.ellipse(32 + std::cos(a) * d, 30 + std::sin(a) * d * 0.6 - f, r, r, R::Gold, true);
                    }
                    for (int i = 0; i < 6; ++i) {
                        const double a = i * 2 * kPi / 6 + f * 0.4;
                        const double d = 6 + f * 4;
                        p.glow(32 + std::cos(a) * d, 26 + std::sin(a) * d * 0.6, 1.5, R::White, 3,
                               1 - f / 6.5);
                    }
                    // From frame 3 on, every second pixel is cleared in a checkerboard, which
                    // thins the splat without partial transparency. Adding f swaps the two halves
                    // of the board each frame, so the pattern flickers and no fixed grid shows.
                    // The bounds repeat the 64 by 48 canvas above.
                    if (f >= 3)
                        for (int y = 0; y < 48; ++y)
                            for (int x = (y + f) % 2; x < 64; x += 2) p.clear(x, y);
                });
}

void add_effects(bool pixels) {
    // The appearance: a ring of light that opens and fades.
    add_painted(
        "sprBossAppear", spr::sprBossAppear, 8, 48, 48, 24, 24, 0, 0, 47, 47, 0.4, pixels,
        [](Painter& p, int f) {
            const double r = 6 + f * 2.6;
            // The divisor is larger than the last frame number, so the ring fades to about 0.22 at
            // frame 7 and does not vanish before the sprite ends.
            const double strength = 1 - f / 9.0;
            for (int i = 0; i < 72; ++i) {
                double a = i * 2 * kPi / 72;
                p.glow(24 + std::cos(a) * r, 24 + std::sin(a) * r * 0.75, 2.5, R::White, 2, strength);
            }
            // The core shrinks through radii of 10, 7 and 4. Without the limit on f, the radius
            // would be negative from frame 4.
            if (f < 3) p.glow(24, 24, 10 - f * 3, R::Gold, 2, 1);
        },
        false);
    // The kill: a large white burst with rays.
    add_painted(
        "sprBossKill", spr::sprBossKill, 8, 64, 64, 32, 32, 0, 0, 63, 63, 0.35, pixels,
        [](Painter& p, int f) {
            const double r = 8 + f * 3.5, strength = 1 - f / 8.5;
            p.glow(32, 32, r, R::White, 2, strength);
            for (int i = 0; i < 8; ++i) {
                double a = i * kPi / 4 + 0.2;
                // The rays start at 0.4 of the burst's radius and end at 1.3 of it, so they show
                // beyond the white glow and travel outward as it grows.
                for (double d = r * 0.4; d < r * 1.3; d += 1)
                    p.glow(32 + std::cos(a) * d, 32 + std::sin(a) * d, 1.5, R::Yellow, 2, strength);
            }
        },
        false);
    // Gore chunks of a boss: lumps with a lighter streak, one shape per frame.
    add_painted("sprBossGore", spr::sprBossGore, 4, 12, 12, 6, 6, 3, 3, 8, 8, 0, pixels,
                [](Painter& p, int f) {
                    // The remainder sets the width and the whole-number half the height, so the
                    // four frames give four different lumps: 3 or 4 wide by 2.5 or 3.3 high. The
                    // speed of 0 leaves them as looks to choose from.
                    const double rx = 3 + (f % 2), ry = 2.5 + (f / 2) * 0.8;
                    p.ellipse(6, 6, rx, ry, R::Red);
                    p.ellipse(5 + f * 0.5, 5, rx * 0.5, ry * 0.4, R::Pink, false, 2);
                    if (f == 3) p.ellipse(8, 7, 1.5, 1.5, R::Bone, false, 3);
                });
    // The death splashes, one per colour: a wide splat that spreads and thins.
    const R ramps[spr::kBossSplashCount + 1] = {R::Grey,   R::Yellow, R::Green, R::Blue, R::Red,
                                                R::Purple, R::Dark,   R::White, R::Teal, R::Orange};
    // Ramps and names are matched by position and must follow the order of the sprite indices. The
    // tables hold one entry more than kBossSplashCount: the last, orange, has an index of its own
    // and does not follow sprBossSplash. Raising the count without adding names would leave null
    // pointers at the end.
    const char* names[spr::kBossSplashCount + 1] = {
        "sprBossSplashGray", "sprBossSplashYellow", "sprBossSplashGreen", "sprBossSplashBlue",
        "sprBossSplashRed",  "sprBossSplashPurple", "sprBossSplashBlack", "sprBossSplashWhite",
        "sprBossSplashAqua", "sprBossSplashOrange"};
    for (int c = 0; c <= spr::kBossSplashCount; ++c) {
        // Each closure gets its own copy of the colour. The tables are locals that are gone by the
        // time a frame is painted.
        const R ramp = ramps[c];
        add_painted(names[c], c < spr::kBossSplashCount ? spr::sprBossSplash + c : spr::sprBossSplashOrange,
                    6, 64, 48, 32, 30, 0, 0, 63, 47, 0.6, pixels, [ramp](Painter& p, int f) {
                        const double spread = 1 + f * 0.35;
                        p.ellipse(32, 30, 14 * spread, 8 * spread * 0.7, ramp, true);
                        for (int i = 0; i < 9; ++i) {
                            double a = i * 2 * kPi / 9 + 0.3;
                            double d = (12 + (i % 3) * 4) * spread;
                            double r = std::max(1.0, 3.5 - f * 0.5 - (i % 2));
                            p.ellipse(32 + std::cos(a) * d, 30 + std::sin(a) * d * 0.6 - f, r, r, ramp, true);
                        }
                        if (f >= 3)
                            for (int y = 0; y < 48; ++y)
                                for (int x = (y + f) % 2; x < 64; x += 2) p.clear(x, y);  // thinning away
                    });
    }
}

void add_family_sprites(bool pixels) {
    // The Gigadusas' charge: six frames of gathering (the bell sinks and widens, a light grows inside it),
    // then two of the stretched dash; the dash leaves on frame 6.
    const std::pair<int, eng::ObjIndex> jellies[] = {
        {spr::sprJefeGigadusaCharge, obj::objJefeGigadusa},
        {spr::sprJefeGreenGigadusaCharge, obj::objJefeGreenGigadusa}};
    for (const auto& [sprite, type] : jellies) {
        const Look L = look_of_type(type);
        const BodySize sz = size_of(L);
        int l, t, r, b;
        // The box is worked out as for the walking jelly, so starting the charge changes neither
        // the canvas nor the collision box.
        body_box(sz, l, t, r, b);
        add_painted(sprite_name(sprite, sprite == spr::sprJefeGigadusaCharge ? "sprJefeGigadusaCharge"
                                                                             : "sprJefeGreenGigadusaCharge")
                        .c_str(),
                    sprite, kGigadusaChargeFrames, sz.w, sz.h, sz.xorig, sz.yorig, l, t, r, b, 0.25, pixels,
                    [L, sz](Painter& p, int f) {
                        const bool dash = f >= 6;
                        // The shape value climbs from 0 to 0.30 over frames 0 to 5, flips to -0.28
                        // at frame 6 and eases to -0.20 at frame 7. The sudden change of sign is
                        // what makes the dash snap. paint_jelly_at turns it into radii.
                        const double s = dash ? -0.28 + (f - 6) * 0.08 : 0.06 * f;
                        paint_jelly_at(p, L, sz.xorig, sz.yorig, 1, f, s);
                        // Close to the middle of the resting bell, which paint_jelly_at puts 14 +
                        // 0.6 * 11 = 20.6 above the floor.
                        const double cy = sz.yorig - 20;
                        if (!dash)
                            p.glow(sz.xorig, cy, 4 + f * 1.6, R::Yellow, 2, 0.35 + f * 0.12);
                        else
                            for (int i = 0; i < 3; ++i)  // speed lines under the bell
                                p.line(sz.xorig - 14 + i * 14, sz.yorig - 3, sz.xorig - 10 + i * 14,
                                       sz.yorig - 1, L.accent, 3, 1);
                    });
    }
    // The Purple Slime's swell: the body grows and glows pink, its bubbles rising to the skin.
    {
        Look L = look_of_type(obj::obj_Jefe_PurpleSlime);
        const BodySize sz = size_of(L);
        int l, t, r, b;
        body_box(sz, l, t, r, b);
        add_painted("sprGiantSlimeCharge", spr::sprGiantSlimeCharge, kGiantSlimeSwellFrames, sz.w, sz.h,
                    sz.xorig, sz.yorig, l, t, r, b, 0.4, pixels, [L, sz](Painter& p, int f) {
                        // The captured look is const inside the lambda, so the changes go on a
                        // copy. The growth multiplies the slime's own 1.1: frame 4 gives 1.1 *
                        // 1.18, about 1.3. Using f % 2 limits the squash to 0 and 0.06, a quick
                        // tremble and not the full bounce.
                        Look big = L;
                        big.size = L.size * (1 + f * 0.045);
                        big.features |= kAngry;
                        paint_slime(p, big, sz.xorig, sz.yorig, 1, f % 2);
                        p.glow(sz.xorig, sz.yorig - 14, 6 + f * 2, R::Pink, 2, 0.2 + f * 0.08);
                    });
        // The burst: the body flattens as the balls fly off it, then gathers again.
        add_painted("sprGiantSlimeShoot", spr::sprGiantSlimeShoot, kGiantSlimeBurstFrames, sz.w, sz.h,
                    sz.xorig, sz.yorig, l, t, r, b, 0.4, pixels, [L, sz](Painter& p, int f) {
                        Look flat = L;
                        flat.features |= kMouth;
                        // The flattening starts at 0.42 and eases by 0.08 a frame; the limit stops
                        // it at 0 from frame 6 on. At frame 0 the body is about 23.4 by 7.7,
                        // against 16.5 by 13.2 at rest. It is set here by hand because paint_slime
                        // takes its squash from the frame.
                        const double s = std::max(0.0, 0.42 - f * 0.08);
                        const double rx = 15 * flat.size * (1 + s), ry = 12 * flat.size * (1 - s);
                        slime_body(p, sz.xorig, sz.yorig, rx, ry, flat.main);
                        slime_face(p, flat, sz.xorig, sz.yorig - ry * 1.1, rx);
                        for (int i = 0; i < 10; ++i) {
                            const double a = i * 2 * kPi / 10 + f * 0.15;
                            // The balls start within the body and gain 3.5 pixels a frame while
                            // the body draws in, so they seem to be thrown off it.
                            const double d = rx * 0.7 + f * 3.5;
                            const double bx = sz.xorig + std::cos(a) * d,
                                         by = sz.yorig - ry + std::sin(a) * d * 0.6;
                            // A ball too near the edge is left out and not painted cut in half,
                            // since the canvas is no larger than the body's.
                            if (bx > 2 && bx < sz.w - 3 && by > 2 && by < sz.h - 3)
                                p.ellipse(bx, by, 2.2 - f * 0.2, 2.2 - f * 0.2, R::Purple);
                        }
                    });
    }
    // A gore eye of the Purple Slime: white, a purple iris, red veins.
    add_painted("sprGiantSlimeEye", spr::sprGiantSlimeEye, 2, 12, 12, 6, 6, 3, 3, 8, 8, 0, pixels,
                [](Painter& p, int f) {
                    p.ellipse(6, 6, 4, 3.6, R::White);
                    p.line(2.5, 5 + f, 4.5, 6, R::Red, 2, 1);
                    p.line(9.5, 7 - f, 7.5, 6, R::Red, 2, 1);
                    p.ellipse(6 + f, 6, 1.8, 1.8, R::Purple, false, 2);
                    p.px(6 + f, 6, R::Black, 0);
                });
    // The slime balls, four looks of a purple drop with a shine.
    add_painted("sprGiantSlimeBall", spr::sprGiantSlimeBall, kSlimeBallLooks, 12, 12, 6, 6, 3, 3, 8, 8, 0,
                pixels, [](Painter& p, int f) {
                    // Built like the gore lumps: remainder and half of f vary width and height
                    // separately, and the last look has a second small drop on it.
                    const double rx = 3.6 + (f % 2) * 0.5, ry = 3.4 - (f / 2) * 0.4;
                    p.ellipse(6, 6.5, rx, ry, R::Purple);
                    if (f == 3) p.ellipse(8.5, 4.5, 1.4, 1.4, R::Purple);
                    p.px(4 + f % 2, 4, R::White, 3);
                    p.px(5, 4, R::Pink, 3);
                });
    // The fire-wall warning: an orange star that flares and fades.
    add_painted(
        "sprFireWallWarning", spr::sprFireWallWarning, 6, 16, 16, 8, 8, 0, 0, 15, 15, 0.5, pixels,
        [](Painter& p, int f) {
            // The flare goes through 0.6 and 0.8 to its full 1 at frame 2, then falls to 0.34 at
            // frame 5. Both halves of the formula are set to give this step without a gap.
            const double strength = f < 2 ? 0.6 + f * 0.2 : 1 - (f - 2) * 0.22;
            p.glow(8, 8, 3 + f, R::Orange, 2, strength);
            for (int i = 0; i < 4; ++i) {
                const double a = i * kPi / 2 + f * 0.3;
                for (double d = 1; d < 3 + f; d += 1)
                    p.glow(8 + std::cos(a) * d, 8 + std::sin(a) * d, 1.2, R::Yellow, 2, strength);
            }
        },
        false);
    // The cast flash: a violet ring opening with golden sparks.
    add_painted(
        "sprBossCastFlash", spr::sprBossCastFlash, 6, 24, 24, 12, 12, 0, 0, 23, 23, 1, pixels,
        [](Painter& p, int f) {
            // The ring grows from 3 to 11 in a canvas that has 12 either side, so it ends just
            // inside. The sparks stay at 0.6 of its radius and turn the whole time.
            const double r = 3 + f * 1.6, strength = 1 - f / 6.5;
            for (int i = 0; i < 24; ++i) {
                const double a = i * 2 * kPi / 24;
                p.glow(12 + std::cos(a) * r, 12 + std::sin(a) * r, 1.5, R::Purple, 2, strength);
            }
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * kPi / 5 + f * 0.4;
                p.glow(12 + std::cos(a) * r * 0.6, 12 + std::sin(a) * r * 0.6, 1.2, R::Gold, 2, strength);
            }
        },
        false);
}

void add_snake_sprites(bool pixels) {
    const struct {
        int sprite;
        const char* name;
        eng::ObjIndex type;
    } parts[] = {{spr::sprJefeBigsnakeBody, "sprJefeBigsnakeBody", obj::objJefeBigsnake},
                 {spr::sprJefeEaterslimeBody, "sprJefeEaterslimeBody", obj::objJefeEaterslime}};
    for (const auto& part : parts) {
        const Look L = look_of_type(part.type);
        const bool eater = part.type == obj::objJefeEaterslime;
        // The segment's middle is also its origin, so a link can turn to follow the one before it
        // without shifting.
        const double c = kPartSize / 2.0;
        add_painted(sprite_name(part.sprite, part.name).c_str(), part.sprite, 2, kPartSize, kPartSize,
                    kPartSize / 2, kPartSize / 2, 4, 4, kPartSize - 5, kPartSize - 5, 0, pixels,
                    [L, eater, c](Painter& p, int f) {
                        // The frame selects the part and not a moment in time: 0 is a link and 1
                        // the tail, and the speed of 0 keeps the bank from cycling them.
                        if (f == 0) {
                            // a round link of the body, its back marked
                            p.ellipse(c, c, 10, eater ? 9.5 : 8.5, L.main);
                            if (eater) {
                                p.ellipse(c - 3, c - 3.5, 3.5, 2, L.main, true, 3);
                                p.ellipse(c + 2, c + 2, 1.6, 1.6, L.second, false, 1);  // a bubble inside
                            } else {
                                p.ellipse(c, c, 3, 6, L.second, false, 1);
                            }
                            return;
                        }
                        // the tail, tapering away from the leader (to the left at angle 0)
                        const double xs[5] = {c + 8, c + 2, c - 10, c + 2, c + 8};
                        // The wide end is at c + 8, toward the leader, and the point at c - 10.
                        // The ellipse that follows rounds off the wide end where it meets the next
                        // link.
                        const double ys[5] = {c - 7, c - 5, c, c + 5, c + 7};
                        p.poly(xs, ys, 5, L.main);
                        p.ellipse(c + 5, c, 4.5, 6.5, L.main);
                        p.line(c + 4, c, c - 5, c, eater ? L.accent : L.second, 1, 1.5);
                    });
    }
    // The puff of a segment that goes: a brown cloud that swells and thins away.
    add_painted(
        "sprSnakePartPuff", spr::sprSnakePartPuff, kSnakePuffFrames, 24, 24, 12, 12, 0, 0, 23, 23, 0.5,
        pixels,
        [](Painter& p, int f) {
            // Frame 5 gives about 0.09, the last positive strength, so kSnakePuffFrames should not
            // go above 6 without a larger divisor.
            const double r = 4 + f * 1.8, strength = 1 - f / 5.5;
            for (int i = 0; i < 6; ++i) {
                const double a = i * 2 * kPi / 6 + f * 0.35;
                p.glow(12 + std::cos(a) * r * 0.6, 12 + std::sin(a) * r * 0.6, r * 0.55, R::Brown, 2,
                       strength);
            }
            p.glow(12, 12, r * 0.5, R::Bone, 2, strength * 0.8);
        },
        false);
}

}  // namespace game::boss_art

namespace game::boss_art {

namespace {

// The Skeleton King walking: the idle body with its legs striding, leaning toward its way; seen from the
// back (its cape over the skull) when it walks up.
void paint_skeleton_run(Painter& p, const Look& L, double cx, double base, int frame, int dir) {
    // The four frames give -3, 3, -1.5 and 1.5: a long step each way, then a short one. One shin
    // adds the stride and the other subtracts it, so the feet cross.
    const double stride = (frame % 2 ? 3 : -3) * (frame % 4 < 2 ? 1 : 0.5);
    // dir follows the order of the sprite table in add_skeleton_king_sprites: 0 right, 1 up, 2
    // left, 3 down. Only sideways runs lean, and the body moves by half of this, one pixel, while
    // the striding shins stay around cx.
    const double lean = dir == 0 ? 2 : dir == 2 ? -2 : 0;
    paint_skeleton(p, L, cx + lean * 0.5, base, 1, frame);
    // striding shins over the standing ones
    p.line(cx - 4, base - 12, cx - 5 + stride, base - 1, R::Bone, 3, 2);
    p.line(cx + 4, base - 12, cx + 5 - stride, base - 1, R::Bone, 3, 2);
    // The front view is already painted, so the cape is laid over its ribs and face, then the back
    // of a skull without eyes. The cape also covers the lower part of the crown, which is why the
    // crown is painted a second time.
    if (dir == 1) {
        double xs[4] = {cx - 10, cx + 10, cx + 13, cx - 13};
        double ys[4] = {base - 44, base - 44, base - 14, base - 14};
        p.poly(xs, ys, 4, L.second);
        p.ellipse(cx, base - 36, 7, 6.3, R::Bone);
        crown(p, cx, base - 48, 12, L.accent, false);
    }
    // dust kicked up behind it
    const double back = dir == 0 ? -14 : dir == 2 ? 14 : 0;
    // Dust shows on even frames, 14 pixels behind a sideways run and right under the King when he
    // moves up or down.
    if (frame % 2 == 0) p.glow(cx + back, base - 2, 2.5, R::Grey, 2, 0.6);
}

// The charge: the King raises its sceptre; a purple light gathers around it, brightest at the last frame,
// when the attack comes.
void paint_skeleton_charge(Painter& p, const Look& L, double cx, double base, int frame, int frames) {
    // Runs from 0 at the first frame to exactly 1 at the last. frames must be at least 2, or the
    // division is by zero.
    const double t = double(frame) / (frames - 1);
    p.glow(cx, base - 28, 10 + t * 12, R::Purple, 2, 0.25 + t * 0.5);
    paint_skeleton(p, L, cx, base - t * 2, 1, frame);
    // paint_skeleton has painted the sceptre at its resting height. This longer shaft goes over
    // it, its tip rising from 40 to 50 above the floor, so it looks as if it were being raised.
    const double tip_y = base - 40 - t * 10;
    p.line(cx + 12, base - 30, cx + 12, tip_y, R::Gold, 2, 1.5);
    p.glow(cx + 12, tip_y - 2, 2 + t * 5, R::Pink, 3, 0.6 + t * 0.4);
    for (int i = 0; i < 5; ++i) {
        // The sparks turn by 3 radians over the charge while their distance shrinks from 18 to 10
        // across and from 12 to 6 down, so they spiral in toward the King.
        const double a = i * 2 * kPi / 5 + t * 3;
        p.glow(cx + std::cos(a) * (18 - t * 8), base - 28 + std::sin(a) * (12 - t * 6), 1.5, R::Purple, 3,
               0.9);
    }
}

// The rise: the King falls apart into a heap of bones (the first third), the heap shudders, and the
// crawler drags itself up out of it with its eyes lit.
void paint_skeleton_rise(Painter& p, const Look& king, const Look& crawler, double cx, double base, int frame,
                         int frames) {
    // The whole-number third splits the sprite: frames below it show the King falling, the rest
    // the heap and the crawler. With 12 frames the fall is 0 to 3.
    const int fall = frames / 3;
    if (frame < fall) {
        // The King shrinks toward 0.55 of his size around the floor point, so he sinks and does
        // not float. The fixed frame 0 keeps him from bobbing meanwhile.
        const double t = double(frame) / fall;
        paint_skeleton(p, king, cx, base, 1 - t * 0.45, 0);
    }
    // the heap
    const double heap = frame < fall ? double(frame) / fall : 1;
    for (int i = 0; i < 9; ++i) {
        // While the King falls the bones only spread out from the middle. Afterwards a small
        // offset that repeats every three frames shakes them.
        const double a = i * 0.7 + (frame >= fall ? (frame % 3) * 0.08 : 0);
        const double bx = cx + std::cos(a * 2.3) * 14 * heap,
                     by = base - 3 - std::abs(std::sin(a)) * 4 * heap;
        p.line(bx - 3, by, bx + 3, by - 1, R::Bone, 3 - i % 2, 1.5);
    }
    if (frame >= fall) {
        // Starts again at 0 on the first heap frame and reaches 1 on the last frame of the sprite.
        const double t = double(frame - fall) / (frames - 1 - fall);
        // glowing eyes in the heap first, then the crawler rises
        p.glow(cx + 4, base - 8, 3 + t * 4, R::Red, 2, 0.4 + t * 0.4);
        // The crawler appears a quarter of the way in at half size and grows to 0.5 + 0.75 * (0.5
        // / 0.75) = 1 on the last frame. That is the scale of its own body sprite, so the change
        // to it shows no jump in size.
        if (t > 0.25) paint_crawler(p, crawler, cx, base, 0.5 + (t - 0.25) * (0.5 / 0.75), frame);
    }
}

}  // namespace

void add_skeleton_king_sprites(bool pixels) {
    const Look king = look_of_type(obj::objJefeSkeletonKing);
    const Look crawler = look_of_type(obj::objJefeSkeletonKingCrawl);
    const BodySize s = size_of(king);
    int l, t, r, b;
    body_box(s, l, t, r, b);
    // The position in this table is the dir that paint_skeleton_run receives, so the order cannot
    // change without changing the tests there. The names below must keep the same order.
    const int runs[4] = {spr::sprBossSkeletonKingRunRight, spr::sprBossSkeletonKingRunUp,
                         spr::sprBossSkeletonKingRunLeft, spr::sprBossSkeletonKingRunDown};
    const char* run_names[4] = {"sprBossSkeletonKingRunRight", "sprBossSkeletonKingRunUp",
                                "sprBossSkeletonKingRunLeft", "sprBossSkeletonKingRunDown"};
    for (int d = 0; d < 4; ++d)
        add_painted(run_names[d], runs[d], kSkeletonKingRunFrames, s.w, s.h, s.xorig, s.yorig, l, t, r, b,
                    0.2, pixels,
                    [king, s, d](Painter& p, int f) { paint_skeleton_run(p, king, s.xorig, s.yorig, f, d); });
    add_painted("sprBossSkeletonKingCharge", spr::sprBossSkeletonKingCharge, kSkeletonKingChargeFrames, s.w,
                s.h, s.xorig, s.yorig, l, t, r, b, 0.2, pixels, [king, s](Painter& p, int f) {
                    paint_skeleton_charge(p, king, s.xorig, s.yorig, f, kSkeletonKingChargeFrames);
                });
    // The rise on the crawler's wider canvas, tall enough for the King's first frames.
    const BodySize c = size_of(crawler);
    // Width and x origin come from the crawler, height and y origin from the King, which gives 64
    // by 64 with the origin at 32, 58. Both bodies fit, and both stand on the same floor point as
    // in their own sprites.
    const int rise_w = c.w, rise_h = s.h, rise_x = c.xorig, rise_y = s.yorig;
    int cl, ct, cr, cb;
    // The box is worked out for the mixed canvas and not taken from either body: it spans 12 to 51
    // across and 22 to 57 down.
    body_box({rise_w, rise_h, rise_x, rise_y}, cl, ct, cr, cb);
    add_painted("sprBossSkeletonKingDeath", spr::sprBossSkeletonKingDeath, kSkeletonKingRiseFrames, rise_w,
                rise_h, rise_x, rise_y, cl, ct, cr, cb, 0.2, pixels,
                [king, crawler, rise_x, rise_y](Painter& p, int f) {
                    paint_skeleton_rise(p, king, crawler, rise_x, rise_y, f, kSkeletonKingRiseFrames);
                });
    // The summoning sigil: a purple circle of runes opening on the floor, and its flare.
    add_painted(
        "sprBossSkeletonSummon", spr::sprBossSkeletonSummon, 6, 48, 32, 24, 16, 0, 0, 47, 31, 0.35, pixels,
        [](Painter& p, int f) {
            // The circle opens from 8 to 21 and is half as high as wide, so it lies on the floor.
            // It still has a strength of about 0.29 at frame 5, and the runes inside turn by 0.3 a
            // frame.
            const double rx = 8 + f * 2.6, strength = 1 - f / 7.0;
            for (int i = 0; i < 48; ++i) {
                const double a = i * 2 * kPi / 48;
                p.glow(24 + std::cos(a) * rx, 16 + std::sin(a) * rx * 0.5, 1.5, R::Purple, 2, strength);
            }
            for (int i = 0; i < 6; ++i) {
                const double a = i * kPi / 3 + f * 0.3;
                p.glow(24 + std::cos(a) * rx * 0.6, 16 + std::sin(a) * rx * 0.3, 1.5, R::Pink, 3, strength);
            }
        },
        false);
    add_painted(
        "sprBossSkeletonSummonFlare", spr::sprBossSkeletonSummonFlare, 6, 32, 40, 16, 32, 0, 0, 31, 39, 0.4,
        pixels,
        [](Painter& p, int f) {
            // The column grows from 8 to 28 pixels upward from y 32, which is the sprite's origin,
            // so the flare stands on its position. It narrows from a radius of 3 at the floor
            // toward 1 at the top, under a white tip that shrinks as it rises.
            const double h = 8 + f * 4, strength = 1 - f / 6.5;
            for (double y = 0; y < h; y += 1) p.glow(16, 32 - y, 3 - y / h * 2, R::Bone, 2, strength);
            p.glow(16, 32 - h, 4 - f * 0.5, R::White, 3, strength);
        },
        false);
}

}  // namespace game::boss_art
