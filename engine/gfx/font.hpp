// Bitmap fonts made by our own code. Three designs (a plain one and a bold one, both drawn on a 5 x 7 grid
// for capitals, covering ASCII, Latin-1 and the euro sign, and a small one of capitals on a 3 x 5 grid); a
// named font is a design at a size, so several of the game's named fonts can share one design.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/strings.hpp"
#include "engine/gfx/image.hpp"

namespace eng {

// Plain and bold: capitals on a 5 x 7 grid with small letters; small: capitals on a 3 x 5 grid, small
// letters drawn as capitals, for lines that stand close together.
enum class FontDesignId { Plain = 0, Bold = 1, Small = 2 };

struct Glyph {
    int x = 0, y = 0;  // cell position in the design's atlas
    int w = 0;         // ink width in design pixels
    int advance = 0;   // pen movement in design pixels
};

struct FontDesign {
    Image atlas;  // white ink with alpha
    std::unordered_map<char32_t, Glyph> glyphs;
    Glyph missing;         // drawn for a character the design lacks
    int cell_h = 12;       // rows in a glyph cell
    int cell_top = -3;     // design row of the cell's first row (marks over capitals reach up to -3)
    int line_height = 10;  // design pixels from one line's top to the next
    int ascent = 7;        // rows above the baseline
    const Glyph& glyph(char32_t c) const;
    bool has(char32_t c) const { return glyphs.count(c) != 0; }
};

struct Font {
    int index = -1;
    std::string name;
    FontDesignId design = FontDesignId::Plain;
    double size = 1;  // design pixels are drawn this many drawing pixels wide
    int spacing = 0;  // extra pen movement per character, in design pixels
};

class FontBank {
public:
    FontBank();
    // Adds (or replaces, by name) a named font; answers its index.
    int add(const std::string& name, FontDesignId design, double size, int spacing = 0);
    int find(const std::string& name) const;  // -1 when unknown
    const Font* get(int index) const;
    const Font& get_or_default(int index) const;
    const FontDesign& design(FontDesignId d) const { return designs_[size_t(d)]; }
    size_t size() const { return fonts_.size(); }

private:
    std::vector<FontDesign> designs_;
    std::vector<Font> fonts_;
};

FontBank& fonts();
// The font used while none is set (index 0): the plain design at size 1.
constexpr int fnt_default = 0;
inline int font_add_generated(const std::string& name, FontDesignId design, double size, int spacing = 0) {
    return fonts().add(name, design, size, spacing);
}
inline bool font_exists(int f) {
    return fonts().get(f) != nullptr;
}

// A contact sheet of a design: every glyph in code order, `per_row` to a row in cells of equal size, then
// each sample line set in the design, all at `scale` pixels per design pixel, white ink on dark grey.
Image font_contact_sheet(FontDesignId design, int scale, const std::vector<std::string>& samples,
                         int per_row = 16);

}  // namespace eng
