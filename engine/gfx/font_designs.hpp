// Glyph design tables (see font_designs.cpp).
#pragma once

namespace eng::fontdesign {

struct GlyphSrc {
    char32_t cp;
    const char* rows;  // rows separated by '|'
};
enum class Mark { Grave, Acute, Circumflex, Tilde, Diaeresis, Ring, Cedilla };
struct MarkSrc {
    Mark mark;
    const char* rows;
};
struct Composed {
    char32_t cp;
    char32_t base;
    Mark mark;
};

extern const GlyphSrc kGlyphs[];
extern const int kGlyphCount;
// Glyphs the bold design draws itself instead of thickening the plain one.
extern const GlyphSrc kBoldGlyphs[];
extern const int kBoldGlyphCount;
// The small design's glyphs (capitals, digits and the common signs, 5 rows high).
extern const GlyphSrc kSmallGlyphs[];
extern const int kSmallGlyphCount;
extern const MarkSrc kMarks[];
extern const int kMarkCount;
extern const Composed kComposed[];
extern const int kComposedCount;

}  // namespace eng::fontdesign
