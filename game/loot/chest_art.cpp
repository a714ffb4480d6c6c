/*
 * Registers the pictures and sounds of the chests. For the chests and the twinkle,
 * register_chest_sprites stores the geometry and one painter per frame; each painter makes a fresh
 * canvas, draws its frame with a paint function and resolves it into the image. The puff goes
 * another way, as a sprite definition with a recipe. Paint order matters, since later shapes cover
 * earlier ones. register_chest_sounds fills parameter sets and adds each under its name and sound
 * index.
 */
#include "loot/chest_art.hpp"

#include <functional>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/audio/audio.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace game {

namespace {

using eng::art::Painter;
using eng::art::Ramp;

// A chest sprite: the chest is painted in the top `chest_h` rows of a picture 8 rows taller, the origin at
// the chest's foot, and the collision box shifted 8 rows down, so that the chest drawn 8 px below its
// position (as the chests draw themselves) covers the same pixels as its box.
void chest_sprite(int index, int frames, int w, int chest_h,
                  const std::function<void(Painter&, int)>& paint) {
    eng::SpriteInfo info = painted_sprite(index, frames, w, chest_h + 8, 0, 0);
    info.xorig = w / 2.0;
    info.yorig = chest_h;
    info.bbox_left = 1;
    info.bbox_right = w - 2;
    // For a 16 x 16 small chest the picture is 16 x 24, the origin (8, 16) and the box rows 11 to
    // 23. The box top lies 5 px above the position, just where painted row 3 lands once the chest
    // is drawn 8 px lower: 3 - 16 + 8 = -5.
    info.bbox_top = 8 + 3;
    info.bbox_bottom = chest_h + 7;
    eng::sprites().add(info);
    // Each painter copies the paint function, frame number and sizes, because it runs after this
    // call has returned.
    for (int f = 0; f < frames; ++f)
        eng::sprites().set_frame_painter(index, f, [paint, f, w, chest_h](eng::Image& img) {
            Painter p(w, chest_h + 8);
            paint(p, f);
            p.resolve(img, true);
        });
}

// What tells the small chests apart: the wood, the bands and the mark on the lid.
enum class Mark { None, Sparkle, Orb, Key, Bomb };
struct SmallLook {
    Ramp body, trim;
    Mark mark;
};

// Each mark stays within one pixel of (cx, cy). paint_small passes (7, 5), so a mark keeps to
// columns 6 to 8 and rows 4 to 6, clear of the bands at columns 4-5 and 10-11 and of the trim on
// row 8.
void paint_mark(Painter& p, Mark m, int cx, int cy) {
    switch (m) {
        case Mark::None:
            break;
        case Mark::Sparkle:
            p.px(cx, cy - 1, Ramp::White, 3);
            p.px(cx - 1, cy, Ramp::White, 3);
            p.px(cx + 1, cy, Ramp::White, 3);
            p.px(cx, cy + 1, Ramp::White, 3);
            p.px(cx, cy, Ramp::Yellow, 3, 255, true);
            break;
        case Mark::Orb:
            p.px(cx, cy, Ramp::Lime, 3, 255, true);
            p.px(cx + 1, cy, Ramp::Lime, 2, 255, true);
            p.px(cx, cy - 1, Ramp::Lime, 2, 255, true);
            p.px(cx + 1, cy - 1, Ramp::White, 3, 255, true);
            break;
        case Mark::Key:
            p.px(cx - 1, cy, Ramp::Gold, 3);
            p.px(cx, cy, Ramp::Gold, 2);
            p.px(cx + 1, cy, Ramp::Gold, 2);
            p.px(cx + 1, cy + 1, Ramp::Gold, 2);
            break;
        case Mark::Bomb:
            p.px(cx, cy, Ramp::Dark, 1);
            p.px(cx + 1, cy, Ramp::Dark, 1);
            p.px(cx, cy + 1, Ramp::Dark, 1);
            p.px(cx + 1, cy + 1, Ramp::Dark, 0);
            p.px(cx + 1, cy - 1, Ramp::Orange, 3, 255, true);
            break;
    }
}

// A small chest 16 x 14: frame 0 shut, frame 1 open with its lid thrown back.
void paint_small(Painter& p, int f, const SmallLook& look) {
    if (f == 0) {
        p.rect(1, 3, 14, 8, look.body);
        // Clearing the two top corners after the fill rounds the lid.
        p.clear(1, 3);
        p.clear(14, 3);
        p.rect(1, 9, 14, 15, look.body);
        p.rect(1, 8, 14, 8, look.trim, false, 1);
        p.rect(4, 3, 5, 15, look.trim);
        p.rect(10, 3, 11, 15, look.trim);
        // The clasp comes after the trim so that it covers the seam on row 8.
        p.rect(7, 8, 8, 10, Ramp::Gold);
        p.px(7, 9, Ramp::Dark, 0);
        paint_mark(p, look.mark, 7, 5);
    } else {
        p.rect(2, 1, 13, 5, look.body, false, 0);
        p.rect(2, 1, 13, 1, look.trim, false, 1);
        p.rect(1, 8, 14, 15, look.body);
        // The dark inside covers the body's top row 8; the bands painted next cross that row again
        // and so reach the rim.
        p.rect(2, 6, 13, 8, Ramp::Dark, false, 0);
        p.rect(4, 8, 5, 15, look.trim);
        p.rect(10, 8, 11, 15, look.trim);
        p.px(6, 7, Ramp::Gold, 3, 255, true);
        p.px(9, 7, Ramp::Gold, 2, 255, true);
    }
}

// The item chest 22 x 18: frame 0 shut, 1 open and empty, 2 shut with a padlock.
void paint_item_chest(Painter& p, int f) {
    const Ramp wood = Ramp::Red, band = Ramp::Gold;
    // Frames 0 and 2 share the shut chest; frame 1 alone takes the open branch.
    if (f == 1) {
        p.rect(2, 0, 19, 6, wood, false, 0);
        p.rect(2, 0, 19, 0, band, false, 1);
        p.rect(1, 8, 20, 17, wood);
        p.rect(2, 7, 19, 9, Ramp::Dark, false, 0);
    } else {
        p.rect(1, 2, 20, 9, wood);
        p.clear(1, 2);
        p.clear(20, 2);
        p.rect(1, 10, 20, 17, wood);
        p.rect(1, 9, 20, 10, band, false, 2);
        p.rect(9, 8, 12, 12, band);
        p.px(10, 10, Ramp::Dark, 0);
        p.px(10, 11, Ramp::Dark, 0);
        p.px(3, 4, Ramp::White, 3, 200, true);
    }
    p.rect(1, 8, 2, 17, band);
    p.rect(19, 8, 20, 17, band);
    // With the lid thrown back the inner bands start at the body's row 8; shut, they run from the
    // lid's row 2 down over both halves.
    p.rect(5, f == 1 ? 8 : 2, 6, 17, band, true, 1);
    p.rect(15, f == 1 ? 8 : 2, 16, 17, band, true, 1);
    if (f == 2) {
        // The padlock hangs over the seam: a silver shackle and body with a dark keyhole.
        p.rect(9, 5, 9, 9, Ramp::Silver);
        p.rect(12, 5, 12, 9, Ramp::Silver);
        p.rect(9, 5, 12, 5, Ramp::Silver);
        // The lock's body hides the clasp from row 9 down, its keyhole included, so this frame
        // paints a keyhole of its own.
        p.rect(8, 9, 13, 14, Ramp::Silver);
        p.px(10, 11, Ramp::Dark, 0);
        p.px(11, 11, Ramp::Dark, 0);
        p.px(10, 12, Ramp::Dark, 0);
    }
}

// A four-point twinkle that grows and fades over its four frames.
void paint_sparkle(Painter& p, int f) {
    // One arm length per frame, so f must be 0 to 3. The longest arm, 3, spans pixels 1 to 7
    // around the centre 4 of the 9 x 9 canvas, which leaves a border for the glow.
    const int r[] = {1, 2, 3, 1};
    const int c = p.w() / 2;
    p.glow(c + 0.5, c + 0.5, r[f] + 1.0, Ramp::Yellow, 2, 0.6);
    for (int k = -r[f]; k <= r[f]; ++k) {
        p.px(c + k, c, Ramp::Yellow, 3, 255, true);
        p.px(c, c + k, Ramp::Yellow, 3, 255, true);
    }
    // This comes last because both arms paint the centre yellow at k = 0.
    p.px(c, c, Ramp::White, 3, 255, true);
}

eng::art::SpriteDef effect(const char* name, int index, int frames, int size, Ramp main, int variant,
                           double speed) {
    eng::art::SpriteDef d;
    d.name = name;
    d.index = index;
    d.frames = frames;
    d.w = d.h = size;
    d.xorig = d.yorig = size / 2.0;
    d.bbox_left = d.bbox_top = 0;
    // The box edges are inclusive: a size of 24 gives 0 to 23, the whole frame.
    d.bbox_right = d.bbox_bottom = size - 1;
    d.speed = speed;
    d.recipe.family = eng::art::Family::Effect;
    d.recipe.main = main;
    d.recipe.variant = variant;
    return d;
}

}  // namespace

void register_chest_sprites() {
    const std::pair<int, SmallLook> kSmall[] = {
        {spr::spr_Cofre_Mini, {Ramp::Brown, Ramp::Stone, Mark::None}},
        {spr::spr_Cofre_Blue, {Ramp::Blue, Ramp::Silver, Mark::None}},
        {spr::spr_Cofre_Gold, {Ramp::Gold, Ramp::Brown, Mark::Sparkle}},
        {spr::spr_Cofre_Experience, {Ramp::Green, Ramp::Gold, Mark::Orb}},
        {spr::spr_Cofre_Keys, {Ramp::Silver, Ramp::Navy, Mark::Key}},
        {spr::spr_Cofre_Bombs, {Ramp::Navy, Ramp::Red, Mark::Bomb}},
    };
    // The look is copied into the lambda, since the local table is gone by the time a frame is
    // painted.
    for (const auto& [index, look] : kSmall)
        chest_sprite(index, 2, 16, 16, [look = look](Painter& p, int f) { paint_small(p, f, look); });
    chest_sprite(spr::sprCofreGeneral, 3, 22, 18, paint_item_chest);
    eng::sprites().add(painted_sprite(spr::sprChestSparkle, 4, 9, 9, 0.2, 0));
    for (int f = 0; f < 4; ++f)
        eng::sprites().set_frame_painter(spr::sprChestSparkle, f, [f](eng::Image& img) {
            Painter p(9, 9);
            paint_sparkle(p, f);
            p.resolve(img, false);
        });
    eng::art::add_sprites({effect("sprChestPuff", spr::sprChestPuff, 6, 24, Ramp::White, 1, 0.4)});
}

void register_chest_sounds() {
    using eng::audio::SfxKind;
    using eng::audio::Wave;
    {
        // The lid: a short rising creak, then a knock.
        eng::audio::SfxParams p = eng::audio::sfx_preset(SfxKind::Door, 41);
        p.wave = Wave::Saw;
        p.freq = 180;
        p.slide = 1.2;
        p.vib_depth = 0.08;
        p.vib_speed = 30;
        // The knock is this step to half the pitch, 0.14 into the sound.
        p.arp_mul = 0.5;
        p.arp_time = 0.14;
        p.sustain = 0.12;
        p.decay = 0.12;
        p.lowpass = 0.5;
        p.volume = 0.3;
        eng::audio::add_sfx_once("sndChestOpen", snd::sndChestOpen, p);
    }
    {
        // The vanishing: a soft falling whoosh of noise.
        eng::audio::SfxParams p;
        // No preset here: what this block leaves unset keeps the default of SfxParams.
        p.wave = Wave::Noise;
        p.freq = 1200;
        p.slide = -2;
        p.attack = 0.04;
        p.sustain = 0.1;
        p.decay = 0.25;
        p.lowpass = 0.45;
        p.volume = 0.22;
        eng::audio::add_sfx_once("sndChestDisappear", snd::sndChestDisappear, p);
    }
    {
        // The appearance: a bright rising shimmer.
        eng::audio::SfxParams p = eng::audio::sfx_preset(SfxKind::Magic, 43);
        // Unlike the lid's creak, this keeps the wave of its preset and overrides only pitch,
        // vibrato, length and volume.
        p.freq = 700;
        p.slide = 1.5;
        p.vib_depth = 0.05;
        p.vib_speed = 18;
        p.sustain = 0.12;
        p.decay = 0.2;
        p.volume = 0.25;
        eng::audio::add_sfx_once("sndChestAppears", snd::sndChestAppears, p);
    }
}

}  // namespace game
