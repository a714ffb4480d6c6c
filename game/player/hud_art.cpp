/*
 * Paints the HUD's pictures in code and registers them as sprites. The table in hud_sprites()
 * gives each sprite's frame count, size, origin and a function from frame number to image;
 * registration walks it, adding the geometry and then a painter per frame. The paint functions
 * combine character patterns with palettes, filled rectangles and the engine's Painter; buttons
 * and map panels are drawn at half size and doubled. They keep no state between calls, so frames
 * can be painted in any order. The painters point into static tables, which must therefore stay
 * unchanged once built.
 */
#include "player/hud_art.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace game {

namespace {

using eng::Image;
using eng::art::kOutline;
using eng::art::shade;
using R = eng::art::Ramp;

uint32_t with_alpha(uint32_t c, int a) {
    // The top byte holds the alpha and is replaced; the colour below it is kept. The mask wraps a
    // value out of range instead of clamping it, so 256 becomes 0, fully transparent.
    return (c & 0xFFFFFFu) | (uint32_t(a & 255) << 24);
}

// A picture from rows of characters, one per pixel; '.' and ' ' stay transparent.
void pattern(Image& img, int x0, int y0, const std::vector<const char*>& rows,
             const std::map<char, uint32_t>& pal, int scale = 1) {
    // A row is read up to its terminating zero, so rows may differ in length, and the picture's
    // size follows from the strings alone.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; rows[r][c]; ++c) {
            auto it = pal.find(rows[r][c]);
            // A character without a palette entry leaves the pixel beneath as it was, which lets a
            // symbol be laid over a finished plate. '.' is see-through simply because no palette
            // here lists it.
            if (it == pal.end()) continue;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    img.set(x0 + int(c) * scale + dx, y0 + int(r) * scale + dy, it->second);
        }
}

// Each pixel of `src` as a square of `k` pixels.
Image upscale(const Image& src, int k) {
    Image out(src.w * k, src.h * k);
    // Integer division picks the source pixel: with k = 2, columns 6 and 7 both read column 3.
    // Colours are copied unmixed, alpha included, so edges stay hard.
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.set(x, y, src.get(x / k, y / k));
    return out;
}

// Both corners belong to the rectangle, so 1 to 7 fills seven columns. Pixels are replaced, not
// blended: filling with 0 cuts a hole, and a see-through colour takes the place of what was there.
void fill(Image& img, int x0, int y0, int x1, int y1, uint32_t c) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) img.set(x, y, c);
}

// A ramp as the four-colour palette of a pattern: 'o' outline, 'h' highlight, 'f' fill, 's' shade.
std::map<char, uint32_t> lit_palette(R ramp) {
    // The map is returned by value, so a caller can add letters of its own, such as a gem or a
    // spark, without changing the other pictures.
    return {{'o', kOutline},
            {'h', shade(ramp, 3)},
            {'f', shade(ramp, 2)},
            {'s', shade(ramp, 1)},
            {'d', shade(ramp, 0)}};
}

// ------------------------------------------------------------------ hearts

const std::vector<const char*> kHeart = {
    ".oo.oo.", "ohfofso", "ohfffso", "offffso", ".offso.", "..oso..", "...o...",
};

// The look of one kind of heart. `mark` holds (column, row) pairs in the coordinates of kHeart, so
// a change to that pattern's shape can put an emblem on the outline or outside the heart.
struct HeartLook {
    int sprite;
    const char* name;
    R ramp;
    std::vector<std::pair<int, int>> mark;  // emblem pixels on the filled part
    uint32_t mark_colour;
};

const std::vector<HeartLook>& heart_looks() {
    // The hearts' paint functions keep references to these elements, so the vector must not grow
    // or be reordered after it is built. An entry added here also becomes a sprite in
    // hud_sprites().
    static const std::vector<HeartLook> looks = {
        {spr::spr_UI_Corazon_, "spr_UI_Corazon_", R::Red, {}, 0},
        {spr::spr_UI_ShieldHeart,
         "spr_UI_ShieldHeart",
         R::Blue,
         {{3, 2}, {3, 3}, {2, 2}},
         shade(R::Silver, 3)},
        {spr::spr_UI_TimeHeart, "spr_UI_TimeHeart", R::Teal, {{3, 2}, {3, 3}, {4, 3}}, shade(R::White, 3)},
        {spr::spr_UI_SkullHeart, "spr_UI_SkullHeart", R::Bone, {{2, 2}, {4, 2}, {3, 4}}, shade(R::Black, 1)},
        {spr::spr_UI_GoldHeart, "spr_UI_GoldHeart", R::Gold, {{2, 2}}, shade(R::White, 3)},
        {spr::spr_UI_BatteryHeart,
         "spr_UI_BatteryHeart",
         R::Lime,
         {{4, 1}, {3, 2}, {4, 2}, {3, 3}, {2, 3}, {3, 4}},
         shade(R::Yellow, 3)},
    };
    return looks;
}

// Frame 0 empty, 1 the left half filled, 2 full.
Image heart_frame(const HeartLook& look, int frame) {
    Image img(8, 8);
    auto empty = lit_palette(R::Dark);
    empty['h'] = shade(R::Dark, 3);
    empty['f'] = shade(R::Dark, 2);
    empty['s'] = shade(R::Dark, 1);
    // The empty heart is the base of the three frames and supplies their outline; the coloured
    // heart is painted apart and copied in over it.
    pattern(img, 0, 0, kHeart, empty);
    if (frame == 0) return img;
    Image full(8, 8);
    pattern(full, 0, 0, kHeart, lit_palette(look.ramp));
    for (auto [x, y] : look.mark) full.set(x, y, look.mark_colour);
    // Frame 1 copies columns 0 to 3, so the middle one of the seven columns counts as filled. The
    // emblem is cut in the same way: the battery heart's pixels at (4, 1) and (4, 2) show in frame
    // 2 but not in frame 1.
    const int right = frame == 1 ? 3 : 7;
    // Transparent and outline pixels are left out of the copy, so the base's outline stays as it
    // is.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x <= right; ++x)
            if (eng::px_a(full.get(x, y)) && full.get(x, y) != kOutline) img.set(x, y, full.get(x, y));
    return img;
}

// ------------------------------------------------------------------ counters' icons

Image coin_icon() {
    Image img(8, 8);
    auto pal = lit_palette(R::Gold);
    // 'Y' takes level 0, one step below the 's' shade, so the mark on the coin stays distinct from
    // the coin's own shaded side.
    pal['Y'] = shade(R::Gold, 0);
    pattern(img, 0, 0,
            {"..oooo..", ".ohhffo.", "ohhYYfso", "ohfYffso", "ohfYYfso", "offfYsso", ".offsso.", "..oooo.."},
            pal);
    return img;
}

Image key_icon(R ramp, bool gem) {
    Image img(8, 8);
    auto pal = lit_palette(ramp);
    // The gem is a single pixel, at column 3 of the third row. Without it the same pixel takes the
    // ramp's shade, so both keys share one shape.
    pal['r'] = gem ? shade(R::Red, 2) : shade(ramp, 1);
    pattern(img, 0, 0,
            {".ooo....", "ohfso...", "of.rooo.", "ohfsffso", ".ooososo", "....o.o.", "........", "........"},
            pal);
    return img;
}

Image bomb_icon(bool lit) {
    Image img(8, 8);
    // The unlit bomb uses stone for its body and for the spark 'y' as well, so nothing on it
    // glows. The fuse 'n' is brown in both versions.
    auto pal = lit_palette(lit ? R::Navy : R::Stone);
    pal['y'] = shade(lit ? R::Yellow : R::Stone, 3);
    pal['n'] = shade(R::Brown, 2);
    pattern(img, 0, 0,
            {".....y..", "....n.y.", "..oono..", ".ohffso.", "ohhfffso", "offffsso", ".offsso.", "..oooo.."},
            pal);
    return img;
}

// ------------------------------------------------------------------ the active-item slot

Image item_slot() {
    eng::art::Painter p(20, 20);
    // The rectangles are nested, each covering the middle of the one before: what stays visible is
    // a gold ring two pixels wide, a brown ring of one, and the dark well from 3 to 16.
    p.rect(0, 0, 19, 19, R::Gold, true);
    p.rect(2, 2, 17, 17, R::Brown, false, 0);
    p.rect(3, 3, 16, 16, R::Dark, false, 1);
    // The darker top row and left column of the well read as the shadow of the rim and make the
    // slot look sunken.
    for (int k = 3; k <= 16; ++k) {
        p.px(k, 3, R::Black, 1);
        p.px(3, k, R::Black, 1);
    }
    for (auto [x, y] : {std::pair{1, 1}, {18, 1}, {1, 18}, {18, 18}}) p.px(x, y, R::Yellow, 3);
    Image out;
    p.resolve(out, false);
    // The outline is set on the resolved image, over the outermost gold pixels. One ring of gold
    // remains at 1 and 18, with the four bright corner pixels in it.
    for (int k = 0; k < 20; ++k) {
        out.set(k, 0, kOutline);
        out.set(k, 19, kOutline);
        out.set(0, k, kOutline);
        out.set(19, k, kOutline);
    }
    return out;
}

// ------------------------------------------------------------------ the boss bar

constexpr int kBarW = 240, kBarH = 40;

// Horizontal bands of a ramp over the 22 rows of a fill (rows 9 to 30), highlight on top.
void fill_bands(Image& img, R ramp, int x0, int x1, int glint_from) {
    for (int y = 9; y <= 30; ++y) {
        // Rows 9 and 10 take level 3, rows 11 to 18 level 2, rows 19 to 26 level 1 and rows 27 to
        // 30 level 0. The glint raises three columns by one level, so row 20 goes from 1 to 2
        // there, while min holds rows 9 and 10 at 3.
        const int band = y <= 10 ? 3 : y <= 18 ? 2 : y <= 26 ? 1 : 0;
        for (int x = x0; x <= x1; ++x) {
            int level = band;
            if (x >= glint_from && x <= glint_from + 2) level = std::min(3, band + 1);  // the end's glint
            img.set(x, y, shade(ramp, level));
        }
    }
}

// The parts of the bar are frames of one sprite in a shared 240 by 40 space: 0, 1 and 4 are fills,
// 2 is the trough and 3 the ornaments. The three fills cover the same columns 0 to 231 and rows 9
// to 30, so one can stand in for another at the same position. Another frame number gives a blank
// image.
Image boss_bar_frame(int frame) {
    Image img(kBarW, kBarH);
    switch (frame) {
        case 0:
            // A glint from 228 covers 228 to 230 and leaves the last column, 231, in the plain
            // band colour.
            fill_bands(img, R::Red, 0, 231, 228);
            break;
        case 1:
            fill_bands(img, R::Orange, 0, 231, 228);
            break;
        case 4:
            for (int y = 9; y <= 30; ++y)
                for (int x = 0; x <= 231; ++x) img.set(x, y, shade(R::White, y <= 12 ? 3 : 2));
            break;
        case 2: {
            // The trough and its frame; the fills start at column 2, which the frame's origin puts at the
            // corner.
            fill(img, 0, 6, 239, 33, kOutline);
            // The rims are painted over the outline block, and the side strips, coming last, take
            // the corners from the upper and lower ones. Of the outline, rows 6 and 33 remain.
            fill(img, 1, 7, 238, 8, shade(R::Stone, 3));
            fill(img, 1, 31, 238, 32, shade(R::Stone, 1));
            fill(img, 0, 7, 1, 32, shade(R::Stone, 2));
            fill(img, 238, 7, 239, 32, shade(R::Stone, 1));
            // The well fills what the rims leave free, in the same rows 9 to 30 as the fills. Its
            // level rises downwards, the reverse of the fills' bands, so it is darkest just under
            // the upper rim.
            for (int y = 9; y <= 30; ++y)
                for (int x = 2; x <= 237; ++x) img.set(x, y, shade(R::Black, y <= 12 ? 0 : y <= 24 ? 1 : 2));
            break;
        }
        case 3: {
            // Over the bar: studs along the top edge and a skull medallion on the left end. This frame is
            // drawn 7 px higher, so its row r lies over the frame's row r - 7.
            for (int x = 18; x <= 234; x += 12) {
                // Rows 13 to 15 of a stud land on rows 6 to 8 of the trough frame, which are its
                // outline and its light upper rim. The steps of 12 from 18 to 234 give nineteen
                // studs.
                fill(img, x, 13, x + 2, 15, kOutline);
                img.set(x + 1, 14, shade(R::Silver, 3));
            }
            eng::art::Painter p(kBarW, kBarH);
            p.ellipse(12, 24, 12, 12, R::Stone, true);
            p.ellipse(12, 23, 8.5, 8, R::Bone, true);
            p.rect(8, 29, 16, 33, R::Bone, true);
            Image med;
            // The medallion is resolved into an image of its own, and its opaque pixels are then
            // copied over the studs, hiding the parts it reaches and sparing the rest. Scanning
            // columns 0 to 29 is enough for an ellipse centred on column 12 with radius 12.
            p.resolve(med, true);
            for (int y = 0; y < kBarH; ++y)
                for (int x = 0; x < 30; ++x)
                    if (eng::px_a(med.get(x, y))) img.set(x, y, med.get(x, y));
            // The face is drawn after the copy, which would otherwise cover it. The sockets start
            // at columns 7 and 14, and each red pupil sits one column and two rows inside its
            // socket.
            const uint32_t hole = shade(R::Black, 0), eye = shade(R::Red, 3);
            fill(img, 7, 21, 10, 25, hole);
            fill(img, 14, 21, 17, 25, hole);
            img.set(8, 23, eye);
            img.set(15, 23, eye);
            fill(img, 11, 27, 13, 28, hole);
            for (int x = 9; x <= 15; x += 2) img.set(x, 31, hole);
            break;
        }
        default:
            break;
    }
    return img;
}

// ------------------------------------------------------------------ buttons

constexpr int kPlate = 26, kPlateTall = 29;  // painted at half size and doubled, like the world's art
// The pause buttons' plate is wider than it is tall, so that the longest setting ("INVISIBLE") fits on it.
constexpr int kPausePlate = 30;

// A rounded plate on a painter of w x h.
void plate(eng::art::Painter& p, int w, int h, R body) {
    // The body leaves a margin of one pixel on its four sides: on a 30 by 29 painter it runs from
    // 1 to 28 across and 1 to 27 down. The corners are cleared last, because the rectangles would
    // fill them again.
    p.rect(1, 1, w - 2, h - 2, body, true);
    p.rect(3, 3, w - 4, h - 4, body, false, 1);
    for (int x = 3; x <= w - 4; ++x) p.px(x, h - 4, body, 0);
    for (auto [x, y] : {std::pair{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}}) p.clear(x, y);
}

// A symbol with the palette its letters refer to. Empty `rows` mean that there is no symbol, and
// pause_button tests for that before drawing.
struct Glyph {
    std::vector<const char*> rows;
    std::map<char, uint32_t> pal;
};

std::map<char, uint32_t> glyph_palette() {
    // The pause symbols and the map icons share this palette, so a changed colour shows in both.
    // Capitals are keys of their own and not always a darker tone: 'R' is a lower level of red
    // than 'r', but 'G' is green where 'g' is grey.
    return {{'o', kOutline},
            {'w', shade(R::White, 3)},
            {'l', shade(R::White, 1)},
            {'g', shade(R::Grey, 2)},
            {'r', shade(R::Red, 2)},
            {'R', shade(R::Red, 1)},
            {'y', shade(R::Yellow, 2)},
            {'Y', shade(R::Gold, 1)},
            {'b', shade(R::Blue, 3)},
            {'B', shade(R::Blue, 2)},
            {'c', shade(R::Teal, 3)},
            {'G', shade(R::Green, 2)},
            {'p', shade(R::Pink, 2)},
            {'n', shade(R::Brown, 2)},
            {'N', shade(R::Brown, 1)},
            {'k', shade(R::Navy, 1)},
            {'P', shade(R::Purple, 2)}};
}

// The 12 x 12 symbols of the pause buttons, by index.
Glyph button_glyph(int index) {
    // The index is the frame number of the pause button. Frames without a symbol, such as 9 and
    // 13, reach the default and come back empty, which leaves a bare plate.
    switch (index) {
        case 0:  // CONTINUE
            return {{"............", "..oo........", "..owoo......", "..owwwoo....", "..owwwwwoo..",
                     "..owwwwwwlo.", "..owwwwwwlo.", "..owwwwwoo..", "..owwwoo....", "..owoo......",
                     "..oo........", "............"},
                    glyph_palette()};
        case 1:  // QUALITY
            return {{"............", "...oooooo...", "..obwbBBBo..", ".obbwbBBBBo.", ".oooooooooo.",
                     ".obbbwBBBBo.", "..obbwBBBo..", "...obbBBo...", "....obBo....", ".....oo.....",
                     "............", "............"},
                    glyph_palette()};
        case 2:  // SOUND
            return {{"............", "......o.....", ".....owo..l.", "..ooowwo.l..", "..owwwwo.l.l",
                     "..owwwwo.l.l", "..owwwwo.l.l", "..ooowwo.l..", ".....owo..l.", "......o.....",
                     "............", "............"},
                    glyph_palette()};
        case 3:  // RESTART
            return {{"............", "....ooooo...", "...owwwwwo..", "..owoooowwo.", "..owo..oowo.",
                     "..owo.owwwwo", "..owo..owwo.", "..owo...oo..", "..owoooooo..", "...owwwwwo..",
                     "....ooooo...", "............"},
                    glyph_palette()};
        case 4:  // EXIT
            return {{"............", "..oooooo....", "..onNNNo....", "..onNNNo.o..", "..onNyNoowo.",
                     "..onNNNowwwo", "..onNNNoowo.", "..onNNNo.o..", "..onNNNo....", "..onNNNo....",
                     "..oooooo....", "............"},
                    glyph_palette()};
        case 5:  // Bomb Mode
            return {{"........y...", ".......y.y..", "......n.....", ".....on.....", "...oooooo...",
                     "..okkbkkko..", ".okbbkkkkko.", ".okbkkkkkko.", ".okkkkkkkko.", "..okkkkkko..",
                     "...oooooo...", "............"},
                    glyph_palette()};
        case 6:  // ITEMS
            return {{"............", "....oooo....", "...on..no...", "..oooooooo..", ".onnyynnnno.",
                     ".onnyynnnno.", ".oNNNNNNNNo.", ".onnnnnnnno.", ".onnnnnnnno.", ".oNNNNNNNNo.",
                     "..oooooooo..", "............"},
                    glyph_palette()};
        case 7:  // SAVE ME
            return {{"............", ".....oo.....", "....owwo....", "...owwwwo...", "..oooooooo..",
                     "....orro....", "..oorrrroo..", ".orrwrrrrro.", ".orwrrrrRro.", "..orrrrRro..",
                     "...orrRro...", "....oooo...."},
                    glyph_palette()};
        case 8:  // PET
            return {{"............", "..oo....oo..", ".owwo..owwo.", ".owwo..owwo.", "..oo.oo.oo..",
                     "....owwo....", "..ooowwooo..", ".owwwwwwwwo.", ".owwwwwwwwo.", "..owwwwwwo..",
                     "...oooooo...", "............"},
                    glyph_palette()};
        case 11:  // FULLSCREEN
            return {{"............", ".oooo..oooo.", ".owwo..owwo.", ".owo....owo.", ".oo......oo.",
                     "............", "............", ".oo......oo.", ".owo....owo.", ".owwo..owwo.",
                     ".oooo..oooo.", "............"},
                    glyph_palette()};
        default:
            return {};
    }
}

// The buttons whose settings text stands under their symbol: their symbol is a small one at the top.
bool has_setting_text(int index) {
    // A button listed here gets its symbol after the plate has been doubled, at one pixel per
    // character, which keeps the lower part of the plate free for the text.
    return index == 1 || index == 2 || index == 3 || index == 5 || index == 8;
}

// 52 x 58 with the button's centre 26 px from the top: the caption stands above the plate, the setting on
// its lower half.
Image pause_button(int frame) {
    eng::art::Painter p(kPausePlate, kPlateTall);
    Image small;
    if (frame == 12) {
        // The hold overlay: the plate glowing red, laid over the restart button as the hold grows.
        for (int y = 1; y < kPlateTall - 1; ++y)
            for (int x = 1; x < kPausePlate - 1; ++x) p.px(x, y, R::Red, y < 6 ? 3 : 2, 170);
        // The same four corners are cleared as in plate(), so the glow keeps to the rounded shape
        // of the button beneath it.
        for (auto [x, y] :
             {std::pair{1, 1}, {kPausePlate - 2, 1}, {1, kPlateTall - 2}, {kPausePlate - 2, kPlateTall - 2}})
            p.clear(x, y);
        p.resolve(small, false);
        return upscale(small, 2);
    }
    plate(p, kPausePlate, kPlateTall, frame == 13 ? R::Stone : R::Navy);
    p.resolve(small, true);
    const Glyph g = button_glyph(frame);
    if (has_setting_text(frame)) {
        // The plate is doubled first, so the symbol stays 12 pixels wide. Its left edge is 20 +
        // (30 - 26) = 24 and its last column 35, which centres it on the 60 pixels of the doubled
        // plate, in rows 4 to 15.
        Image big = upscale(small, 2);
        if (!g.rows.empty()) pattern(big, 20 + (kPausePlate - kPlate), 4, g.rows, g.pal);
        return big;
    }
    // Here the symbol is drawn before the doubling and grows with the plate. It starts at 7 + (30
    // - 26) / 2 = 9 and spans 9 to 20 of 30 columns, then comes out 24 pixels wide.
    if (!g.rows.empty()) pattern(small, 7 + (kPausePlate - kPlate) / 2, 7, g.rows, g.pal);
    return upscale(small, 2);
}

Image wide_button() {
    // 113 by 26 doubles to 226 by 52, the size hud_sprites() declares for this button; the two
    // must change together.
    eng::art::Painter p(113, kPlate);
    plate(p, 113, kPlate, R::Navy);
    Image small;
    p.resolve(small, true);
    return upscale(small, 2);
}

// ------------------------------------------------------------------ map tiles, icons and frames

Image map_tile(int frame) {
    Image img(9, 8);
    // Frame 0 and numbers past 16 stay blank. The test also keeps the index inside the 17 entries
    // of the tables below.
    if (frame < 1 || frame > 16) return img;
    // Frames 1 to 16 stand for the sixteen combinations of open sides, one each: 1 has none, 3 is
    // open up and down, 8 on all four sides. The four tables are read with the same frame number,
    // so a new numbering has to be made in all of them.
    static const bool kUp[17] = {0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1};
    static const bool kDown[17] = {0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 0};
    static const bool kLeft[17] = {0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1};
    static const bool kRight[17] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    fill(img, 0, 0, 8, 7, kOutline);
    fill(img, 1, 1, 7, 6, shade(R::Grey, 2));
    fill(img, 1, 1, 7, 1, shade(R::Grey, 3));
    fill(img, 1, 6, 7, 6, shade(R::Grey, 1));
    // A door is the floor colour painted over the outline and the edge row or column behind it, so
    // the room looks open on that side. The upper one, for instance, covers columns 3 to 5 of rows
    // 0 and 1. The doors must follow the outline and floor fills, which would close them.
    const uint32_t door = shade(R::Grey, 2);
    if (kUp[frame]) fill(img, 3, 0, 5, 1, door);
    if (kDown[frame]) fill(img, 3, 6, 5, 7, door);
    if (kLeft[frame]) fill(img, 0, 3, 1, 4, door);
    if (kRight[frame]) fill(img, 7, 3, 8, 4, door);
    return img;
}

// The 7 x 7 symbols of the room icons, by cell code (placed with their middle on the icon's middle).
std::vector<const char*> map_glyph(int code) {
    // Among the sprite's 32 frames, 0, 5, 6 and 19 have no picture and get an empty list, which
    // map_icon turns into a blank icon. Frame 29 does not get this far, because map_icon paints it
    // itself.
    switch (code) {
        case 1:
            return {".......", ".......", "..ggg..", "..ggg..", "..ggg..", ".......", "......."};
        case 2:
            return {"...o...", "..owo..", ".owwwo.", "owwwwwo", ".ow.wo.", ".ow.wo.", ".ooooo."};
        case 3:
            return {".ooooo.", "owwwwwo", "orwwwro", "owwrwwo", ".owwwo.", ".owowo.", "..o.o.."};
        case 4:
            return {".......", "oy.y.yo", "oyyyyyo", "oyryryo", "oyyyyyo", ".ooooo.", "......."};
        case 7:
            return {"..ooo..", ".oyyyo.", "oyYyYyo", "oyyYyyo", "oyYyYyo", ".oyyyo.", "..ooo.."};
        case 8:
            return {".ooooo.", "onnnnno", "owowowo", "ooooooo", "onnYnno", "onnnnno", ".ooooo."};
        case 9:
            return {".oo.oo.", "orrorro", "orwrrro", "orrrrro", ".orrro.", "..oro..", "...o..."};
        case 10:
            return {".......", ".oo.oo.", "oppppppo", "opwpppo", "oppppppo", ".op.po.", "......."};
        case 11:
            return {"..ooo..", ".owwwo.", "owowowo", "owwwwwo", "owwwwwo", "owowowo", ".o.o.o."};
        case 12:
            return {".ooooo.", "oyyyyyo", "ooooyyo", "..oyyo.", "..oyo..", "..ooo..", "..oyo.."};
        case 13:
            return {".ooooo.", "oyyyyyo", "oYYoYYo", "ooooooo", "oyyYyyo", "oyyyyyo", ".ooooo."};
        case 14:
            return {".ooooo.", "oPPPPPo", "owowowo", "ooooooo", "oPPyPPo", "oPPPPPo", ".ooooo."};
        case 15:
            return {"oo...oo", "owo.owo", ".owowo.", "..owo..", ".owowo.", "onoonoo", "oo...oo"};
        case 16:
            return {".ooooo.", "onnnnno", "owowowo", "ooooooo", "onyyyno", "onnnnno", ".ooooo."};
        case 17:
            return {".oo.oo.", "orrorro", "orrwrro", "orwwwro", ".orwro.", "..oro..", "...o..."};
        case 18:
            return {"...o...", "..oro..", "..oro..", ".orrro.", "orrrrro", "orwrrro", ".ooooo."};
        case 20:
            return {"..ooo..", ".oGGGo.", "oGwGGGo", "oGGGGGo", "oGGGGGo", ".oGGGo.", "..ooo.."};
        case 21:
            return {"..ooo..", ".oPPPo.", "ooooPPo", "..oPPo.", "..oPo..", "..ooo..", "..oPo.."};
        case 22:
            return {".......", ".ooooo.", "owwwwwo", "orwrwro", ".owwwo.", "..ooo..", "......."};
        case 23:
            return {".ooooo.", "oGGGGGo", "owowowo", "ooooooo", "oGGyGGo", "oGGGGGo", ".ooooo."};
        case 24:
            return {"...o...", "..oyo..", "ooyyyoo", "oyyyyyo", ".oyyyo.", ".oyoyo.", ".oo.oo."};
        case 25:
            return {"..o....", ".obo...", "obbbooo", ".obbbbo", "ooobbbo", "...obo.", "....o.."};
        case 26:
            return {".ooooo.", "oBBBBBo", "oBoooBo", "oBo.oBo", "oBoooBo", "oBBBBBo", ".ooooo."};
        case 27:
            return {"ooooooo", "onnnnno", "onwwwno", "onnnnno", "ooooooo", "...o...", "...o..."};
        case 28:
            return {"...o...", "..oGo..", "..oGo..", ".oGGGo.", "oGGGGGo", "oGwGGGo", ".ooooo."};
        case 30:
            return {"....oo.", "...oyo.", "..oyo..", ".oyyyo.", "..oyo..", ".oyo...", ".oo...."};
        case 31:
            return {"ooo.ooo", "ono.oGo", "ooo.ooo", ".......", "ooo.ooo", "ono.oGo", "ooo.ooo"};
        default:
            return {};
    }
}

Image map_icon(int frame) {
    Image img(12, 12);
    if (frame == 29) {
        // The big room: a wide frame around the cell, drawn over its neighbours' icons.
        fill(img, 0, 0, 11, 11, kOutline);
        // Each square is laid inside the one before. The fill with 0 from 2 to 9 opens the middle
        // again, so a transparent gap one pixel wide remains between the silver frame and the cell
        // at 3 to 8.
        fill(img, 1, 1, 10, 10, shade(R::Silver, 2));
        fill(img, 2, 2, 9, 9, 0);
        fill(img, 3, 3, 8, 8, shade(R::Grey, 2));
        fill(img, 3, 3, 8, 3, shade(R::Grey, 3));
        return img;
    }
    const std::vector<const char*> g = map_glyph(frame);
    // A symbol placed at 3 covers 3 to 9, with its middle pixel at (6, 6). Less the sprite's
    // origin (2, 2) that is (4, 4) from the drawing position, which is the middle column of a
    // 9-pixel map tile.
    if (!g.empty()) pattern(img, 3, 3, g, glyph_palette());
    return img;
}

// A dark see-through panel with a stone rim, painted at half size.
Image panel(int w, int h) {
    // The sizes are halved in whole numbers, so w and h have to be even: 136 by 126 is painted at
    // 68 by 63 and doubles back exactly, while an odd size would come out one pixel short.
    Image small(w / 2, h / 2);
    const int sw = small.w, sh = small.h;
    fill(small, 0, 0, sw - 1, sh - 1, kOutline);
    fill(small, 1, 1, sw - 2, sh - 2, shade(R::Stone, 2));
    fill(small, 1, sh - 2, sw - 2, sh - 2, shade(R::Stone, 1));
    // The inside replaces the stone with a dark tone at alpha 210 of 255, so the scene shows
    // through faintly, while the rim keeps the ramp's own alpha.
    fill(small, 2, 2, sw - 3, sh - 3, with_alpha(shade(R::Black, 1), 210));
    // The outermost pixels are cleared to round the panel, and the gold ones a step further in
    // replace stone of the rim, so both loops have to follow the fills.
    for (auto [x, y] : {std::pair{0, 0}, {sw - 1, 0}, {0, sh - 1}, {sw - 1, sh - 1}}) small.set(x, y, 0);
    for (auto [x, y] : {std::pair{1, 1}, {sw - 2, 1}, {1, sh - 2}, {sw - 2, sh - 2}})
        small.set(x, y, shade(R::Gold, 2));
    return upscale(small, 2);
}

// ------------------------------------------------------------------ the table

struct HudSprite {
    // `paint` is given frame numbers from 0 to frames - 1, and its image should measure w by h,
    // because the geometry is registered from these fields and not from the picture. The origin
    // may be fractional, as it is for the hearts.
    int index;
    int frames, w, h;
    double xo, yo;
    std::function<Image(int)> paint;
};

const std::vector<HudSprite>& hud_sprites() {
    static const std::vector<HudSprite> table = [] {
        std::vector<HudSprite> t;
        // The heart pattern is 7 by 7 within its 8 by 8 image, so its centre, and with it the
        // origin, lies at 3.5 and not at 4.
        for (const HeartLook& look : heart_looks())
            t.push_back({look.sprite, 3, 8, 8, 3.5, 3.5, [&look](int f) { return heart_frame(look, f); }});
        t.push_back({spr::spr_UI_nGold, 1, 8, 8, 4, 1, [](int) { return coin_icon(); }});
        t.push_back({spr::spr_UI_Key, 1, 8, 8, 4, 1, [](int) { return key_icon(R::Gold, false); }});
        // For the boss key and the bombs, frame 0 is the grey version and frame 1 the coloured
        // one.
        t.push_back({spr::spr_UI_BossKey, 2, 8, 8, 4, 1,
                     [](int f) { return f == 1 ? key_icon(R::Yellow, true) : key_icon(R::Stone, false); }});
        t.push_back({spr::spr_UI_Bombs, 2, 8, 8, 4, 1, [](int f) { return bomb_icon(f == 1); }});
        t.push_back({spr::spr_UI_Item_Smaller, 1, 20, 20, 10, 10, [](int) { return item_slot(); }});
        // The origin (2, 9) is the upper left pixel of the trough's well in frame 2.
        t.push_back({spr::sprUIBossBar, 5, kBarW, kBarH, 2, 9, boss_bar_frame});
        // The origin stands 3 px above the plate's middle row: a caption of two lines, centred 30 px above
        // the button's centre, stays clear of the plate.
        t.push_back({spr::spr_Boton_Ingame, 14, 2 * kPausePlate, 58, kPausePlate, 23, pause_button});
        t.push_back({spr::spr_Boton_Ingame_Large, 1, 226, 52, 12, 26, [](int) { return wide_button(); }});
        t.push_back({spr::spr_UI_Map, 17, 9, 8, 0, 0, map_tile});
        t.push_back({spr::spr_UI_Map_Icons, 32, 12, 12, 2, 2, map_icon});
        t.push_back({spr::spr_UI_MapContainer, 1, 52, 44, 6, 7, [](int) { return panel(52, 44); }});
        t.push_back({spr::spr_UI_MapContainerBig, 1, 136, 126, 13, 28, [](int) { return panel(136, 126); }});
        return t;
    }();
    return table;
}

void add_geometry(const HudSprite& s) {
    eng::SpriteInfo info = painted_sprite(s.index, s.frames, s.w, s.h, 0);
    // The origin is set on the record before it is handed to the bank, so the sprite is added with
    // its final geometry.
    info.xorig = s.xo;
    info.yorig = s.yo;
    eng::sprites().add(info);
}

}  // namespace

void register_hud_sprite_geometry() {
    // Gives the sprites their sizes and origins without any painters, which is enough for code
    // that measures or places them.
    for (const HudSprite& s : hud_sprites()) add_geometry(s);
}

void register_hud_sprites() {
    for (const HudSprite& s : hud_sprites()) {
        // The geometry is added here as well, so this function does not depend on the one above
        // having run.
        add_geometry(s);
        // The painter keeps a pointer to the table's row, which outlives this loop because the
        // table is static, and its own copy of f, since the loop variable changes with the next
        // frame.
        for (int f = 0; f < s.frames; ++f)
            eng::sprites().set_frame_painter(s.index, f,
                                             [sp = &s, f](eng::Image& out) { out = sp->paint(f); });
    }
}

}  // namespace game
