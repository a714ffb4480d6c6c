// The font designs keep letters that read alike apart (the bold design once thickened M, W and V into
// H, H and U).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gfx/font.hpp"
#include "engine/gfx/image.hpp"

namespace {

// The ink of a glyph, rows of its atlas cell.
std::vector<std::vector<bool>> ink(const eng::FontDesign& d, char32_t c) {
    const eng::Glyph& g = d.glyph(c);
    std::vector<std::vector<bool>> rows(size_t(d.cell_h), std::vector<bool>(10, false));
    for (int y = 0; y < d.cell_h; ++y)
        for (int x = 0; x < g.w && x < 10; ++x)
            rows[size_t(y)][size_t(x)] = eng::px_a(d.atlas.get(g.x + x, g.y + y)) > 0;
    return rows;
}

// Rows in which two glyphs differ, laid over each other at their left edges.
int rows_apart(const eng::FontDesign& d, char32_t a, char32_t b) {
    const auto ia = ink(d, a), ib = ink(d, b);
    int n = 0;
    for (size_t y = 0; y < ia.size(); ++y) n += ia[y] != ib[y];
    return n;
}

TEST(FontDesigns, LettersThatReadAlikeDifferInSeveralRows) {
    // Pairs a reader takes for each other once a glyph loses its shape. Thickened from the plain glyphs, the
    // bold M and W differed from the bold H in two rows only, the bold V from the U in two (TOHER for
    // TOWER, UISIBLE for VISIBLE).
    const char32_t pairs[][2] = {{'M', 'H'}, {'W', 'H'}, {'N', 'H'}, {'V', 'U'}, {'V', 'Y'},
                                 {'W', 'V'}, {'m', 'n'}, {'w', 'u'}, {'v', 'u'}, {'w', 'v'}};
    for (eng::FontDesignId id : {eng::FontDesignId::Plain, eng::FontDesignId::Bold}) {
        const eng::FontDesign& d = eng::fonts().design(id);
        for (const auto& p : pairs)
            EXPECT_GE(rows_apart(d, p[0], p[1]), 3) << (id == eng::FontDesignId::Bold ? "bold " : "plain ")
                                                    << char(p[0]) << " and " << char(p[1]);
    }
}

}  // namespace
