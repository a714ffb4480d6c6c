/*
 * Fills the sprite bank in two ways. The first group is only described, by family, colour ramp and
 * variant, and handed to the art engine as one batch. Four others are drawn here: paint_sprite
 * adds the sprite's measurements, then calls a paint function once for each frame with a new
 * painter and the frame number. The paint functions keep no state, so a frame's look depends on
 * its number alone.
 */
#include "core/presentation_sprites.hpp"

#include <cmath>
#include <functional>
#include <string>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace game {

namespace {

using eng::art::Family;
using eng::art::Ramp;

// The canvas is square with the origin at its exact centre: a size of 16 gives 8, 8, and an odd
// size would give a half pixel.
eng::art::SpriteDef family_sprite(const char* name, int index, int frames, int size, Family family, Ramp main,
                                  int variant, double speed = 1) {
    eng::art::SpriteDef d;
    d.name = name;
    d.index = index;
    d.frames = frames;
    d.w = d.h = size;
    d.xorig = d.yorig = size / 2.0;
    d.speed = speed;
    d.recipe.family = family;
    d.recipe.main = main;
    d.recipe.variant = variant;
    return d;
}

// A sprite painted frame by frame with the painter's shapes, lit from the top left and outlined.
void paint_sprite(int index, int frames, int w, int h, double xorig, double yorig,
                  const std::function<void(eng::art::Painter&, int frame)>& paint, bool outline = true) {
    eng::SpriteInfo info = painted_sprite(index, frames, w, h, 0);
    info.xorig = xorig;
    info.yorig = yorig;
    // The box is inset by a quarter of the size on each side, in whole pixels: width 8 gives 2 to
    // 5, width 5 gives 1 to 3, width 12 gives 3 to 8.
    info.bbox_left = w / 4;
    info.bbox_top = h / 4;
    info.bbox_right = w - 1 - w / 4;
    info.bbox_bottom = h - 1 - h / 4;
    eng::sprites().add(info);
    for (int f = 0; f < frames; ++f) {
        eng::art::Painter p(w, h);
        paint(p, f);
        eng::Image img;
        p.resolve(img, outline);
        eng::sprites().set_frame_pixels(index, f, img);
    }
}

// Gib chunks: a lump of flesh with a lighter streak, a different shape per frame.
void paint_gib(eng::art::Painter& p, int f) {
    // The tables have four entries indexed by the frame, so this must not be used for a sprite of
    // more than four frames.
    const double rx[] = {2.4, 2.0, 2.8, 1.8}, ry[] = {1.8, 2.4, 1.6, 2.0};
    p.ellipse(4, 4, rx[f], ry[f], Ramp::Red);
    if (f % 2 == 0)
        p.ellipse(3 + f * 0.3, 3.5, 1, 0.8, Ramp::Pink, false, 2);
    else
        p.px(5, 3, Ramp::Bone, 3);
}

// Debris shards: small angular pieces of stone.
void paint_shard(eng::art::Painter& p, int f) {
    // Each row is one frame's four corners, with x and y in matching order: frame 0 runs through
    // 2,2 then 6,3 then 5,6 then 2,5.
    const double xs[4][4] = {{2, 6, 5, 2}, {3, 6, 4, 1}, {1, 5, 6, 3}, {2, 5, 6, 2}};
    const double ys[4][4] = {{2, 3, 6, 5}, {1, 3, 6, 4}, {3, 1, 5, 6}, {3, 2, 5, 6}};
    p.poly(xs[f], ys[f], 4, f == 3 ? Ramp::Bone : Ramp::Stone);
}

void paint_casing(eng::art::Painter& p, int) {
    p.rect(2, 1, 2, 3, Ramp::Gold, false, 3);
}

void paint_disk(eng::art::Painter& p, int) {
    // The body spans 1 to 10 on a canvas of 12 pixels, which leaves a margin of one pixel all
    // round; the smaller pieces are laid over it afterwards.
    p.rect(1, 1, 10, 10, Ramp::Navy);
    p.rect(3, 1, 8, 4, Ramp::Silver, false, 3);
    p.rect(6, 2, 7, 3, Ramp::Navy, false, 1);
    p.rect(3, 7, 8, 10, Ramp::White, false, 3);
}

}  // namespace

void add_presentation_sprites() {
    eng::art::add_sprites({
        family_sprite("sprFxSmoke", spr::sprFxSmoke, 6, 16, Family::Effect, Ramp::Grey, 1),
        family_sprite("sprFxSmoke2", spr::sprFxSmoke2, 6, 16, Family::Effect, Ramp::Stone, 1),
        family_sprite("sprFxShield", spr::sprFxShield, 6, 32, Family::Effect, Ramp::Teal, 4),
        family_sprite("sprFxHit", spr::sprFxHit, 4, 16, Family::Effect, Ramp::White, 0),
        family_sprite("sprFxUseItem", spr::sprFxUseItem, 6, 24, Family::Effect, Ramp::Gold, 2),
        family_sprite("sprFxLazerShield", spr::sprFxLazerShield, 4, 16, Family::Effect, Ramp::Pink, 2),
        family_sprite("sprFxLaserParticle", spr::sprFxLaserParticle, 4, 8, Family::Effect, Ramp::White, 7,
                      0.5),
        family_sprite("sprMurkmawDecoration", spr::sprMurkmawDecoration, 4, 32, Family::Humanoid,
                      Ramp::Purple, 0, 0.3),
        family_sprite("sprUnlockToast", spr::sprUnlockToast, 1, 24, Family::Panel, Ramp::Gold, 3, 0),
    });
    paint_sprite(spr::sprGuts, 4, 8, 8, 4, 4, paint_gib);
    paint_sprite(spr::sprFloorDetail, 4, 8, 8, 4, 4, paint_shard);
    paint_sprite(spr::sprBulletPellet, 1, 5, 5, 2, 2, paint_casing);
    paint_sprite(spr::sprAutosave, 1, 12, 12, 6, 6, paint_disk);
}

}  // namespace game
