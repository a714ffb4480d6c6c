#include "enemies/jumper_art.hpp"

#include <algorithm>

#include "assets.hpp"
#include "enemies/obj_Mimic.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace game::enemy_spr {

namespace {

using eng::art::Painter;
using eng::art::Ramp;

constexpr int kChestW = 18, kChestH = 18;

// Adds a sprite of `frames` frames whose every frame `paint` draws on a painter of its size.
template <class Paint>
void painted(int index, int frames, int w, int h, int margin, double speed, Paint paint) {
    eng::sprites().add(painted_sprite(index, frames, w, h, speed, margin));
    for (int f = 0; f < frames; ++f)
        eng::sprites().set_frame_painter(index, f, [paint, f, w, h](eng::Image& img) {
            Painter p(w, h);
            paint(p, f);
            p.resolve(img, true);
        });
}

// The chest's box from row `top` down to the bottom: planks, gold bands and corners.
void chest_box(Painter& p, int top) {
    const int x0 = 1, x1 = kChestW - 2, y1 = kChestH - 2;
    p.rect(x0, top, x1, y1, Ramp::Brown);
    for (int x = x0 + 3; x < x1; x += 4) p.line(x, top + 1, x, y1 - 1, Ramp::Brown, 0, 1);
    p.line(x0, top, x1, top, Ramp::Gold, 2, 1);
    p.rect(x0, y1 - 1, x1, y1, Ramp::Gold, false, 1);
    p.line(x0 + 1, top, x0 + 1, y1, Ramp::Gold, 1, 1);
    p.line(x1 - 1, top, x1 - 1, y1, Ramp::Gold, 1, 1);
}

// The lid, its lower edge at row `bottom`.
void chest_lid(Painter& p, int bottom) {
    const int x0 = 1, x1 = kChestW - 2;
    p.ellipse(kChestW / 2.0, bottom - 3.5, (x1 - x0 + 1) / 2.0, 3.5, Ramp::Brown);
    p.rect(x0, bottom - 3, x1, bottom, Ramp::Brown, false, 2);
    p.line(x0, bottom, x1, bottom, Ramp::Gold, 2, 1);
    p.line(kChestW / 2.0, bottom - 6, kChestW / 2.0, bottom, Ramp::Gold, 1, 1);
}

void closed_chest(Painter& p, int frame) {
    const int seam = 9;
    chest_box(p, seam);
    chest_lid(p, seam);
    // The lock.
    p.rect(kChestW / 2 - 1, seam - 1, kChestW / 2, seam + 2, Ramp::Silver, false, 2);
    p.ink(kChestW / 2, seam + 1);
    // The glint, crossing the lid over frames 1 to 3.
    if (frame > 0) {
        const int gx = 2 + frame * 4, gy = seam - 4;
        p.px(gx, gy, Ramp::White, 3, 255, true);
        p.px(gx - 1, gy, Ramp::White, 2, 200, true);
        p.px(gx + 1, gy, Ramp::White, 2, 200, true);
        p.px(gx, gy - 1, Ramp::White, 2, 200, true);
        p.px(gx, gy + 1, Ramp::White, 2, 200, true);
    }
}

void biting_chest(Painter& p, int frame) {
    // How far the lid stands open on each frame: up, wide, then snapping shut.
    static const int kGap[obj_Mimic::kBiteFrames] = {2, 5, 6, 4, 1, 0};
    const int gap = kGap[std::clamp(frame, 0, obj_Mimic::kBiteFrames - 1)];
    const int seam = 10;
    chest_box(p, seam);
    if (gap > 0) {
        // The mouth: dark red inside, a pink tongue, white teeth on both jaws.
        p.rect(2, seam - gap, kChestW - 3, seam, Ramp::Red, false, 0);
        p.ellipse(kChestW / 2.0, seam - 0.5, 3, 1.2, Ramp::Pink, false, 2);
        for (int x = 3; x <= kChestW - 4; x += 3) {
            p.px(x, seam - gap, Ramp::White, 3);
            p.px(x + 1, seam - gap, Ramp::White, 3);
            if (gap > 2) p.px(x, seam - gap + 1, Ramp::White, 2);
            p.px(x + 1, seam - 1, Ramp::White, 3);
            p.px(x + 2, seam - 1, Ramp::White, 3);
        }
    }
    chest_lid(p, seam - gap - (gap > 0 ? 1 : 0));
    // Angry eyes under the lid's rim.
    if (gap >= 4) {
        p.px(5, seam - gap + 2, Ramp::Yellow, 3, 255, true);
        p.px(kChestW - 6, seam - gap + 2, Ramp::Yellow, 3, 255, true);
    }
}

// A ring of dust, spreading and thinning over the frames.
void landing_dust(Painter& p, int frame) {
    const double cx = p.w() / 2.0, cy = p.h() / 2.0 + 2;
    const double rx = 5 + frame * 1.8, ry = 2 + frame * 0.6;
    const int alpha = 230 - frame * 35;
    for (int y = 0; y < p.h(); ++y)
        for (int x = 0; x < p.w(); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            const double d = dx * dx + dy * dy;
            if (d > 1 || d < 0.45) continue;
            if (eng::art::dither(x, y) < 0.15 * frame) continue;
            p.px(x, y, Ramp::Bone, d > 0.8 ? 1 : 2, uint8_t(alpha), true);
        }
}

// The sword on its side, blade to the right.
void flat_sword(Painter& p, int) {
    const double my = p.h() / 2.0;
    p.rect(1, int(my) - 1, 3, int(my), Ramp::Gold, false, 2);            // pommel
    p.rect(4, int(my) - 1, 6, int(my), Ramp::Brown, false, 1);           // grip
    p.rect(7, int(my) - 3, 8, int(my) + 2, Ramp::Gold, false, 2);        // guard
    p.rect(9, int(my) - 1, p.w() - 4, int(my), Ramp::Silver, false, 2);  // blade
    p.line(9, my - 1, p.w() - 4, my - 1, Ramp::White, 3, 1);
    p.px(p.w() - 3, int(my) - 1, Ramp::Silver, 2);
    p.px(p.w() - 3, int(my), Ramp::Silver, 1);
    p.px(p.w() - 2, int(my), Ramp::Silver, 2);
}

}  // namespace

void register_jumper_sprites() {
    painted(spr::spr_Cofre_Treasure, obj_Mimic::kChestFrames, kChestW, kChestH, 2, 0.2, closed_chest);
    painted(spr::spr_Cofre_Mimic_Treasure_Comiendo, obj_Mimic::kBiteFrames, kChestW, kChestH, 2, 0.2,
            biting_chest);
    painted(spr::sprJumperDust, 6, 28, 14, 0, 0.5, landing_dust);
    painted(spr::sprMagicSwordFlat, 1, 22, 10, 1, 0, flat_sword);
}

}  // namespace game::enemy_spr
