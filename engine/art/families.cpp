// The shape families of the painter. Every family works in the sprite's own size, keeps a pixel of air
// at the border for the outline, and animates over the frames it is given.
#include <algorithm>
#include <cmath>

#include "engine/art/painter.hpp"
#include "engine/random/random.hpp"

namespace eng::art {

namespace {

constexpr double kPi = 3.14159265358979323846;
using R = Ramp;

// What one frame's painting needs, handed to the family functions. It is filled by position here
// and in the places that build a second one, so new fields must keep the order. The two clocks
// differ at the end: with 4 frames t runs 0, 0.25, 0.5, 0.75 and never reaches 1, so a loop does
// not show its first pose twice, while prog runs 0, 0.33, 0.67, 1 and does reach its final state.
struct Ctx {
    Painter& p;
    const Recipe& r;
    int w, h;
    int frame, frames;
    double t;     // looping phase 0..1
    double prog;  // one-shot progress 0..1
    Random& rnd;
};

// Rounds halves upwards on both sides of zero: -0.5 gives 0, where std::round would give -1.
// Shapes near the left or top edge therefore keep the same pixel spacing as elsewhere.
int iround(double v) {
    return int(std::floor(v + 0.5));
}

// Draws white squares with a pupil over whatever is already there, so the head must be painted
// first. From the front the eyes sit gap / 2 to each side of cx; in profile the far eye is skipped
// and the near one moves out to a full gap. A 3-pixel eye also shifts its pupil one pixel towards
// the facing side, a 2-pixel eye has no room for that, and at size 1 the pupil covers the white.
void eyes(Painter& p, double cx, double cy, double gap, int size, int facing, R pupil = R::Black) {
    if (facing == 2) return;  // seen from behind
    double shift = facing == 1 ? gap * 0.5 : facing == 3 ? -gap * 0.5 : 0;
    for (int s = -1; s <= 1; s += 2) {
        if ((facing == 1 && s < 0) || (facing == 3 && s > 0)) continue;
        int ex = iround(cx + s * gap / 2 + shift), ey = iround(cy);
        for (int yy = 0; yy < size; ++yy)
            for (int xx = 0; xx < size; ++xx) p.px(ex + xx - size / 2, ey + yy - size / 2, R::White, 3);
        int pxo = facing == 1 ? 1 : facing == 3 ? -1 : 0;
        if (size >= 2) {
            p.px(ex + (size > 2 ? pxo : 0) - (size > 2 ? 0 : 0), ey, pupil, 0);
            if (size >= 3) p.px(ex + pxo, ey - 1 + 1, pupil, 0);
        } else {
            p.px(ex, ey, pupil, 0);
        }
    }
}

// ---------------------------------------------------------------- creatures
void blob(Ctx& c) {
    // Width and height change in opposite directions, by up to 12 percent, and the centre is
    // derived from the bottom. The drop therefore squashes and stretches on a fixed base instead
    // of shrinking around its middle. Over 4 frames sq runs 0, 0.12, 0, -0.12.
    Painter& p = c.p;
    double sq = 0.12 * std::sin(2 * kPi * c.t);
    double bottom = c.h - 1.5;
    double rx = (c.w - 2) / 2.0 * (1 + sq), ry = (c.h - 2) * 0.42 * (1 - sq);
    double cx = c.w / 2.0, cy = bottom - ry;
    // a drop shape: ellipse plus a flatter base
    p.ellipse(cx, cy, rx, ry, c.r.main);
    p.ellipse(cx, bottom - ry * 0.45, rx * 1.02, ry * 0.5, c.r.main);
    // The horns, the crown and the spikes are placed from the squashed radii, so they ride up and
    // down with the body without an animation of their own.
    if (c.r.variant == 1) {  // horns
        double hx = rx * 0.55;
        for (int s = -1; s <= 1; s += 2) {
            double xs[3] = {cx + s * hx - 1.5, cx + s * hx + 1.5, cx + s * (hx + 1.5)};
            double ys[3] = {cy - ry * 0.7, cy - ry * 0.8, cy - ry - 3};
            p.poly(xs, ys, 3, R::Bone);
        }
    } else if (c.r.variant == 2) {  // crown
        // The band is at least 3 pixels to each side of the centre, so the three points above it
        // stay apart on small sprites.
        double top = cy - ry - 1, cw = std::max(3.0, rx * 0.8);
        p.rect(iround(cx - cw), iround(top - 1), iround(cx + cw), iround(top + 1), R::Gold);
        for (int k = -1; k <= 1; ++k) p.px(iround(cx + k * cw * 0.9), iround(top - 2), R::Gold, 3);
        p.px(iround(cx), iround(top), c.r.accent, 2);
    } else if (c.r.variant == 3) {  // spikes along the back
        for (int k = 0; k < 5; ++k) {
            // Spreads five spikes over the upper arc, from 27 to 153 degrees, each two pixels long
            // and pointing straight out from the centre. The minus on the cosine makes the row
            // start at the left.
            double a = kPi * (0.15 + 0.7 * k / 4.0);
            double ex = cx - std::cos(a) * rx, ey = cy - std::sin(a) * ry;
            p.line(ex, ey, ex - std::cos(a) * 2, ey - std::sin(a) * 2, c.r.accent, 2);
        }
    }
    // specular highlight
    p.ellipse(cx - rx * 0.4, cy - ry * 0.45, std::max(0.8, rx * 0.18), std::max(0.8, ry * 0.16), c.r.main,
              false, 3);
    // Sprites 20 pixels wide and up get 3-pixel eyes, the size from which the pupil can look
    // sideways.
    int es = c.w >= 20 ? 3 : 2;
    eyes(p, cx, cy - ry * 0.05, std::max(3.0, rx * 0.75), es, c.r.facing);
    if (c.r.facing == 0 && c.h >= 14) {  // mouth
        int my = iround(cy + ry * 0.38);
        p.ink(iround(cx) - 1, my);
        // The middle pixel sits one row below its neighbours, which bends the mouth into a smile.
        // The spiked variant keeps all three on one row and gets a straight mouth.
        p.ink(iround(cx), my + (c.r.variant == 3 ? 0 : 1) - 1 + 1);
        p.ink(iround(cx) + 1, my);
    }
}

// A humanoid body; bony draws a skeleton with the same proportions.
void humanoid(Ctx& c, bool bony) {
    // Paints from back to front: legs, body, arms, held things, then the head with its headgear,
    // each covering what it overlaps. The measures come from the sprite's size and hang on each
    // other. In a 16 x 16 sprite the head radius is 3.2 and its centre lies at 4.48, the body runs
    // from 7.2 to 10.08 and the legs end at 14.5. Changing the head size therefore moves the
    // shoulders too.
    Painter& p = c.p;
    const int f = c.r.facing;
    const double W = c.w, H = c.h;
    // The absolute sine lifts the figure twice per cycle, once for each step, and rounding keeps
    // the lift to whole steps. With 4 frames of a 16-pixel sprite it runs 0, 1, 0, 1. The head
    // rises by half of it and takes the shoulders along, while hips and feet stay down.
    double bob = (c.frames > 1) ? std::round(std::fabs(std::sin(2 * kPi * c.t)) * std::max(1.0, H / 24)) : 0;
    double cx = W / 2;
    double head_r = std::max(2.5, std::min(W, H) * 0.2);
    double head_cy = 1 + head_r + (H - 2) * 0.02 - bob * 0.5;
    double body_top = head_cy + head_r * 0.85, body_bot = H - 2 - (H - 2) * 0.28;
    double body_hw = std::max(2.0, W * (bony ? 0.18 : 0.24));
    double leg_top = body_bot, leg_bot = H - 1.5;
    // Signed stride shared by legs and arms. A 16-pixel sprite with 4 frames gets about 0, 1.92,
    // 0, -1.92; a single frame stands still.
    double swing = (c.frames > 1) ? std::sin(2 * kPi * c.t) * std::max(1.0, W * 0.12) : 0;
    Ramp skin = bony ? R::Bone : R::Skin;
    Ramp cloth = bony ? R::Bone : c.r.main;
    Ramp legs = bony ? R::Bone : c.r.second;
    const int v = c.r.variant;
    // legs
    double lx0 = cx - body_hw * 0.5, lx1 = cx + body_hw * 0.5;
    double lt = bony ? 1 : std::max(1.5, W * 0.12);
    if (f == 1 || f == 3) {
        // In profile both legs start at one hip and spread by the stride in opposite directions.
        // The two levels tell them apart where they cross.
        p.line(cx, leg_top, cx + swing, leg_bot, legs, 1, lt + (bony ? 0 : 0.5));
        p.line(cx, leg_top, cx - swing, leg_bot, legs, 2, lt + (bony ? 0 : 0.5));
    } else {
        // Seen from the front or the back a stride has no sideways motion, so it is shown by
        // shortening one leg. The max with zero lets only the leg whose turn it is lift, while the
        // other stays on the ground.
        p.line(lx0, leg_top, lx0, leg_bot - std::max(0.0, swing * 0.5), legs, 1, lt + 0.5);
        p.line(lx1, leg_top, lx1, leg_bot - std::max(0.0, -swing * 0.5), legs, 2, lt + 0.5);
    }
    // feet
    p.px(iround((f == 1 || f == 3) ? cx + swing : lx0), iround(leg_bot - 0.5), bony ? R::Bone : R::Dark, 2);
    // body
    if (bony) {
        p.line(cx, body_top, cx, body_bot, R::Bone, 2, 1);
        // Ribs lie two pixels apart, and the break stops them before they run into the pelvis. In
        // a 16 x 16 sprite the body is under 3 pixels tall: the minimum asks for two ribs, the
        // first lands at 8.2, and the second, at 10.2, falls past the limit of 9.08.
        int ribs = std::max(2, int((body_bot - body_top) / 2));
        for (int k = 0; k < ribs; ++k) {
            double y = body_top + 1 + k * 2;
            if (y > body_bot - 1) break;
            p.line(cx - body_hw, y, cx + body_hw, y, R::Bone, k == 0 ? 3 : 2, 1);
        }
        p.ellipse(cx, body_bot, body_hw * 0.9, 1.2, R::Bone, false, 1);
    } else {
        // The robe flares to 1.35 times the shoulder width and hangs two pixels over the legs. It
        // also goes without the belt.
        double robe = (v == 1) ? 1.35 : 1.0;  // mages wear robes
        double xs[4] = {cx - body_hw, cx + body_hw, cx + body_hw * robe, cx - body_hw * robe};
        double ys[4] = {body_top, body_top, body_bot + (v == 1 ? 2 : 0), body_bot + (v == 1 ? 2 : 0)};
        p.poly(xs, ys, 4, cloth);
        // belt
        if (v != 1)
            p.line(cx - body_hw, (body_top + body_bot) / 2 + 1, cx + body_hw, (body_top + body_bot) / 2 + 1,
                   c.r.second, 0, 1);
        if (v == 2) p.line(cx, body_top + 1, cx, body_bot - 1, c.r.accent, 2, 1);  // knight's tabard stripe
    }
    // arms
    double arm_y0 = body_top + 1, arm_y1 = body_top + (body_bot - body_top) * 0.85;
    double at = bony ? 1 : std::max(1.5, W * 0.1);
    // Arms move against the stride: in profile the visible arm goes to -0.8 of the swing while the
    // first leg goes to +1. From the front the same opposition shows as one hand sinking while the
    // other rises.
    if (f == 1 || f == 3) {
        p.line(cx, arm_y0, cx - swing * 0.8, arm_y1, bony ? R::Bone : cloth, 2, at);
        p.px(iround(cx - swing * 0.8), iround(arm_y1), skin, 2);
    } else {
        p.line(cx - body_hw, arm_y0, cx - body_hw - 1, arm_y1 + swing * 0.3, bony ? R::Bone : cloth, 1, at);
        p.line(cx + body_hw, arm_y0, cx + body_hw + 1, arm_y1 - swing * 0.3, bony ? R::Bone : cloth, 2, at);
        p.px(iround(cx - body_hw - 1), iround(arm_y1 + swing * 0.3), skin, 2);
        p.px(iround(cx + body_hw + 1), iround(arm_y1 - swing * 0.3), skin, 2);
    }
    // held things
    if ((bony && v == 1) || (!bony && v == 2)) {  // sword
        // The sword is on the right except when facing left, and the staff further down is on the
        // left except when facing right. In profile either one is therefore held out in front of
        // the figure.
        double sx = f == 3 ? cx - body_hw - 2 : cx + body_hw + 2;
        p.line(sx, arm_y1 - H * 0.35, sx, arm_y1, R::Silver, 3, 1);
        p.px(iround(sx - 1), iround(arm_y1 - 1), R::Brown, 1);
        p.px(iround(sx + 1), iround(arm_y1 - 1), R::Brown, 1);
    }
    if (v == 1 || (bony && v == 2)) {  // staff with a glowing tip
        // The shaft reaches from above the shoulder to the ground, and both the tip pixel and its
        // glow hang on the same top point, so they must move together with it.
        double sx = f == 1 ? cx + body_hw + 2 : cx - body_hw - 2;
        p.line(sx, arm_y0 - H * 0.15, sx, leg_bot, R::Brown, 1, 1);
        p.px(iround(sx), iround(arm_y0 - H * 0.15) - 1, c.r.accent, 3);
        p.glow(sx, arm_y0 - H * 0.15 - 1, std::max(2.0, W * 0.15), c.r.accent, 2, 0.8);
    }
    // head
    p.ellipse(cx, head_cy, head_r, head_r * (bony ? 1.0 : 0.95), skin);
    if (bony) {
        // jaw and sockets
        p.rect(iround(cx - head_r * 0.5), iround(head_cy + head_r * 0.6), iround(cx + head_r * 0.5),
               iround(head_cy + head_r * 0.95), R::Bone, false, 1);
        // No face is drawn from behind. In profile one socket remains and the face moves a pixel
        // towards the facing side, as the nose below does.
        if (f != 2) {
            double g = head_r * 0.45, shift = f == 1 ? 1 : f == 3 ? -1 : 0;
            for (int s = -1; s <= 1; s += 2) {
                if ((f == 1 && s < 0) || (f == 3 && s > 0)) continue;
                int ex = iround(cx + s * g + shift), ey = iround(head_cy);
                p.ink(ex, ey);
                if (head_r > 3.5) p.ink(ex + (s < 0 ? -1 : 0), ey);
                p.px(ex, ey + (head_r > 3.5 ? 0 : 0), c.r.accent, 3, 255, false);
                if (head_r > 3.5) p.ink(ex + (s < 0 ? -1 : 0), ey - 1 + 1);
            }
            p.ink(iround(cx + shift), iround(head_cy + head_r * 0.45));
        }
        // Crown and hood come after the skull because they cover its upper part. The return that
        // follows keeps skeletons out of the hair, hats and eyes meant for people.
        if (v == 3) {  // king's crown
            double top = head_cy - head_r;
            p.rect(iround(cx - head_r * 0.8), iround(top - 1), iround(cx + head_r * 0.8), iround(top),
                   R::Gold);
            for (int k = -1; k <= 1; ++k) p.px(iround(cx + k * head_r * 0.7), iround(top - 2), R::Gold, 3);
        }
        if (v == 2) {  // hood
            p.ellipse(cx, head_cy - head_r * 0.35, head_r * 1.15, head_r * 0.8, c.r.main);
        }
        return;
    }
    // hair, hats and helmets
    if (v == 1) {  // pointed hat
        // The brim is wider than the head, and the tip leans two pixels towards the facing side,
        // which is what shows the direction in profile.
        double xs[3] = {cx - head_r * 1.4, cx + head_r * 1.4, cx + (f == 1 ? 2 : f == 3 ? -2 : 0)};
        double ys[3] = {head_cy - head_r * 0.3, head_cy - head_r * 0.3, head_cy - head_r * 2.2};
        p.poly(xs, ys, 3, c.r.main);
        p.line(cx - head_r * 1.3, head_cy - head_r * 0.3, cx + head_r * 1.3, head_cy - head_r * 0.3,
               c.r.accent, 2, 1);
    } else if (v == 2) {  // helmet with a visor slit
        // The helmet is slightly larger than the head and covers it whole, so a slit stands in for
        // the eyes and the function leaves before drawing any. In profile the slit loses a pixel
        // at the back of the head.
        p.ellipse(cx, head_cy - 0.5, head_r * 1.08, head_r * 1.0, R::Silver);
        if (f != 2)
            p.line(cx - head_r * 0.7 + (f == 1 ? 1 : 0), head_cy, cx + head_r * 0.7 - (f == 3 ? 1 : 0),
                   head_cy, R::Dark, 0, 1);
        p.px(iround(cx), iround(head_cy - head_r - 1), c.r.accent, 2);
        return;
    } else if (v == 3) {  // hood
        // A hood is painted as two ellipses, the cloth and then a dark hollow that moves towards
        // the facing side. The eyes inside are single pixels in the accent colour, since a white
        // with a pupil would not fit the hollow. Seen from behind only the cloth remains.
        p.ellipse(cx, head_cy - head_r * 0.2, head_r * 1.15, head_r * 1.05, c.r.main);
        if (f != 2)
            p.ellipse(cx + (f == 1   ? 1
                            : f == 3 ? -1
                                     : 0),
                      head_cy + head_r * 0.15, head_r * 0.7, head_r * 0.6, R::Dark, false, 0);
        if (f != 2) eyes(p, cx, head_cy + head_r * 0.15, head_r * 0.7, 1, f, c.r.accent);
        return;
    } else {
        // hair cap
        double hy = f == 2 ? head_cy : head_cy - head_r * 0.45;
        // From behind the hair covers nearly the whole head; from the other sides the cap is
        // raised and flattened to leave the face free. The single pixels below add hair at the
        // back of the head in profile.
        p.ellipse(cx, hy - (f == 2 ? 0 : 0.5), head_r * 1.02, f == 2 ? head_r * 0.95 : head_r * 0.6,
                  c.r.second);
        if (f == 1) p.px(iround(cx - head_r), iround(head_cy), c.r.second, 1);
        if (f == 3) p.px(iround(cx + head_r) - 1, iround(head_cy), c.r.second, 1);
    }
    // Only heads with plain hair can have a beard, since the value that picks it is none of those
    // that pick a hat, helmet or hood.
    if (v == 4 && f != 2) {  // beard
        p.ellipse(cx, head_cy + head_r * 0.7, head_r * 0.8, head_r * 0.5, R::Grey);
    }
    if (f != 2) {
        int ey = iround(head_cy + head_r * 0.15);
        double g = head_r * 0.8;
        // The radius reaches 4 when the shorter side is 20 pixels or more. Below that, eyes with
        // whites would fill the face, so each eye is one ink pixel, and in profile the far one is
        // left out.
        if (head_r >= 4) {
            eyes(p, cx, ey, g, 2, f);
        } else {
            double shift = f == 1 ? 1 : f == 3 ? -1 : 0;
            if (f != 3) p.ink(iround(cx + g / 2 + shift), ey);
            if (f != 1) p.ink(iround(cx - g / 2 + shift), ey);
        }
    }
}

// Three body plans share this function. The spider and the snake paint themselves and return, and
// the remaining variants fall through to the four-legged body, where variant 3 adds tusks.
void beast(Ctx& c) {
    Painter& p = c.p;
    const int f = c.r.facing, v = c.r.variant;
    const double W = c.w, H = c.h;
    double step = c.frames > 1 ? std::sin(2 * kPi * c.t) : 0;
    if (v == 1) {  // spider: round body with eight legs
        double cx = W / 2, cy = H * 0.55, r = std::min(W, H) * 0.26;
        for (int k = 0; k < 4; ++k)
            for (int s = -1; s <= 1; s += 2) {
                double a = (0.35 + k * 0.22) * kPi;
                double kx = cx + s * std::cos(a - kPi / 2) * r * 0.2;
                // Each leg has a knee placed here and is drawn as two strokes, up to it and down
                // to the foot. Adding the side to the leg number gives neighbouring legs and
                // opposite legs contrary steps, so four of the eight rise while the other four
                // sink. The body is painted afterwards and hides where the legs join.
                double jx = cx + s * (r + 2 + k * 0.3),
                       jy = cy - r * 0.6 + k * r * 0.45 + ((k + (s > 0)) % 2 ? step : -step);
                p.line(kx, cy, jx, jy - 2, R::Dark, 2, 1);
                p.line(jx, jy - 2, jx + s * 1.5, jy + 2, R::Dark, 1, 1);
            }
        p.ellipse(cx, cy + r * 0.3, r * 1.1, r, c.r.main);
        p.ellipse(cx, cy - r * 0.7, r * 0.6, r * 0.5, c.r.main);
        for (int k = -1; k <= 1; k += 2) p.px(iround(cx + k), iround(cy - r * 0.75), c.r.accent, 3);
        return;
    }
    if (v == 2) {  // snake: a sine of segments
        // At least four segments, which also keeps seg - 1 away from zero in the division below.
        int seg = std::max(4, int(W / 3));
        for (int k = seg - 1; k >= 0; --k) {
            double u = double(k) / (seg - 1);
            double x = 2 + u * (W - 4);
            // The phase moves by one full turn over the loop, so the wave flows on without a jump
            // from the last frame to the first. The head below repeats this formula with u = 1 and
            // must change along with it.
            double y = H * 0.6 + std::sin(u * 2.5 * kPi + c.t * 2 * kPi) * H * 0.15;
            // Segments grow from 0.6 of the full radius at the tail to the full radius at the
            // head, but not below 1.2 pixels, where the body would break up into dots.
            double r = std::max(1.2, H * 0.16 * (0.6 + 0.4 * u));
            // Mirroring the finished x turns the snake to the left. The three other facings share
            // the version that looks right.
            if (f == 3) x = W - x;
            p.ellipse(x, y, r, r, k % 2 ? c.r.main : c.r.main);
            if (k % 2 == 0 && r > 1.5) p.px(iround(x), iround(y + r * 0.4), c.r.accent, 1);
        }
        double hx = f == 3 ? 3 : W - 3, hy = H * 0.6 + std::sin(2.5 * kPi + c.t * 2 * kPi) * H * 0.15;
        p.px(iround(hx), iround(hy - 1), R::White, 3);
        p.ink(iround(hx), iround(hy - 1) + 0);
        return;
    }
    // quadrupeds (wolf, rat, boar)
    bool side = f == 1 || f == 3;
    // Side views are built once and mirrored through dir, which multiplies each offset along the
    // body.
    double dir = f == 3 ? -1 : 1;
    double cx = W / 2, cy = H * 0.55;
    double bw = side ? W * 0.32 : W * 0.26, bh = H * 0.2;
    double leg_top = cy + bh * 0.5, leg_bot = H - 1.5;
    double offs[4] = {-0.7, -0.35, 0.35, 0.7};
    for (int k = 0; k < 4; ++k) {
        // In profile the legs stand at four offsets along the body. Otherwise they form a pair on
        // each side, two pixels apart, so that the second leg of a pair stays visible.
        double lx = side ? cx + offs[k] * bw : cx + (k < 2 ? -1 : 1) * bw * 0.6 + (k % 2 ? 1 : -1);
        double sw = (k % 2 ? step : -step) * (side ? 1.5 : 0.5);
        // Brown is the recipe's default for the second ramp, so it is read here as not chosen and
        // the legs take the body colour. The price is that brown legs are possible only on a brown
        // body.
        p.line(lx, leg_top, lx + sw, leg_bot, c.r.second == R::Brown ? c.r.main : c.r.second, k < 2 ? 1 : 0,
               1.5);
    }
    if (side) {
        // tail
        p.line(cx - dir * bw, cy - bh * 0.3, cx - dir * (bw + 3), cy - bh - 1 + step, c.r.main, 1, 1.5);
        p.ellipse(cx, cy, bw, bh, c.r.main);
        double hx = cx + dir * bw * 1.05, hy = cy - bh * 0.8;
        double hr = std::max(2.0, H * 0.16);
        p.ellipse(hx, hy, hr * 1.1, hr, c.r.main);
        p.ellipse(hx + dir * hr * 0.9, hy + hr * 0.3, hr * 0.6, hr * 0.45, c.r.main);  // snout
        p.px(iround(hx + dir * (hr * 1.4)), iround(hy + hr * 0.1), R::Black, 0);       // nose
        // ears
        p.px(iround(hx - dir * hr * 0.3), iround(hy - hr - 0.5), c.r.main, 2);
        p.px(iround(hx + dir * hr * 0.2), iround(hy - hr - 0.5), c.r.main, 1);
        p.px(iround(hx + dir * hr * 0.3), iround(hy - hr * 0.2), c.r.accent, 3);  // eye
        if (v == 3)
            p.line(hx + dir * hr * 1.2, hy + hr * 0.6, hx + dir * hr * 1.6, hy - hr * 0.1, R::Bone, 3,
                   1);  // tusk
    } else {
        p.ellipse(cx, cy, bw, bh * 1.2, c.r.main);
        double hr = std::max(2.5, std::min(W, H) * 0.2);
        // Seen from behind the head sits higher, as if on the far side of the body; from the front
        // it sits low and covers the chest.
        double hy = f == 2 ? cy - bh : cy - bh * 0.2;
        p.ellipse(cx, hy, hr * 1.1, hr, c.r.main);
        p.px(iround(cx - hr * 0.8), iround(hy - hr), c.r.main, 2);
        p.px(iround(cx + hr * 0.8), iround(hy - hr), c.r.main, 1);
        if (f == 0) {
            eyes(p, cx, hy - hr * 0.1, hr * 0.9, 1, 0, c.r.accent);
            p.px(iround(cx), iround(hy + hr * 0.5), R::Black, 0);
            if (v == 3) {
                p.px(iround(cx - hr * 0.6), iround(hy + hr * 0.8), R::Bone, 3);
                p.px(iround(cx + hr * 0.6), iround(hy + hr * 0.8), R::Bone, 3);
            }
        }
    }
}

// The flap drives everything that moves: a positive value raises the wing tips and, since y grows
// downwards, lowers the body a little. A sprite with one frame gets a fixed 0.5, which shows the
// wings half raised instead of flat.
void flyer(Ctx& c) {
    Painter& p = c.p;
    const int v = c.r.variant;
    const double W = c.w, H = c.h, cx = W / 2;
    double flap = c.frames > 1 ? std::sin(2 * kPi * c.t) : 0.5;
    double bob = flap * std::max(0.5, H * 0.05);
    double cy = H * 0.5 + bob;
    if (v == 2) {  // ghost: rounded top, wavy hem
        double r = std::min(W * 0.38, H * 0.35);
        p.ellipse(cx, cy - r * 0.3, r, r, c.r.main);
        p.rect(iround(cx - r), iround(cy - r * 0.3), iround(cx + r) - 1, iround(cy + r * 0.8), c.r.main,
               false, 1);
        for (int k = 0; k < 4; ++k) {
            double x = cx - r + (k + 0.5) * (2 * r / 4);
            // The hem's four bumps are lowered by turns, and which ones are low changes with the
            // parity of the frame. An even number of frames therefore loops cleanly, while an odd
            // number shows the same hem twice in a row at the seam.
            double y = cy + r * 0.8 + ((k + c.frame) % 2 ? 1.5 : 0);
            p.ellipse(x, y, r / 4 + 0.3, 1.5, c.r.main, false, 1);
        }
        // Thins whatever has been painted so far. The eyes come after this pass and so stay
        // opaque.
        for (int y = 0; y < c.h; ++y)  // translucent body
            for (int x = 0; x < c.w; ++x)
                if (p.filled(x, y)) p.at(x, y).alpha = 200;
        eyes(p, cx, cy - r * 0.35, r * 0.8, 2, c.r.facing);
        return;
    }
    // wings
    double span = W * 0.48, wing_y = cy - H * 0.05;
    for (int s = -1; s <= 1; s += 2) {
        // Wings are painted before the bodies below, which then cover their roots. The tip travels
        // up to 0.3 of the height either way. As with the legs of the beasts, the default brown
        // counts as not chosen and turns into the dark ramp.
        double tipy = wing_y - flap * H * 0.3;
        double xs[4] = {cx + s * W * 0.1, cx + s * span, cx + s * span * 0.8, cx + s * W * 0.12};
        double ys[4] = {wing_y - 1, tipy, tipy + H * 0.25, wing_y + H * 0.15};
        p.poly(xs, ys, 4, v == 3 ? R::Bone : c.r.second == R::Brown ? R::Dark : c.r.second);
        // wing fingers
        p.ink_line(cx + s * W * 0.12, wing_y, cx + s * span * 0.85, tipy + 1);
    }
    // The eye and skull variants replace the body and return, so the ears, eyes and fang at the
    // end belong to the plain bat only.
    if (v == 1) {  // one big eye
        double r = std::min(W, H) * 0.28;
        p.ellipse(cx, cy, r, r, R::White);
        p.ellipse(cx, cy + 0.5, r * 0.5, r * 0.55, c.r.accent);
        p.px(iround(cx), iround(cy), R::Black, 0);
        return;
    }
    if (v == 3) {  // flying skull
        double r = std::min(W, H) * 0.28;
        p.ellipse(cx, cy, r, r * 0.95, R::Bone);
        p.ink(iround(cx - r * 0.4), iround(cy));
        p.ink(iround(cx + r * 0.4), iround(cy));
        p.px(iround(cx - r * 0.4), iround(cy), c.r.accent, 3);
        p.px(iround(cx + r * 0.4), iround(cy), c.r.accent, 3);
        p.glow(cx, cy + r, r * 0.9, c.r.accent, 1, 0.6);
        return;
    }
    double r = std::min(W, H) * 0.22;
    p.ellipse(cx, cy, r, r * 1.1, c.r.main);
    p.px(iround(cx - r * 0.6), iround(cy - r * 1.1), c.r.main, 2);  // ears
    p.px(iround(cx + r * 0.6), iround(cy - r * 1.1), c.r.main, 1);
    if (c.r.facing != 2) {
        p.px(iround(cx - r * 0.4), iround(cy - r * 0.1), c.r.accent, 3);
        p.px(iround(cx + r * 0.4), iround(cy - r * 0.1), c.r.accent, 3);
        p.px(iround(cx - 0.5), iround(cy + r * 0.5), R::White, 3);  // fang
    }
}

// ---------------------------------------------------------------- scenery
// A cell size for sheets; a sprite much larger than one cell is painted as a grid of cells.
const Ramp kFloorLooks[16] = {R::Stone, R::Grey, R::Brown, R::Teal,   R::Green, R::Dark, R::Navy, R::Purple,
                              R::Red,   R::Blue, R::Pink,  R::Purple, R::Dark,  R::Red,  R::Bone, R::Gold};

// Lays a brick pattern over the cell, then scatters marks on it. Positions are relative to x0 and
// y0, so the same code serves a single tile and a cell of a sheet.
void floor_cell(Painter& p, int x0, int y0, int cw, int ch, Ramp base, int variant, Random& rnd) {
    // bricks with mortar; variants add cracks, pebbles and moss
    int rows = std::max(2, ch / 8);
    int bh = ch / rows;
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            int row = y / bh;
            // Odd courses shift by a quarter of the cell, which is half a brick. In a 24-pixel
            // cell bricks are 12 wide and 8 tall, and the upright joints fall at x = 11 and 23 on
            // even courses and at 5 and 17 on odd ones.
            int off = (row % 2) * (cw / 4);
            int bw = std::max(4, cw / 2);
            bool mortar = (y % bh == bh - 1) || ((x + off) % bw == bw - 1);
            // Mortar takes the darkest shade, and a brick's top and left edges a lighter one than
            // its face, matching light from the top left.
            int lv = mortar ? 0 : ((y % bh == 0 || (x + off) % bw == 0) ? 2 : 1);
            // The lookup uses sheet coordinates rather than cell coordinates, so the speckle runs
            // on across a sheet instead of starting again in each cell.
            if (!mortar && dither(x + x0, y + y0) < 0.08) lv = 2;
            p.px(x0 + x, y0 + y, base, lv);
        }
    // One to four marks, taking the kinds in turn from the variant on: variant 2 gets three marks,
    // namely moss, a worn spot and a crack.
    int marks = 1 + variant % 4;
    for (int k = 0; k < marks; ++k) {
        // The margin leaves room for the largest mark. In a 24-pixel cell, with next01 below 1,
        // the start is at most 21, so a crack that reaches two rows further down ends on row 23.
        // Each mark takes two numbers, x before y, and an extra draw here would move the marks
        // that follow.
        int mx = x0 + 2 + int(rnd.next01() * (cw - 4)), my = y0 + 2 + int(rnd.next01() * (ch - 4));
        switch ((variant + k) % 4) {
            case 0:  // crack
                p.px(mx, my, base, 0);
                p.px(mx + 1, my + 1, base, 0);
                p.px(mx + 1, my + 2, base, 0);
                break;
            case 1:  // pebble
                p.px(mx, my, base, 3);
                p.px(mx + 1, my, base, 2);
                break;
            case 2:  // moss
                p.px(mx, my, R::Green, 1);
                p.px(mx + 1, my, R::Green, 2);
                p.px(mx, my + 1, R::Green, 1);
                break;
            default:  // worn spot
                p.px(mx, my, base, 2);
                break;
        }
    }
}

void tile(Ctx& c) {
    const int cell = 24;
    // From 48 pixels on either side the sprite is treated as a sheet of 24-pixel cells. The
    // divisions round down, so a remainder at the right or bottom edge stays unpainted.
    if (c.w >= cell * 2 || c.h >= cell * 2) {
        int cols = std::max(1, c.w / cell), rows = std::max(1, c.h / cell);
        for (int ry = 0; ry < rows; ++ry)
            for (int rx = 0; rx < cols; ++rx) {
                // Each cell has its own generator, seeded from its row and column, so a cell keeps
                // its marks when the sheet grows by rows or columns. The frame plays no part: all
                // frames of a sheet are equal.
                Random local(double(c.r.seed) + ry * 100 + rx);
                // Rows pick their material from the table by position, but only when there are at
                // least two of them. A single strip keeps the recipe's main colour, and its
                // columns are the variants.
                Ramp look = c.h >= cell * 2 ? kFloorLooks[ry % 16] : c.r.main;
                floor_cell(c.p, rx * cell, ry * cell, cell, cell, look, rx, local);
            }
        return;
    }
    // For a lone cell the frame number acts as the variant, so the frames of such a sprite are
    // alternative tiles rather than an animation.
    floor_cell(c.p, 0, 0, c.w, c.h, c.r.main, c.frame + c.r.variant, c.rnd);
}

// Computes each pixel for one upright wall and lets put move it to its place, so the seven kinds
// share two patterns: the straight wall and the corner.
void wall_cell(Painter& p, int x0, int y0, int cw, int ch, Ramp base, int kind) {
    // kind: 0 straight (face down), 1 turned -90, 2 turned 90, 3..6 corners (mirrors)
    auto put = [&](int x, int y, int lv) {
        int xx = x, yy = y;
        // Turning swaps the axes and then mirrors one of them. Kind 1 sends the bright top row to
        // the right-hand column, kind 2 sends it to the left-hand one. After the swap x runs over
        // the cell's height, so the turned kinds rely on square cells.
        if (kind == 1) std::swap(xx, yy), xx = cw - 1 - xx;
        if (kind == 2) std::swap(xx, yy), yy = ch - 1 - yy;
        // Kind 3 is the corner as computed; 4 mirrors it sideways, 5 upside down and 6 both ways.
        if (kind == 4 || kind == 6) xx = cw - 1 - xx;
        if (kind == 5 || kind == 6) yy = ch - 1 - yy;
        p.px(x0 + xx, y0 + yy, base, lv);
    };
    // The top third is the wall's cap seen from above, 8 rows of a 24-pixel cell, with a bright
    // first row and a darker last one that sets it off from the bricks.
    int cap = ch / 3;
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            int lv;
            if (kind >= 3) {
                // a corner: a cap over the square's inner quarter
                bool capx = x < cw * 2 / 3 && y < ch * 2 / 3;
                // In a 24-pixel corner the cap covers the first 16 columns and rows, and its
                // bright edge runs along the two outer sides. The L-shaped rest is brickwork,
                // without the course shift of the straight wall.
                lv = capx ? ((x == 0 || y == 0) ? 3 : 2) : ((y % 6 == 5 || x % 8 == 7) ? 0 : 1);
            } else if (y < cap) {
                lv = y == 0 ? 3 : (y == cap - 1 ? 1 : 2);
            } else {
                // Courses are 5 pixels tall and bricks 8 wide, and each second course is shifted
                // by half a brick. Rows are counted from the cap down, so the first course is
                // whole whatever the cell's height.
                int row = (y - cap) / 5;
                int off = (row % 2) * 4;
                bool mortar = ((y - cap) % 5 == 4) || ((x + off) % 8 == 7);
                lv = mortar ? 0 : ((x + off) % 8 == 0 ? 2 : 1);
            }
            // Darkens a few pixels of the plain face only, so caps, lit edges and joints keep
            // their lines.
            if (lv == 1 && dither(x, y) < 0.06) lv = 0;
            put(x, y, lv);
        }
}

// Follows the sheet rule of the floor tiles, with the same 24-pixel cells and the same table of
// looks by row, so that row n of a wall sheet matches row n of a floor sheet. Columns are the
// kinds, and a column past the seventh repeats the last corner.
void wall(Ctx& c) {
    const int cell = 24;
    if (c.w >= cell * 2 || c.h >= cell * 2) {  // sheet: rows per floor look, 7 kinds per row
        int cols = std::max(1, c.w / cell), rows = std::max(1, c.h / cell);
        for (int ry = 0; ry < rows; ++ry)
            for (int rx = 0; rx < cols; ++rx)
                wall_cell(c.p, rx * cell, ry * cell, cell, cell,
                          c.h >= cell * 2 ? kFloorLooks[ry % 16] : c.r.main, std::min(rx, 6));
        return;
    }
    // A single cell steps through the seven kinds with its frames, starting at the variant.
    wall_cell(c.p, 0, 0, c.w, c.h, c.r.main, (c.r.variant + c.frame) % 7);
}

void door(Ctx& c) {
    Painter& p = c.p;
    const int W = c.w, H = c.h;
    // The frame is a state, not a moment: 0 open, 1 shut, 2 locked, 3 hidden. Later frames repeat
    // the hidden look.
    int state = std::min(c.frame, 3);
    // stone frame
    p.rect(1, 1, W - 2, H - 2, c.r.main);
    // The opening keeps a fifth of the sprite as a border on three sides and runs down to the
    // ground. At 24 x 24 it spans 4..19 across and 4..22 down.
    int ix0 = std::max(2, W / 5), ix1 = W - 1 - ix0, iy0 = std::max(2, H / 5), iy1 = H - 2;
    // Bricks fill the whole opening, and two dark pixels near the middle are the one hint left of
    // the door.
    if (state == 3) {  // hidden: the wall's face continues
        for (int y = iy0; y <= iy1; ++y)
            for (int x = ix0; x <= ix1; ++x)
                p.px(x, y, c.r.main, ((y % 5 == 4) || (x + (y / 5 % 2) * 3) % 6 == 5) ? 0 : 1);
        p.px(W / 2, H / 2, c.r.main, 0);
        p.px(W / 2 + 1, H / 2 + 1, c.r.main, 0);
        return;
    }
    // arch opening
    p.ellipse((ix0 + ix1) / 2.0 + 0.5, iy0 + (ix1 - ix0) / 2.0, (ix1 - ix0 + 1) / 2.0, (ix1 - ix0 + 1) / 2.0,
              R::Black, false, 0);
    p.rect(ix0, iy0 + (ix1 - ix0) / 2, ix1, iy1, R::Black, false, 0);
    // The black opening is finished at this point, and the shut and locked states build on it.
    if (state == 0) return;  // open: darkness beyond
    // wooden leaves
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            // The black painted above serves as a stencil: leaves go only where it shows, so the
            // planks follow the arch. A main ramp of Black would let them spill into the corners
            // beside the arch.
            if (!p.filled(x, y) || p.at(x, y).ramp != int8_t(R::Black)) continue;
            int lv = ((x - ix0) % 3 == 2) ? 0 : (y == iy0 ? 2 : 1);
            p.px(x, y, c.r.second, lv);
        }
    int band1 = iy0 + (iy1 - iy0) / 3, band2 = iy0 + 2 * (iy1 - iy0) / 3;
    p.line(ix0, band1, ix1, band1, R::Grey, 1, 1);
    p.line(ix0, band2, ix1, band2, R::Grey, 1, 1);
    if (state == 2) {  // locked
        int lx = W / 2, ly = (iy0 + iy1) / 2;
        // Red is the recipe's default accent and is read as not chosen, so the padlock turns gold
        // unless another ramp was set.
        p.rect(lx - 2, ly - 1, lx + 1, ly + 2, c.r.accent == R::Red ? R::Gold : c.r.accent);
        p.px(lx - 1, ly - 2, R::Grey, 2);
        p.px(lx, ly - 2, R::Grey, 2);
        p.ink(lx - 1, ly + 1);
    }
}

void chest(Ctx& c) {
    Painter& p = c.p;
    const int W = c.w, H = c.h;
    // Runs from 0 on the first frame to 1 on the last. A sprite with a single frame stays shut.
    double open = c.frames > 1 ? double(c.frame) / (c.frames - 1) : 0;
    int x0 = 1, x1 = W - 2;
    int base_top = int(H * 0.45), y1 = H - 2;
    Ramp wood = c.r.second, metal = c.r.accent;
    p.rect(x0, base_top, x1, y1, wood);
    // planks and bands
    for (int x = x0 + 3; x < x1; x += 4) p.line(x, base_top + 1, x, y1 - 1, wood, 0, 1);
    p.line(x0, base_top, x1, base_top, metal, 2, 1);
    p.rect(x0, y1 - 1, x1, y1, metal, false, 1);
    p.line(x0 + 1, base_top, x0 + 1, y1, metal, 1, 1);
    p.line(x1 - 1, base_top, x1 - 1, y1, metal, 1, 1);
    int lid_h = std::max(3, int(H * 0.3));
    // Frame 0 gets the rounded lid and the lock. Any later frame switches to the open drawing at
    // once, however small its step.
    if (open < 0.01) {
        p.ellipse(W / 2.0, base_top - lid_h * 0.3, (x1 - x0 + 1) / 2.0, lid_h, wood);
        p.rect(x0, base_top - lid_h / 2, x1, base_top, wood, false, 2);
        p.line(x0, base_top - 1, x1, base_top - 1, metal, 2, 1);
        // lock
        p.rect(W / 2 - 1, base_top - 1, W / 2, base_top + 2, metal == R::Gold ? R::Silver : R::Gold, false,
               2);
        p.ink(W / 2, base_top + 1);
    } else {
        // the lid swings back: it shrinks upwards and shows the inside
        int lh = std::max(1, int(lid_h * (1 - open * 0.7)));
        p.rect(x0, base_top - lh - 1, x1, base_top - 1, wood, false, 0);
        p.line(x0, base_top - lh - 1, x1, base_top - lh - 1, metal, 2, 1);
        p.rect(x0 + 2, base_top, x1 - 2, base_top + 1, R::Dark, false, 0);
        // The light comes out in the second half of the opening and widens with it: with 4 frames
        // it shows on the last two.
        if (open > 0.5) p.glow(W / 2.0, base_top - 1, W * 0.35 * open, R::Yellow, 2, 0.9);
    }
}

// ---------------------------------------------------------------- items, pickups and props
void gem_shape(Painter& p, double cx, double cy, double r, Ramp ramp) {
    double xs[6] = {cx - r, cx - r * 0.5, cx + r * 0.5, cx + r, cx + r * 0.2, cx - r * 0.2};
    double ys[6] = {cy - r * 0.2, cy - r * 0.8, cy - r * 0.8, cy - r * 0.2, cy + r, cy + r};
    double xs2[4] = {cx - r, cx + r, cx, cx};
    (void)xs2;
    double ox[4] = {cx - r, cx - r * 0.5, cx + r * 0.5, cx + r};
    (void)ox;
    double tx[3] = {cx - r, cx + r, cx};
    double ty[3] = {cy - r * 0.2, cy - r * 0.2, cy + r * 1.05};
    double ux[4] = {cx - r, cx - r * 0.5, cx + r * 0.5, cx + r};
    double uy[4] = {cy - r * 0.2, cy - r * 0.8, cy - r * 0.8, cy - r * 0.2};
    (void)xs;
    (void)ys;
    // A cut stone made of two flat faces, a darker point below and a lighter crown above, meeting
    // at 0.2 r over the centre. The bright stroke on the upper left stands in for computed
    // lighting, which keeps the shape readable at the tiny radii used for rings and amulets.
    p.poly(tx, ty, 3, ramp, false, 1);
    p.poly(ux, uy, 4, ramp, false, 2);
    p.line(cx - r * 0.4, cy - r * 0.6, cx - r * 0.1, cy - r * 0.6, ramp, 3, 1);
    p.line(cx - r * 0.6, cy, cx - r * 0.1, cy + r * 0.6, ramp, 2, 1);
}

void heart_shape(Painter& p, double cx, double cy, double r, Ramp ramp, bool half) {
    // Tests the pixels of the surrounding box, with one pixel to spare, against the curve.
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r * 1.1) - 1; x <= int(cx + r * 1.1) + 1; ++x) {
            double nx = (x + 0.5 - cx) / r, ny = (y + 0.5 - cy) / r;
            // a heart: (X^2 + Y^2 - 1)^3 <= X^2 Y^3 with Y pointing up
            double X = nx * 1.2, Y = -ny * 1.25 + 0.2;
            // Negative or zero means inside. At ny = -0.8, a point in the middle column has X = 0
            // and Y = 1.2, giving 0.44 cubed, which is above zero and so outside: the notch. At nx
            // = 0.5 on the same height, X = 0.6 and the result is 0.512 - 0.622, which is inside
            // the lobe.
            double q = X * X + Y * Y - 1;
            if (q * q * q - X * X * Y * Y * Y > 0) continue;
            // A half heart keeps its left side. The shading is still that of the whole shape, so a
            // half laid over a full one matches it.
            if (half && nx > 0) continue;
            int lv = lit_level(nx * 0.8, ny * 0.8, x, y);
            p.px(x, y, ramp, lv);
        }
}

// Item pictures are scaled from r, the half side less 1.5 pixels, or 6.5 for a 16-pixel icon. The
// number wraps at 20 and the last kind is the gem. Pickups and interface symbols reuse these
// pictures by passing a context with one frame, which also keeps out the sparkle that animated
// icons show on their middle frame.
void item_icon(Ctx& c) {
    Painter& p = c.p;
    const double W = c.w, H = c.h, cx = W / 2, cy = H / 2, r = std::min(W, H) / 2 - 1.5;
    const Ramp m = c.r.main, a = c.r.accent;
    switch (c.r.variant % 20) {
        case 0: {  // sword
            p.line(cx - r * 0.7, cy + r * 0.7, cx + r * 0.75, cy - r * 0.75, R::Silver, 2,
                   std::max(1.5, r * 0.25));
            // A thin bright stroke over the wide one gives the blade its edge.
            p.line(cx - r * 0.6, cy + r * 0.6, cx + r * 0.7, cy - r * 0.7, R::Silver, 3, 1);
            p.line(cx - r * 0.55, cy + r * 0.15, cx - r * 0.15, cy + r * 0.55, m, 2, 1.5);  // guard
            p.line(cx - r * 0.7, cy + r * 0.7, cx - r * 0.9, cy + r * 0.9, R::Brown, 1, 1.5);
            p.px(iround(cx - r * 0.95), iround(cy + r * 0.95), a, 2);
            break;
        }
        case 1: {  // potion
            p.ellipse(cx, cy + r * 0.3, r * 0.7, r * 0.65, R::White, false, 2);
            // The liquid is a smaller ellipse set a little lower than the glass, which leaves a
            // rim of glass that is widest at the top.
            p.ellipse(cx, cy + r * 0.38, r * 0.6, r * 0.55, m);
            p.rect(iround(cx - r * 0.22), iround(cy - r * 0.7), iround(cx + r * 0.22), iround(cy - r * 0.25),
                   R::White, false, 2);
            p.rect(iround(cx - r * 0.3), iround(cy - r * 0.95), iround(cx + r * 0.3), iround(cy - r * 0.75),
                   R::Brown);
            p.px(iround(cx - r * 0.3), iround(cy + r * 0.1), R::White, 3);
            break;
        }
        case 2: {  // ring
            p.ellipse(cx, cy + r * 0.2, r * 0.7, r * 0.7, m);
            p.ellipse(cx, cy + r * 0.2, r * 0.4, r * 0.4, m, false, 0);
            // Punches the hole after the band is shaded, so the finger hole is transparent and not
            // just dark. The stone must come after this pass, since its lower tip reaches slightly
            // into the cleared circle.
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy - r * 0.2);
                    if (d < r * 0.42) p.clear(x, y);
                }
            gem_shape(p, cx, cy - r * 0.55, r * 0.35, a);
            break;
        }
        case 3: {  // book
            p.rect(iround(cx - r * 0.7), iround(cy - r * 0.85), iround(cx + r * 0.7), iround(cy + r * 0.85),
                   m);
            p.rect(iround(cx + r * 0.45), iround(cy - r * 0.75), iround(cx + r * 0.65), iround(cy + r * 0.75),
                   R::White, false, 2);
            p.line(cx - r * 0.55, cy - r * 0.85, cx - r * 0.55, cy + r * 0.85, m, 0, 1);
            gem_shape(p, cx, cy - r * 0.1, r * 0.3, a);
            break;
        }
        case 4: {  // boots
            p.rect(iround(cx - r * 0.5), iround(cy - r * 0.8), iround(cx + r * 0.1), iround(cy + r * 0.5), m);
            p.rect(iround(cx - r * 0.5), iround(cy + r * 0.3), iround(cx + r * 0.8), iround(cy + r * 0.8), m);
            p.line(cx - r * 0.5, cy - r * 0.8, cx + r * 0.1, cy - r * 0.8, a, 2, 1);
            p.line(cx - r * 0.5, cy + r * 0.8, cx + r * 0.8, cy + r * 0.8, R::Dark, 1, 1);
            break;
        }
        case 5: {  // shield
            double xs[5] = {cx - r * 0.8, cx + r * 0.8, cx + r * 0.75, cx, cx - r * 0.75};
            double ys[5] = {cy - r * 0.8, cy - r * 0.8, cy + r * 0.1, cy + r * 0.95, cy + r * 0.1};
            p.poly(xs, ys, 5, m);
            p.line(cx, cy - r * 0.7, cx, cy + r * 0.7, a, 2, 1.5);
            p.line(cx - r * 0.6, cy - r * 0.2, cx + r * 0.6, cy - r * 0.2, a, 2, 1.5);
            break;
        }
        case 6: {  // amulet
            p.ellipse(cx, cy - r * 0.3, r * 0.65, r * 0.6, R::Gold, false, 2);
            p.ellipse(cx, cy - r * 0.3, r * 0.5, r * 0.45, R::Gold, false, 0);
            // Clears the inside of the chain with the same radii as the inner ellipse, 0.5 r and
            // 0.45 r, leaving a thin loop. The pendant is drawn afterwards because it overlaps the
            // cleared area.
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    if (std::hypot((x + 0.5 - cx) / 0.5, (y + 0.5 - cy + r * 0.3) / 0.45) < r) p.clear(x, y);
            gem_shape(p, cx, cy + r * 0.45, r * 0.45, m);
            break;
        }
        case 7: {  // scroll
            p.rect(iround(cx - r * 0.6), iround(cy - r * 0.6), iround(cx + r * 0.6), iround(cy + r * 0.6),
                   R::Bone);
            p.ellipse(cx, cy - r * 0.65, r * 0.75, r * 0.2, R::Bone);
            p.ellipse(cx, cy + r * 0.65, r * 0.75, r * 0.2, R::Bone);
            for (int k = 0; k < 3; ++k)
                p.line(cx - r * 0.4, cy - r * 0.3 + k * r * 0.3, cx + r * 0.4, cy - r * 0.3 + k * r * 0.3,
                       R::Brown, 1, 1);
            p.px(iround(cx + r * 0.3), iround(cy + r * 0.4), a, 2);
            break;
        }
        case 8: {  // mushroom
            p.rect(iround(cx - r * 0.25), iround(cy), iround(cx + r * 0.25), iround(cy + r * 0.85), R::Bone);
            p.ellipse(cx, cy - r * 0.1, r * 0.9, r * 0.6, m);
            p.rect(iround(cx - r * 0.9), iround(cy), iround(cx + r * 0.9), iround(cy + r * 0.1), m, false, 0);
            p.px(iround(cx - r * 0.4), iround(cy - r * 0.35), R::White, 3);
            p.px(iround(cx + r * 0.3), iround(cy - r * 0.45), R::White, 3);
            p.px(iround(cx + r * 0.5), iround(cy - r * 0.1), R::White, 3);
            break;
        }
        case 9:
            heart_shape(p, cx, cy, r * 0.85, m, false);
            break;  // heart container
        case 10: {  // crystal orb
            p.rect(iround(cx - r * 0.5), iround(cy + r * 0.55), iround(cx + r * 0.5), iround(cy + r * 0.85),
                   R::Gold);
            p.ellipse(cx, cy - r * 0.1, r * 0.7, r * 0.7, m);
            p.glow(cx, cy - r * 0.1, r * 0.95, m, 2, 0.5);
            p.px(iround(cx - r * 0.3), iround(cy - r * 0.4), R::White, 3);
            break;
        }
        case 11: {  // bow
            // Plots the bow as 13 separate pixels on a half ellipse, from top to bottom and
            // bulging to the right. A much larger icon would need more steps to stay closed.
            for (int k = 0; k <= 12; ++k) {
                double an = -kPi / 2 + kPi * k / 12;
                p.px(iround(cx - r * 0.3 + std::cos(an) * r * 0.7), iround(cy + std::sin(an) * r * 0.9),
                     R::Brown, 2);
            }
            p.line(cx - r * 0.3, cy - r * 0.9, cx - r * 0.3, cy + r * 0.9, R::White, 2, 1);
            p.line(cx - r * 0.8, cy, cx + r * 0.8, cy, R::Silver, 2, 1);
            p.px(iround(cx + r * 0.85), iround(cy), a, 2);
            break;
        }
        case 12: {  // wand
            p.line(cx - r * 0.7, cy + r * 0.7, cx + r * 0.4, cy - r * 0.4, R::Brown, 1,
                   std::max(1.5, r * 0.2));
            // The head is drawn after the shaft and covers its upper end, and the glow is centred
            // on the same point.
            p.ellipse(cx + r * 0.55, cy - r * 0.55, r * 0.3, r * 0.3, m);
            p.glow(cx + r * 0.55, cy - r * 0.55, r * 0.7, m, 2, 0.7);
            break;
        }
        case 13: {  // helmet
            p.ellipse(cx, cy, r * 0.8, r * 0.75, m);
            p.rect(iround(cx - r * 0.8), iround(cy + r * 0.1), iround(cx + r * 0.8), iround(cy + r * 0.6), m,
                   false, 1);
            p.line(cx - r * 0.5, cy + r * 0.1, cx + r * 0.5, cy + r * 0.1, R::Dark, 0, 1);
            p.line(cx, cy - r * 0.75, cx, cy - r * 0.95, a, 2, 1);
            break;
        }
        case 14: {  // key
            p.ellipse(cx - r * 0.45, cy - r * 0.3, r * 0.4, r * 0.4, m);
            // One black pixel makes the eye of the key, which at icon size needs no real hole.
            p.px(iround(cx - r * 0.45), iround(cy - r * 0.3), R::Black, 0);
            p.line(cx - r * 0.1, cy - r * 0.05, cx + r * 0.8, cy + r * 0.7, m, 2, 1.5);
            p.line(cx + r * 0.5, cy + r * 0.5, cx + r * 0.3, cy + r * 0.75, m, 1, 1);
            break;
        }
        case 15: {  // feather
            p.ellipse(cx, cy, r * 0.35, r * 0.9, m);
            p.line(cx + r * 0.2, cy - r * 0.9, cx - r * 0.3, cy + r * 0.95, R::White, 3, 1);
            break;
        }
        case 16: {  // eye charm
            p.ellipse(cx, cy, r * 0.85, r * 0.5, R::White);
            p.ellipse(cx, cy, r * 0.4, r * 0.45, m);
            p.px(iround(cx), iround(cy), R::Black, 0);
            break;
        }
        case 17: {  // skull charm
            p.ellipse(cx, cy - r * 0.1, r * 0.7, r * 0.65, R::Bone);
            p.rect(iround(cx - r * 0.35), iround(cy + r * 0.4), iround(cx + r * 0.35), iround(cy + r * 0.7),
                   R::Bone);
            p.ink(iround(cx - r * 0.3), iround(cy));
            p.ink(iround(cx + r * 0.3), iround(cy));
            p.px(iround(cx - r * 0.3), iround(cy), a, 2);
            p.px(iround(cx + r * 0.3), iround(cy), a, 2);
            break;
        }
        case 18: {  // star
            double xs[10], ys[10];
            for (int k = 0; k < 10; ++k) {
                // Ten corners alternate between the outer and the inner radius. Starting at -90
                // degrees puts the first one at the top, because y grows downwards.
                double an = -kPi / 2 + k * kPi / 5, rr = k % 2 ? r * 0.4 : r * 0.95;
                xs[k] = cx + std::cos(an) * rr;
                ys[k] = cy + std::sin(an) * rr;
            }
            p.poly(xs, ys, 10, m);
            break;
        }
        default: {  // gem
            gem_shape(p, cx, cy, r * 0.85, m);
            break;
        }
    }
    // a small sparkle on some frames
    if (c.frames > 1 && c.frame == c.frames / 2)
        p.px(iround(cx + r * 0.6), iround(cy - r * 0.7), R::White, 3, 255, true);
}

// Several kinds have a natural colour. Green, the recipe's default main ramp, is read as not
// chosen and replaced by it: gold for coins and keys, red for hearts, teal for gems. Such a pickup
// therefore cannot be made green on purpose, while the experience orb takes green as it is.
void pickup(Ctx& c) {
    Painter& p = c.p;
    const double W = c.w, H = c.h, cx = W / 2, cy = H / 2, r = std::min(W, H) / 2 - 1.5;
    switch (c.r.variant % 8) {
        case 0: {  // coin, spinning over the frames
            // The width follows the absolute cosine of half a turn, which closes the loop because
            // both faces look alike. With 4 frames it runs 1, 0.71, 0, 0.71.
            double sx = c.frames > 1 ? std::fabs(std::cos(kPi * c.t)) : 1;
            // Edge-on the coin would vanish, so 0.8 pixels remain. The inner face and its mark
            // appear only once the coin is wide enough to hold them.
            double rx = std::max(0.8, r * sx);
            p.ellipse(cx, cy, rx, r, c.r.main == R::Green ? R::Gold : c.r.main);
            if (rx > 2)
                p.ellipse(cx, cy, rx * 0.55, r * 0.55, c.r.main == R::Green ? R::Gold : c.r.main, false, 1);
            if (rx > 2)
                p.line(cx, cy - r * 0.35, cx, cy + r * 0.35, c.r.main == R::Green ? R::Gold : c.r.main, 3, 1);
            break;
        }
        case 1:
        case 5: {  // heart (5: half)
            // Grows and shrinks the heart by 8 percent, so a 6.5-pixel radius peaks at about 7.
            double pulse = c.frames > 1 ? 1 + 0.08 * std::sin(2 * kPi * c.t) : 1;
            heart_shape(p, cx, cy, r * pulse, c.r.main == R::Green ? R::Red : c.r.main, c.r.variant % 8 == 5);
            p.px(iround(cx - r * 0.45), iround(cy - r * 0.35), R::White, 3);
            break;
        }
        case 2: {  // key
            Recipe k = c.r;
            k.variant = 14;
            k.main = c.r.main == R::Green ? R::Gold : c.r.main;
            // Borrows the key of the item icons with a changed copy of the recipe. The context
            // refers to that copy, so the copy has to outlive the call, and the frame count of 1
            // switches the icon's sparkle off.
            Ctx kc{c.p, k, c.w, c.h, c.frame, 1, 0, 0, c.rnd};
            item_icon(kc);
            break;
        }
        case 3: {  // bomb with a burning fuse
            p.ellipse(cx, cy + r * 0.15, r * 0.8, r * 0.8, R::Navy);
            p.rect(iround(cx - r * 0.25), iround(cy - r * 0.75), iround(cx + r * 0.25), iround(cy - r * 0.55),
                   R::Grey);
            p.line(cx, cy - r * 0.75, cx + r * 0.35, cy - r * 0.95, R::Bone, 2, 1);
            // The spark shows on even frames and so blinks; a bomb with one frame keeps it lit.
            if (c.frame % 2 == 0)
                p.glow(cx + r * 0.45, cy - r * 0.95, std::max(1.5, r * 0.35), R::Orange, 2, 1);
            p.px(iround(cx - r * 0.35), iround(cy - r * 0.15), R::White, 3);
            break;
        }
        case 4: {  // gem
            gem_shape(p, cx, cy, r * 0.9, c.r.main == R::Green ? R::Teal : c.r.main);
            if (c.frames > 1 && c.frame == 0)
                p.px(iround(cx - r * 0.5), iround(cy - r * 0.6), R::White, 3, 255, true);
            break;
        }
        case 6: {  // boss key: ornate, with a gem
            p.ellipse(cx - r * 0.4, cy - r * 0.35, r * 0.5, r * 0.5, R::Gold);
            // The stone sits in the middle of the key's bow and covers it, so it has to come
            // second.
            gem_shape(p, cx - r * 0.4, cy - r * 0.35, r * 0.28, R::Red);
            p.line(cx, cy, cx + r * 0.85, cy + r * 0.8, R::Gold, 2, 2);
            p.line(cx + r * 0.5, cy + r * 0.45, cx + r * 0.25, cy + r * 0.75, R::Gold, 1, 1.5);
            p.line(cx + r * 0.75, cy + r * 0.7, cx + r * 0.5, cy + r * 0.95, R::Gold, 1, 1.5);
            break;
        }
        default: {  // experience orb
            // The core breathes between 0.65 and 0.85 of the radius inside a glow of fixed size.
            double pr = r * (c.frames > 1 ? 0.75 + 0.1 * std::sin(2 * kPi * c.t) : 0.8);
            p.glow(cx, cy, r, c.r.main, 1, 0.8);
            p.ellipse(cx, cy, pr * 0.6, pr * 0.6, c.r.main);
            p.px(iround(cx - pr * 0.2), iround(cy - pr * 0.25), R::White, 3);
            break;
        }
    }
}

void prop(Ctx& c) {
    Painter& p = c.p;
    const double W = c.w, H = c.h, cx = W / 2;
    const Ramp m = c.r.main;
    switch (c.r.variant % 12) {
        case 0: {  // rock
            double xs[7], ys[7];
            for (int k = 0; k < 7; ++k) {
                // Seven corners run over the upper half circle from left to right. The first and
                // the last have a sine of about zero, so the rock rests on a flat base.
                double an = kPi + k * kPi / 6;
                // Pulls each corner in by up to 15 percent. The generator is seeded with the frame
                // as well, so the frames of a rock are different rocks.
                double rr = 0.85 + 0.15 * c.rnd.next01();
                xs[k] = cx + std::cos(an) * (W / 2 - 1.5) * rr;
                ys[k] = H - 2 + std::sin(an) * (H - 3) * 0.8 * rr;
            }
            p.poly(xs, ys, 7, m);
            p.px(iround(cx - W * 0.15), iround(H * 0.45), m, 3);
            p.ink_line(cx + W * 0.05, H * 0.5, cx + W * 0.15, H * 0.7);
            break;
        }
        case 1: {  // pot
            p.ellipse(cx, H * 0.6, W * 0.4, H * 0.33, m);
            p.rect(iround(cx - W * 0.2), iround(H * 0.15), iround(cx + W * 0.2), iround(H * 0.32), m);
            p.line(cx - W * 0.25, H * 0.15, cx + W * 0.25, H * 0.15, m, 3, 1);
            p.line(cx - W * 0.35, H * 0.62, cx + W * 0.35, H * 0.62, c.r.accent, 1, 1);
            break;
        }
        case 2: {  // bones
            p.line(W * 0.15, H * 0.75, W * 0.85, H * 0.55, R::Bone, 2, 1.5);
            p.line(W * 0.2, H * 0.5, W * 0.75, H * 0.85, R::Bone, 3, 1.5);
            p.ellipse(W * 0.6, H * 0.4, W * 0.18, H * 0.17, R::Bone);
            p.ink(iround(W * 0.55), iround(H * 0.4));
            p.ink(iround(W * 0.66), iround(H * 0.4));
            break;
        }
        case 3: {  // crate
            p.rect(1, 2, c.w - 2, c.h - 2, R::Brown);
            p.line(2, 3, W - 3, H - 3, R::Brown, 0, 1);
            p.line(W - 3, 3, 2, H - 3, R::Brown, 0, 1);
            p.rect(1, 2, c.w - 2, 3, R::Brown, false, 2);
            break;
        }
        case 4: {  // torch with a flickering flame
            p.rect(iround(cx - 1), iround(H * 0.45), iround(cx), c.h - 2, R::Brown);
            p.rect(iround(cx - 2), iround(H * 0.4), iround(cx + 1), iround(H * 0.48), R::Grey);
            // Two flickers per loop, and the phase offset of 1 keeps the first frame away from the
            // middle size.
            double fl = 1 + 0.2 * std::sin(2 * kPi * c.t * 2 + 1);
            p.glow(cx, H * 0.3, W * 0.45 * fl, R::Orange, 1, 0.7);
            p.ellipse(cx - 0.5, H * 0.3, W * 0.16 * fl, H * 0.14 * fl, R::Orange, false, 2);
            p.ellipse(cx - 0.5, H * 0.33, W * 0.08 * fl, H * 0.07 * fl, R::Yellow, false, 3);
            // Picks out the flame by its ramps and marks it as glowing, the same mark the splat
            // below uses to go without an outline. The brown pole and the grey bracket are left
            // alone, so a flame colour used on them would be marked too.
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    if (p.filled(x, y) &&
                        (p.at(x, y).ramp == int8_t(R::Orange) || p.at(x, y).ramp == int8_t(R::Yellow)))
                        p.at(x, y).glow = true;
            break;
        }
        case 5: {  // pillar / statue
            p.rect(iround(cx - W * 0.3), iround(H * 0.12), iround(cx + W * 0.3), c.h - 3, m);
            p.rect(iround(cx - W * 0.4), c.h - 4, iround(cx + W * 0.4), c.h - 2, m, false, 1);
            p.rect(iround(cx - W * 0.4), iround(H * 0.08), iround(cx + W * 0.4), iround(H * 0.16), m, false,
                   2);
            for (double x = cx - W * 0.15; x < cx + W * 0.3; x += std::max(2.0, W * 0.15))
                p.line(x, H * 0.2, x, H - 5, m, 0, 1);
            break;
        }
        case 6: {  // barrel
            p.ellipse(cx, H / 2, W * 0.42, H * 0.45, R::Brown);
            p.line(cx - W * 0.4, H * 0.3, cx + W * 0.4, H * 0.3, R::Grey, 2, 1);
            p.line(cx - W * 0.4, H * 0.7, cx + W * 0.4, H * 0.7, R::Grey, 1, 1);
            break;
        }
        case 7: {  // plant
            for (int k = 0; k < 5; ++k) {
                // Five leaves fan out from one root, from 36 to 144 degrees, with alternating
                // shades so that neighbours stay apart.
                double an = kPi * (0.2 + 0.6 * k / 4);
                p.line(cx, H - 2, cx + std::cos(an) * W * 0.45, H - 2 - std::sin(an) * H * 0.8, m,
                       k % 2 ? 2 : 1, 1.5);
            }
            p.px(iround(cx), iround(H * 0.25), c.r.accent, 3);
            break;
        }
        case 8: {  // floor spikes rising over the frames
            // Spikes rise from 0 to 1 over the frames, and a single frame shows them fully out.
            double up = c.frames > 1 ? double(c.frame) / (c.frames - 1) : 1;
            p.rect(1, c.h - 4, c.w - 2, c.h - 2, R::Stone, true);
            int n = std::max(2, c.w / 6);
            for (int k = 0; k < n; ++k) {
                double x = (k + 0.5) * W / n;
                // The tip travels from the base plate up to row 2, whatever the height. On the
                // first frame the triangles would be flat, so only the plate is drawn.
                double top = H - 4 - (H - 6) * up;
                double xs[3] = {x - W / n * 0.35, x + W / n * 0.35, x};
                double ys[3] = {H - 4.0, H - 4.0, top};
                if (up > 0.05) p.poly(xs, ys, 3, R::Silver);
            }
            break;
        }
        case 9: {  // stone block
            p.rect(1, 1, c.w - 2, c.h - 2, m);
            p.rect(2, 2, c.w - 3, iround(H * 0.3), m, false, 2);
            p.ink_line(W * 0.3, H * 0.5, W * 0.45, H * 0.7);
            break;
        }
        case 10: {  // pedestal
            p.rect(iround(W * 0.15), iround(H * 0.45), c.w - 1 - iround(W * 0.15), c.h - 2, m);
            p.rect(iround(W * 0.08), iround(H * 0.38), c.w - 1 - iround(W * 0.08), iround(H * 0.48), m, false,
                   2);
            break;
        }
        default: {  // sign
            p.rect(iround(cx - 1), iround(H * 0.5), iround(cx), c.h - 2, R::Brown);
            p.rect(2, iround(H * 0.15), c.w - 3, iround(H * 0.55), R::Brown);
            for (int k = 0; k < 2; ++k)
                p.line(4, H * 0.28 + k * H * 0.12, W - 5, H * 0.28 + k * H * 0.12, R::Dark, 2, 1);
            break;
        }
    }
}

// ---------------------------------------------------------------- shots, effects and the interface
void projectile(Ctx& c) {
    Painter& p = c.p;
    const double W = c.w, H = c.h, cx = W / 2, cy = H / 2, r = std::min(W, H) / 2 - 1;
    const Ramp m = c.r.main;
    switch (c.r.variant % 6) {
        case 1: {  // arrow pointing right (rotated by the drawer)
            p.line(1, cy, W - 3, cy, R::Brown, 2, 1);
            double xs[3] = {W - 4.0, W - 1.0, W - 4.0}, ys[3] = {cy - 2, cy + 0.5, cy + 3};
            p.poly(xs, ys, 3, R::Silver);
            p.px(1, iround(cy) - 1, m, 2);
            p.px(1, iround(cy) + 1, m, 2);
            break;
        }
        case 2: {  // fireball with a tail
            // Glow, flame and core are stacked from large to small, and the two inner ones sit
            // further to the right. That leaves the glow trailing behind as the tail.
            p.glow(cx, cy, r + 0.5, R::Orange, 1, 0.9);
            p.ellipse(cx + r * 0.2, cy, r * 0.65, r * 0.6, R::Orange, false, 2);
            p.ellipse(cx + r * 0.3, cy, r * 0.35, r * 0.3, R::Yellow, false, 3);
            break;
        }
        case 3: {  // bolt
            p.line(1, cy, W - 2, cy, m, 2, std::max(1.0, H * 0.3));
            p.line(1, cy, W - 2, cy, R::White, 3, 1);
            p.glow(cx, cy, r + 1, m, 1, 0.5);
            break;
        }
        case 4: {  // spinning star
            // The star has four long points, so a quarter turn brings it back onto itself and
            // closes the loop.
            double rot = c.t * kPi / 2;
            double xs[8], ys[8];
            for (int k = 0; k < 8; ++k) {
                double an = rot + k * kPi / 4, rr = k % 2 ? r * 0.35 : r;
                xs[k] = cx + std::cos(an) * rr;
                ys[k] = cy + std::sin(an) * rr;
            }
            p.poly(xs, ys, 8, m == R::Green ? R::Silver : m);
            p.ink(iround(cx - 0.5), iround(cy - 0.5));
            break;
        }
        case 5: {  // bubble
            p.ellipse(cx, cy, r, r, m, false, 2);
            p.ellipse(cx, cy, r - 1, r - 1, m, false, 1);
            // Uses the shade as a selector: the inner ellipse is the only part at level 1, and it
            // alone turns translucent. The rim at level 2 stays solid, and so does the highlight,
            // which is added afterwards. Changing either level would break the selection.
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    if (p.filled(x, y) && p.at(x, y).level == 1) p.at(x, y).alpha = 110;
            p.px(iround(cx - r * 0.4), iround(cy - r * 0.4), R::White, 3);
            break;
        }
        default: {  // glowing orb, pulsing
            double pr = r * (c.frames > 1 ? 0.6 + 0.12 * std::sin(2 * kPi * c.t) : 0.65);
            p.glow(cx, cy, r + 0.5, m, 1, 0.8);
            p.ellipse(cx, cy, pr, pr, m, false, 2);
            p.ellipse(cx - pr * 0.2, cy - pr * 0.2, pr * 0.5, pr * 0.5, R::White, false, 3);
            // Marks the whole orb as glowing, so its soft edge is not ringed by an outline.
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    if (p.filled(x, y)) p.at(x, y).glow = true;
            break;
        }
    }
}

// Effects play once, so they follow prog instead of the looping phase: e is 0 on the first frame
// and 1 on the last. A single frame stays at 0 and shows the beginning.
void effect(Ctx& c) {
    Painter& p = c.p;
    const double W = c.w, H = c.h, cx = W / 2, cy = H / 2, R0 = std::min(W, H) / 2 - 0.5;
    const double e = c.prog;
    const Ramp m = c.r.main;
    // Takes opacities outside 0..1 on purpose. fade(1.2 - e) stays solid until e passes 0.2 and
    // still has about a fifth left at the end, so the last frame is not empty.
    auto fade = [&](double a) { return uint8_t(std::clamp(a, 0.0, 1.0) * 255); };
    switch (c.r.variant % 10) {
        case 0: {  // burst of rays
            int n = 8;
            for (int k = 0; k < n; ++k) {
                // The seed turns the burst by up to 0.6 radians, so several of them do not look
                // stamped.
                double an = k * 2 * kPi / n + (c.r.seed % 7) * 0.1;
                // Both ends of a ray move outwards, the inner one from 0 to 0.6 of the radius and
                // the outer one from 0.35 to 1, so the rays fly off and leave the middle empty.
                // Steps of half a pixel keep slanted rays closed.
                double r0 = R0 * e * 0.6, r1 = R0 * (0.35 + 0.65 * e);
                for (double d = r0; d <= r1; d += 0.5)
                    p.px(iround(cx + std::cos(an) * d - 0.5), iround(cy + std::sin(an) * d - 0.5), m,
                         d > r1 - 1 ? 3 : 2, fade(1.2 - e), true);
            }
            if (e < 0.5) p.glow(cx, cy, R0 * (0.6 - e), R::White, 3, 1);
            break;
        }
        case 1: {  // smoke puff
            double rr = R0 * (0.45 + 0.55 * e);
            for (int k = 0; k < 4; ++k) {
                // Four overlapping discs form the puff, and the e term lifts them together as it
                // grows.
                double an = k * kPi / 2 + 0.6;
                double ox = std::cos(an) * rr * 0.35, oy = std::sin(an) * rr * 0.35 - e * R0 * 0.2;
                for (int y = 0; y < c.h; ++y)
                    for (int x = 0; x < c.w; ++x) {
                        double d = std::hypot(x + 0.5 - cx - ox, y + 0.5 - cy - oy) / (rr * 0.65);
                        // Holes open where the dither value falls under a threshold that climbs to
                        // 0.8, so the smoke breaks up as well as fading.
                        if (d > 1 || dither(x, y) < e * 0.8) continue;
                        int lv = (y + 0.5 - cy - oy) < -rr * 0.2 ? 3 : d < 0.6 ? 2 : 1;
                        // Where discs overlap the lighter shade wins, whichever disc came first,
                        // so later discs do not cut dark edges into earlier ones.
                        if (!p.filled(x, y) || p.at(x, y).level < lv)
                            p.px(x, y, m, lv, fade(1 - e * 0.6), true);
                    }
            }
            break;
        }
        case 2: {  // sparks flying out
            // Seeded without the frame, so each spark draws the same angle and speed in all frames
            // and travels along a straight line. The shared generator is seeded per frame and
            // would make the sparks jump about.
            Random local(double(c.r.seed) + 17);
            for (int k = 0; k < 16; ++k) {
                double an = local.next01() * 2 * kPi, sp = 0.4 + local.next01() * 0.6;
                double d = R0 * sp * (0.2 + 0.8 * e);
                p.px(iround(cx + std::cos(an) * d - 0.5), iround(cy + std::sin(an) * d - 0.5),
                     k % 3 ? m : R::White, 3, fade(1.3 - e), true);
            }
            break;
        }
        case 3: {  // splat (frames are different shapes, not a motion)
            // Here the frame does go into the seed, since the frames are separate shapes to choose
            // from.
            Random local(double(c.r.seed) + c.frame * 31);
            int blobs = 5 + c.frame % 3;
            for (int k = 0; k < blobs; ++k) {
                double an = local.next01() * 2 * kPi, d = local.next01() * R0 * 0.6;
                double rr = R0 * (0.15 + local.next01() * 0.3);
                p.ellipse(cx + std::cos(an) * d, cy + std::sin(an) * d, rr, rr * 0.8, m, false,
                          k == 0 ? 2 : 1);
            }
            for (int k = 0; k < 5; ++k) {
                double an = local.next01() * 2 * kPi, d = R0 * (0.7 + local.next01() * 0.25);
                p.px(iround(cx + std::cos(an) * d), iround(cy + std::sin(an) * d), m, 1);
            }
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    if (p.filled(x, y)) p.at(x, y).glow = true;  // decals have no outline
            break;
        }
        case 4: {  // expanding ring
            // The ring thins out as it grows but keeps at least one pixel.
            double rr = R0 * (0.2 + 0.8 * e), th = std::max(1.0, R0 * 0.25 * (1 - e));
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                    if (d <= rr && d >= rr - th) p.px(x, y, m, d > rr - 1 ? 3 : 2, fade(1.1 - e), true);
                }
            break;
        }
        case 5: {  // explosion: a fireball that turns into smoke
            // The fireball reaches full size at two thirds of the time and then only cools down
            // and breaks up.
            double rr = R0 * (0.5 + 0.5 * std::min(1.0, e * 1.5));
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / rr;
                    if (d > 1) continue;
                    // Heat falls towards the rim and with time, and the dither term roughens the
                    // borders between the colours. Leaving that term out, the centre goes from 1.3
                    // (white) through 0.7 at half time (yellow) to 0.1 at the end (grey smoke).
                    double heat = (1 - d) * (1.3 - e * 1.2) + (dither(x, y) - 0.5) * 0.3;
                    // From e = 0.6 on, pixels drop out at a rising rate, up to a threshold of 0.88
                    // on the last frame.
                    if (e > 0.6 && dither(x, y) < (e - 0.6) * 2.2) continue;
                    if (heat > 0.75)
                        p.px(x, y, R::White, 3, 255, true);
                    else if (heat > 0.45)
                        p.px(x, y, R::Yellow, 2, 255, true);
                    else if (heat > 0.15)
                        p.px(x, y, R::Orange, 1, 255, true);
                    else
                        p.px(x, y, R::Grey, d < 0.7 ? 1 : 0, fade(1.2 - e), true);
                }
            break;
        }
        case 6: {  // flash
            p.glow(cx, cy, R0 * (1 - e * 0.5), m == R::Green ? R::White : m, 2, 1.2 - e);
            break;
        }
        case 7: {  // twinkle
            // The arms grow and shrink again within one play, longest at the middle. The minimum
            // of 1 leaves a small cross on the first and the last frame.
            double s = std::sin(kPi * e);
            int len = std::max(1, iround(R0 * s));
            for (int k = -len; k <= len; ++k) {
                p.px(iround(cx - 0.5) + k, iround(cy - 0.5), m, std::abs(k) < len / 2 + 1 ? 3 : 2, 255, true);
                p.px(iround(cx - 0.5), iround(cy - 0.5) + k, m, std::abs(k) < len / 2 + 1 ? 3 : 2, 255, true);
            }
            break;
        }
        case 8: {  // light: dark all over but a soft window in the middle (lighting overlays)
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    double d = std::hypot((x + 0.5 - cx) / (W / 2), (y + 0.5 - cy) / (H / 2));
                    // Clear up to 0.45 of the way to the edge and fully dark from 1.05 on. The
                    // corners, at about 1.41, are therefore dark.
                    double a = std::clamp((d - 0.45) / 0.6, 0.0, 1.0);
                    // Cuts the fall-off into five steps and uses the dither value to mix
                    // neighbouring ones: 0.5 becomes 0.4 at some pixels and 0.6 at others. The
                    // factor 0.99 keeps a dither value of up to 1 from lifting a clear pixel to
                    // the first step, so the window stays free of specks.
                    a = std::floor(a * 5 + dither(x, y) * 0.99) / 5;
                    if (a > 0) p.px(x, y, c.r.main == R::Green ? R::Black : c.r.main, 0, fade(a), true);
                }
            break;
        }
        default: {  // shadow under a figure
            p.ellipse(cx, cy, W / 2 - 0.5, H / 2 - 0.5, R::Black, false, 0);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    if (p.filled(x, y)) {
                        p.at(x, y).alpha = 160;
                        p.at(x, y).glow = true;
                    }
            break;
        }
    }
}

// Interface pieces fill the sprite up to a one-pixel border and are built from overlapping strips.
// Where strips cross, the later one decides the corner.
void panel(Ctx& c) {
    Painter& p = c.p;
    const int W = c.w, H = c.h;
    const Ramp m = c.r.main;
    switch (c.r.variant % 9) {
        case 1: {  // button: raised, pressed on frame 1
            bool down = c.frame % 2 == 1;
            // Pressed, the button's top edge moves down a row and the dark strip at its foot goes
            // away, so it seems to sink while its bottom edge stays put.
            p.rect(1, down ? 2 : 1, W - 2, H - 2, m);
            if (!down) p.line(2, H - 2, W - 3, H - 2, m, 0, 1);
            p.line(2, down ? 3 : 2, W - 3, down ? 3 : 2, m, 3, 1);
            break;
        }
        case 2: {  // bar frame
            // Two sides are light and two dark, over a dark filling, which gives the bar's frame
            // its raised look.
            p.rect(1, 1, W - 2, H - 2, R::Dark, false, 0);
            p.rect(1, 1, W - 2, 1, m, false, 2);
            p.rect(1, H - 2, W - 2, H - 2, m, false, 1);
            p.rect(1, 1, 1, H - 2, m, false, 2);
            p.rect(W - 2, 1, W - 2, H - 2, m, false, 1);
            break;
        }
        case 3: {  // item slot
            p.rect(1, 1, W - 2, H - 2, m);
            // The dark inner field starts two pixels in from the slot's edge, which leaves a
            // coloured rim around the item.
            p.rect(3, 3, W - 4, H - 4, R::Dark, false, 1);
            break;
        }
        case 4: {  // speech box
            p.rect(1, 1, W - 2, H - 2, R::Black, false, 1);
            p.rect(1, 1, W - 2, 1, R::White, false, 3);
            p.rect(1, H - 2, W - 2, H - 2, R::White, false, 3);
            p.rect(1, 1, 1, H - 2, R::White, false, 3);
            p.rect(W - 2, 1, W - 2, H - 2, R::White, false, 3);
            break;
        }
        case 5: {  // ribbon banner
            p.rect(3, 2, W - 4, H - 3, m);
            double lx[3] = {0.5, 4.0, 4.0}, ly[3] = {H / 2.0, 2.0, H - 3.0};
            p.poly(lx, ly, 3, m, false, 0);
            double rxs[3] = {W - 0.5, W - 4.0, W - 4.0}, rys[3] = {H / 2.0, 2.0, H - 3.0};
            p.poly(rxs, rys, 3, m, false, 0);
            break;
        }
        case 6: {  // pointer arrow
            double xs[3] = {1, W - 2.0, W * 0.45}, ys[3] = {1, H * 0.45, H - 2.0};
            p.poly(xs, ys, 3, m == R::Green ? R::White : m);
            break;
        }
        case 7: {  // stick base
            p.ellipse(W / 2.0, H / 2.0, W / 2.0 - 1, H / 2.0 - 1, m, false, 1);
            p.ellipse(W / 2.0, H / 2.0, W / 2.0 - 3, H / 2.0 - 3, m, false, 0);
            // The base lets the game show through at alpha 150, while the knob in the next case
            // stays solid and stands out on it.
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    if (p.filled(x, y)) p.at(x, y).alpha = 150;
            break;
        }
        case 8: {  // stick knob
            p.ellipse(W / 2.0, H / 2.0, W / 2.0 - 1, H / 2.0 - 1, m);
            break;
        }
        default: {  // panel with a bevelled border and rivets
            p.rect(1, 1, W - 2, H - 2, R::Dark, false, 1);
            p.rect(1, 1, W - 2, 2, m, false, 2);
            p.rect(1, H - 3, W - 2, H - 2, m, false, 0);
            p.rect(1, 1, 2, H - 2, m, false, 1);
            p.rect(W - 3, 1, W - 2, H - 2, m, false, 1);
            // Rivets need room inside the border, so panels of 12 pixels or less on either side go
            // without.
            if (W > 12 && H > 12)
                for (int k = 0; k < 4; ++k) p.px(k % 2 ? W - 4 : 3, k < 2 ? 3 : H - 4, R::Gold, 3);
            break;
        }
    }
}

// Symbols are drawn flat, mostly at one level, so that they read as signs rather than lit objects.
// They keep the recipe's main ramp, green included; the crown and the last symbol are the two that
// turn green into gold.
void glyph(Ctx& c) {
    Painter& p = c.p;
    const double W = c.w, H = c.h, cx = W / 2, cy = H / 2, r = std::min(W, H) / 2 - 1.5;
    const Ramp m = c.r.main;
    switch (c.r.variant % 16) {
        case 0: {
            double xs[3] = {cx - r, cx + r, cx - r}, ys[3] = {cy - r, cy, cy + r};
            p.poly(xs, ys, 3, m, false, 2);
            break;
        }
        case 1:
            p.line(cx - r, cy - r, cx + r, cy + r, m, 2, 2);
            p.line(cx + r, cy - r, cx - r, cy + r, m, 2, 2);
            break;
        case 2:
            p.line(cx - r, cy, cx - r * 0.3, cy + r * 0.7, m, 2, 2);
            p.line(cx - r * 0.3, cy + r * 0.7, cx + r, cy - r * 0.8, m, 2, 2);
            break;
        case 3: {
            Recipe s = c.r;
            s.variant = 18;
            // The star comes from the item icons. Passing frame 0 of 1 makes it a still picture,
            // without the sparkle of an animated icon.
            Ctx sc{c.p, s, c.w, c.h, 0, 1, 0, 0, c.rnd};
            item_icon(sc);
            break;
        }
        case 4:
            p.ellipse(cx, cy, r, r, m, false, 2);
            break;
        case 5:
            p.rect(iround(cx - r), iround(cy - r), iround(cx + r) - 1, iround(cy + r) - 1, m, false, 2);
            break;
        case 6: {
            double xs[3] = {cx, cx + r, cx - r}, ys[3] = {cy - r, cy + r, cy + r};
            p.poly(xs, ys, 3, m, false, 2);
            break;
        }
        case 7:
            p.line(cx - r, cy, cx + r, cy, m, 2, 2);
            p.line(cx, cy - r, cx, cy + r, m, 2, 2);
            break;
        case 8:
            p.line(cx - r, cy, cx + r, cy, m, 2, 2);
            break;
        case 9:
            p.line(cx - r * 0.5, cy - r * 0.5, cx, cy - r, m, 2, 1.5);
            p.line(cx, cy - r, cx + r * 0.5, cy - r * 0.4, m, 2, 1.5);
            p.line(cx + r * 0.5, cy - r * 0.4, cx, cy + r * 0.2, m, 2, 1.5);
            // The dot is a single pixel, set off from the hooked stroke by a gap, as in the bar
            // and dot of the next symbol.
            p.px(iround(cx - 0.5), iround(cy + r * 0.8), m, 2);
            break;
        case 10:
            p.line(cx, cy - r, cx, cy + r * 0.3, m, 2, 2);
            p.px(iround(cx - 0.5), iround(cy + r * 0.85), m, 2);
            break;
        case 11: {  // skull
            p.ellipse(cx, cy - r * 0.15, r * 0.85, r * 0.75, m, false, 2);
            p.rect(iround(cx - r * 0.4), iround(cy + r * 0.4), iround(cx + r * 0.4), iround(cy + r * 0.8), m,
                   false, 2);
            p.ink(iround(cx - r * 0.35), iround(cy - r * 0.1));
            p.ink(iround(cx + r * 0.35), iround(cy - r * 0.1));
            break;
        }
        case 12: {  // door
            p.rect(iround(cx - r * 0.7), iround(cy - r * 0.6), iround(cx + r * 0.7), iround(cy + r), m, false,
                   2);
            p.ellipse(cx, cy - r * 0.6, r * 0.7, r * 0.45, m, false, 2);
            p.px(iround(cx + r * 0.35), iround(cy + r * 0.2), R::Black, 0);
            break;
        }
        case 13: {  // crown
            double xs[7] = {cx - r, cx - r, cx - r * 0.5, cx, cx + r * 0.5, cx + r, cx + r};
            double ys[7] = {cy + r * 0.6, cy - r * 0.6, cy, cy - r * 0.8, cy, cy - r * 0.6, cy + r * 0.6};
            p.poly(xs, ys, 7, m == R::Green ? R::Gold : m, false, 2);
            break;
        }
        case 14: {  // chest
            p.rect(iround(cx - r), iround(cy - r * 0.3), iround(cx + r) - 1, iround(cy + r * 0.8), m, false,
                   2);
            p.rect(iround(cx - r), iround(cy - r * 0.8), iround(cx + r) - 1, iround(cy - r * 0.4), m, false,
                   3);
            // The gap between the lid and the box is what separates them in a single colour, and
            // the black pixel marks the lock at the box's upper edge.
            p.px(iround(cx - 0.5), iround(cy - r * 0.3), R::Black, 0);
            break;
        }
        default:
            p.ellipse(cx, cy, r * 0.8, r, m == R::Green ? R::Gold : m, false, 2);
            break;
    }
}

}  // namespace

void paint(const Recipe& r, int w, int h, int frame, int frames, Image& out) {
    w = std::max(1, w);
    h = std::max(1, h);
    frames = std::max(1, frames);
    Painter p(w, h);
    // The result depends on the arguments alone, so a frame can be painted late, again or out of
    // order and come out the same, which deferred frames rely on. Frame and seed share one number:
    // seed 1 at frame 7 and seed 2 at frame 0 both start the generator at 14.
    Random rnd(double(r.seed) * 7.0 + frame);
    // The context only refers to the painter, the recipe and the generator, which live until this
    // function returns. The test on frames keeps a still sprite from dividing by zero.
    Ctx c{p,  r, w, h, frame, frames, double(frame) / frames, frames > 1 ? double(frame) / (frames - 1) : 0,
          rnd};
    switch (r.family) {
        case Family::Blob:
            blob(c);
            break;
        case Family::Humanoid:
            humanoid(c, false);
            break;
        case Family::Skeleton:
            humanoid(c, true);
            break;
        case Family::Beast:
            beast(c);
            break;
        case Family::Flyer:
            flyer(c);
            break;
        case Family::Tile:
            tile(c);
            break;
        case Family::Wall:
            wall(c);
            break;
        case Family::Door:
            door(c);
            break;
        case Family::Chest:
            chest(c);
            break;
        case Family::ItemIcon:
            item_icon(c);
            break;
        case Family::Pickup:
            pickup(c);
            break;
        case Family::Prop:
            prop(c);
            break;
        case Family::Projectile:
            projectile(c);
            break;
        case Family::Effect:
            effect(c);
            break;
        case Family::Panel:
            panel(c);
            break;
        case Family::Glyph:
            glyph(c);
            break;
    }
    // Tiles and walls go edge to edge, where an outline would draw a grid over the room, and
    // effects are meant to end softly. The recipe can switch the outline off for the other
    // families but cannot switch it on for these three.
    bool outline =
        r.outline && r.family != Family::Tile && r.family != Family::Wall && r.family != Family::Effect;
    // The families only fill the painter's layers. Nothing reaches out before this call, so it has
    // to stay last.
    p.resolve(out, outline);
}

}  // namespace eng::art
