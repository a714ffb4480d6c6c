/*
 * Turns glyph drawings written as text into atlas images and keeps the list of named fonts that
 * use them. Each drawing is parsed into a Bits grid, thickened or given an accent where needed,
 * and packed by atlas_of into fixed cells. The bank's constructor builds its three designs up
 * front, so adding a font only records a design id with a size and spacing.
 */
#include "engine/gfx/font.hpp"

#include <algorithm>
#include <cstring>

#include "engine/core/strings.hpp"
#include "engine/gfx/font_designs.hpp"

namespace eng {

namespace {

using namespace fontdesign;

// A glyph bitmap in design rows; row 0 is the top of a capital.
struct Bits {
    int w = 0, top = 0, h = 0;  // rows top .. top+h-1
    std::vector<uint8_t> on;    // h * w
    // Takes a design row, not an index into the grid, and reads as blank outside it, which lets
    // bold and overlay probe past the edges unchecked.
    bool at(int x, int r) const {
        int y = r - top;
        return x >= 0 && x < w && y >= 0 && y < h && on[size_t(y * w + x)];
    }
};

// The widest row sets the width and shorter rows stay blank on the right: "##|#" gives a 2 by 2
// grid with one empty pixel.
Bits parse(const char* rows, int top = 0) {
    Bits b;
    b.top = top;
    const std::vector<std::string> lines = split(rows, "|");
    for (auto& l : lines) b.w = std::max(b.w, int(l.size()));
    b.h = int(lines.size());
    b.on.assign(size_t(b.w * b.h), 0);
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < int(lines[size_t(y)].size()); ++x)
            b.on[size_t(y * b.w + x)] = lines[size_t(y)][size_t(x)] == '#';
    return b;
}

// Overlays `m` onto `b` with m's rows starting at design row `row` and columns at `col`.
Bits overlay(const Bits& b, const Bits& m, int col, int row) {
    Bits o;
    // The result spans both pictures: a letter on rows 0 to 6 with a two-row mark at row -2 gets
    // top -2 and height 9.
    int top = std::min(b.top, row), bottom = std::max(b.top + b.h, row + m.h);
    o.w = std::max(b.w, col + m.w);
    o.top = top;
    o.h = bottom - top;
    o.on.assign(size_t(o.w * o.h), 0);
    for (int r = top; r < bottom; ++r)
        for (int x = 0; x < o.w; ++x)
            o.on[size_t((r - top) * o.w + x)] = b.at(x, r) || m.at(x - col, r - row + m.top);
    return o;
}

bool is_small(char32_t base) {
    return (base >= 'a' && base <= 'z') || base == 0x131;
}

// Each pixel is also set one column to the right, so "#..#" becomes "##.##" and a gap of a single
// column closes up.
Bits bold(const Bits& b) {
    Bits o = b;
    o.w = b.w + 1;
    o.on.assign(size_t(o.w * o.h), 0);
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < o.w; ++x)
            o.on[size_t(y * o.w + x)] = b.at(x, y + b.top) || b.at(x - 1, y + b.top);
    return o;
}

FontDesign atlas_of(std::unordered_map<char32_t, Bits>& bits, const Bits& box, int line_height, int ascent);

FontDesign build(bool heavy) {
    // The bold design thickens the plain glyphs and marks, except the glyphs it draws itself; accented
    // letters are composed from the design's own letter and mark.
    auto thick = [heavy](const Bits& b) { return heavy ? bold(b) : b; };
    std::unordered_map<char32_t, Bits> bits;
    for (int i = 0; i < kGlyphCount; ++i) bits[kGlyphs[i].cp] = thick(parse(kGlyphs[i].rows));
    if (heavy)
        for (int i = 0; i < kBoldGlyphCount; ++i) bits[kBoldGlyphs[i].cp] = parse(kBoldGlyphs[i].rows);
    std::unordered_map<int, Bits> marks;
    for (int i = 0; i < kMarkCount; ++i) marks[int(kMarks[i].mark)] = thick(parse(kMarks[i].rows));
    // Runs after thickening, so letter and mark are each widened just once. A base with no glyph
    // is skipped and adds no accented form.
    for (int i = 0; i < kComposedCount; ++i) {
        const Composed& c = kComposed[i];
        auto it = bits.find(c.base);
        if (it == bits.end()) continue;
        const Bits& base = it->second;
        const Bits& m = marks[int(c.mark)];
        // Centres the mark, with an odd spare column going to the left: widths 4 and 3 give column
        // 1.
        int col = (base.w - m.w + 1) / 2;
        int row;
        if (c.mark == Mark::Cedilla) {
            row = 7;
        } else if (is_small(c.base)) {
            row = 1 - m.h;  // ends just above the x-height (row 2), one row of air
            if (m.h == 1) row = 0;
        } else {
            row = -m.h;  // sits on the capital
            // At row -1 a one-row mark would touch the letter, so it moves up and leaves that row
            // blank.
            if (m.h == 1) row = -2;
        }
        bits[c.cp] = overlay(base, m, col, row);
    }
    // Missing-character box.
    Bits box = thick(parse("####|#..#|#..#|#..#|#..#|#..#|####"));
    FontDesign d = atlas_of(bits, box, 10, 7);
    // Spaces are wider than their ink suggests in the bold design too.
    if (heavy) {
        d.glyphs[' '].advance = 5;
        d.glyphs[0xA0].advance = 5;
    }
    return d;
}

// The small design: its own capitals, small letters and accented letters drawn as their capitals.
FontDesign build_small() {
    std::unordered_map<char32_t, Bits> bits;
    for (int i = 0; i < kSmallGlyphCount; ++i) bits[kSmallGlyphs[i].cp] = parse(kSmallGlyphs[i].rows);
    for (char32_t c = 'a'; c <= 'z'; ++c) bits[c] = bits[c - 'a' + 'A'];
    // The mark is never read, so an accented e shows as a plain E; a base whose capital has no
    // drawing is skipped.
    for (int i = 0; i < kComposedCount; ++i) {
        char32_t base = kComposed[i].base == 0x131 ? U'I' : kComposed[i].base;
        if (base >= 'a' && base <= 'z') base = base - 'a' + 'A';
        auto it = bits.find(base);
        if (it != bits.end()) bits[kComposed[i].cp] = it->second;
    }
    bits[0xA0] = bits[' '];
    return atlas_of(bits, parse("###|#.#|#.#|#.#|###"), 7, 5);
}

// Packs the glyphs into a design's atlas; the capitals' top row is row 0.
FontDesign atlas_of(std::unordered_map<char32_t, Bits>& bits, const Bits& box, int line_height, int ascent) {
    FontDesign d;
    d.cell_top = -3;
    d.cell_h = 12;  // rows -3 .. 8
    d.line_height = line_height;
    d.ascent = ascent;
    const int per_row = 32;
    const int cell_w = 10;
    // One extra cell holds the missing-character box. With 100 glyphs n is 101, which rounds up to
    // 4 rows of 32 cells, an atlas of 320 by 48.
    int n = int(bits.size()) + 1;
    d.atlas.resize(per_row * cell_w, ((n + per_row - 1) / per_row) * d.cell_h);
    int k = 0;
    auto place = [&](const Bits& src) {
        const Bits& b = src;
        Glyph g;
        g.x = (k % per_row) * cell_w;
        g.y = (k / per_row) * d.cell_h;
        g.w = b.w;
        g.advance = b.w + 1;
        // Design row -3 lands on the cell's first row, so row 0 sits at g.y + 3. Ink outside rows
        // -3 to 8 or past the tenth column is dropped, not spilled into a neighbouring cell.
        for (int r = d.cell_top; r < d.cell_top + d.cell_h; ++r)
            for (int x = 0; x < b.w && x < cell_w; ++x)
                if (b.at(x, r)) d.atlas.set(g.x + x, g.y + (r - d.cell_top), rgba(255, 255, 255, 255));
        ++k;
        return g;
    };
    std::vector<char32_t> order;
    for (auto& kv : bits) order.push_back(kv.first);
    // Hash map order is unspecified; sorting by code point keeps the atlas layout the same from
    // run to run.
    std::sort(order.begin(), order.end());
    for (char32_t c : order) d.glyphs[c] = place(bits[c]);
    d.missing = place(box);
    return d;
}

}  // namespace

const Glyph& FontDesign::glyph(char32_t c) const {
    auto it = glyphs.find(c);
    return it == glyphs.end() ? missing : it->second;
}

FontBank::FontBank() {
    designs_.push_back(build(false));
    designs_.push_back(build(true));
    designs_.push_back(build_small());
    // Added first, so it takes index 0, the entry get_or_default falls back to.
    add("fnt_default", FontDesignId::Plain, 1);
}

// A known name is overwritten in its old slot, so indices already handed out stay valid and show
// the new settings. Sizes of zero or below become 1.
int FontBank::add(const std::string& name, FontDesignId design, double size, int spacing) {
    int at = find(name);
    Font f;
    f.name = name;
    f.design = design;
    f.size = size > 0 ? size : 1;
    f.spacing = spacing;
    if (at < 0) {
        at = int(fonts_.size());
        fonts_.push_back(f);
    }
    f.index = at;
    fonts_[size_t(at)] = f;
    return at;
}

int FontBank::find(const std::string& name) const {
    for (auto& f : fonts_)
        if (f.name == name) return f.index;
    return -1;
}

// Accepts the -1 that find returns for an unknown name and answers null.
const Font* FontBank::get(int index) const {
    return index >= 0 && size_t(index) < fonts_.size() ? &fonts_[size_t(index)] : nullptr;
}

const Font& FontBank::get_or_default(int index) const {
    const Font* f = get(index);
    return f ? *f : fonts_[0];
}

// Draws the glyphs in code point order on a grid, then one line per sample beneath. Layout is in
// unscaled pixels; scale applies only when pixels are written. Samples step by glyph advance
// alone, without a font's size or spacing.
Image font_contact_sheet(FontDesignId id, int scale, const std::vector<std::string>& samples, int per_row) {
    const FontDesign& d = fonts().design(id);
    std::vector<char32_t> order;
    for (auto& kv : d.glyphs) order.push_back(kv.first);
    std::sort(order.begin(), order.end());
    scale = std::max(1, scale);
    per_row = std::max(1, per_row);
    const int pad = 2, cell_w = 10 + 2 * pad, cell_h = d.cell_h + 2 * pad;
    const int rows = int((order.size() + size_t(per_row) - 1) / size_t(per_row));
    int sample_w = 0;
    std::vector<std::u32string> lines;
    for (const std::string& s : samples) {
        lines.push_back(utf8_decode(s));
        int w = 0;
        for (char32_t c : lines.back()) w += d.glyph(c).advance;
        sample_w = std::max(sample_w, w);
    }
    const int width = std::max(per_row * cell_w, sample_w + 2 * pad);
    const int height = rows * cell_h + int(lines.size()) * cell_h + pad;
    Image sheet(width * scale, height * scale, rgba(40, 40, 48));
    const uint32_t paper = rgba(60, 60, 72), ink = rgba(255, 255, 255);
    auto put = [&](const Glyph& g, int ox, int oy) {
        for (int y = 0; y < d.cell_h; ++y)
            for (int x = 0; x < g.w; ++x)
                if (px_a(d.atlas.get(g.x + x, g.y + y)) > 0)
                    for (int sy = 0; sy < scale; ++sy)
                        for (int sx = 0; sx < scale; ++sx)
                            sheet.set((ox + x) * scale + sx, (oy + y) * scale + sy, ink);
    };
    for (size_t k = 0; k < order.size(); ++k) {
        const int cx = int(k % size_t(per_row)) * cell_w, cy = int(k / size_t(per_row)) * cell_h;
        for (int y = 1; y < cell_h - 1; ++y)
            for (int x = 1; x < cell_w - 1; ++x)
                for (int sy = 0; sy < scale; ++sy)
                    for (int sx = 0; sx < scale; ++sx)
                        sheet.set((cx + x) * scale + sx, (cy + y) * scale + sy, paper);
        put(d.glyph(order[k]), cx + pad, cy + pad);
    }
    int oy = rows * cell_h + pad;
    for (const std::u32string& line : lines) {
        int ox = pad;
        for (char32_t c : line) {
            put(d.glyph(c), ox, oy);
            ox += d.glyph(c).advance;
        }
        oy += cell_h;
    }
    return sheet;
}

FontBank& fonts() {
    // Built on the first call, so the glyph tables are parsed only once a font is needed.
    static FontBank bank;
    return bank;
}

}  // namespace eng
