// A picture in memory: 32-bit pixels with red in the low byte, then green, blue and alpha (the byte order
// of PNG's RGBA). Sprites, font glyphs, surfaces and the screen are all Images.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

constexpr uint32_t rgba(int r, int g, int b, int a = 255) {
    return uint32_t(r & 255) | (uint32_t(g & 255) << 8) | (uint32_t(b & 255) << 16) |
           (uint32_t(a & 255) << 24);
}
// From a game colour (blue in the high byte) and an alpha 0..255.
constexpr uint32_t rgba_of(int colour, int a = 255) {
    return (uint32_t(colour) & 0xFFFFFFu) | (uint32_t(a & 255) << 24);
}
constexpr int px_r(uint32_t p) {
    return int(p & 255);
}
constexpr int px_g(uint32_t p) {
    return int((p >> 8) & 255);
}
constexpr int px_b(uint32_t p) {
    return int((p >> 16) & 255);
}
constexpr int px_a(uint32_t p) {
    return int(p >> 24);
}
constexpr int px_colour(uint32_t p) {
    return int(p & 0xFFFFFFu);
}

struct Image {
    int w = 0, h = 0;
    std::vector<uint32_t> px;

    Image() = default;
    Image(int width, int height, uint32_t fill = 0) { resize(width, height, fill); }
    void resize(int width, int height, uint32_t fill = 0) {
        w = width > 0 ? width : 0;
        h = height > 0 ? height : 0;
        px.assign(size_t(w) * size_t(h), fill);
    }
    bool empty() const { return px.empty(); }
    bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    uint32_t get(int x, int y) const { return in(x, y) ? px[size_t(y) * size_t(w) + size_t(x)] : 0; }
    void set(int x, int y, uint32_t v) {
        if (in(x, y)) px[size_t(y) * size_t(w) + size_t(x)] = v;
    }
    uint32_t* row(int y) { return px.data() + size_t(y) * size_t(w); }
    const uint32_t* row(int y) const { return px.data() + size_t(y) * size_t(w); }
    void fill(uint32_t v) { std::fill(px.begin(), px.end(), v); }
    // Copies src into this picture with its top-left at (dx, dy), replacing pixels (no blending).
    void blit(const Image& src, int dx, int dy);
    void blit_part(const Image& src, int sx, int sy, int sw, int sh, int dx, int dy);
};

// Writes a PNG file (RGBA, 8 bits per channel). Answers false (and logs why) on failure.
bool write_png(const std::string& path, const Image& img);
// Reads a PNG file written by write_png or any 8-bit RGB/RGBA PNG; false on failure.
bool read_png(const std::string& path, Image& out, std::string* why = nullptr);

}  // namespace eng
