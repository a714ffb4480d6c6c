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
extern const MarkSrc kMarks[];
extern const int kMarkCount;
extern const Composed kComposed[];
extern const int kComposedCount;

}  // namespace eng::fontdesign
