/*
 * Turns sprite definitions into entries of the sprite bank, and can print the bank's painted art
 * onto one PNG. Registering fills a SpriteInfo, moves it into the bank and then attaches the
 * frames, either as finished pixels or as closures that call paint later. The bank is the state
 * both halves share: the contact sheet reads back what was registered. It measures and places the
 * entries first, because the image needs its final height before anything can be drawn on it.
 */
#include "engine/art/art.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/gfx/font.hpp"
#include "engine/gfx/raster.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace eng::art {

namespace {
// FNV-1a over the bytes of the name, cut to 0..99999, so a sprite without a seed of its own looks
// the same on each run as long as its name stays. The cast to uint8_t keeps characters above 127
// from being sign-extended into the hash.
uint32_t name_seed(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char ch : s) h = (h ^ uint8_t(ch)) * 16777619u;
    return h % 100000u;
}
}  // namespace

int add_sprite(const SpriteDef& def) {
    SpriteInfo info;
    info.index = def.index;
    info.name = def.name;
    info.frames = std::max(1, def.frames);
    info.width = std::max(1, def.w);
    info.height = std::max(1, def.h);
    info.xorig = def.xorig;
    info.yorig = def.yorig;
    // One inverted axis is enough to drop the given box whole. A 16 x 16 sprite then gets 0..15 on
    // both axes, since the box is inclusive.
    if (def.bbox_left > def.bbox_right || def.bbox_top > def.bbox_bottom) {
        info.bbox_left = 0;
        info.bbox_top = 0;
        info.bbox_right = info.width - 1;
        info.bbox_bottom = info.height - 1;
    } else {
        info.bbox_left = def.bbox_left;
        info.bbox_top = def.bbox_top;
        info.bbox_right = def.bbox_right;
        info.bbox_bottom = def.bbox_bottom;
    }
    info.speed = def.speed;
    info.precise = def.precise;
    Recipe r = def.recipe;
    if (r.seed == 0) r.seed = name_seed(def.name);
    const int w = info.width, h = info.height, n = info.frames;
    if (info.precise) {
        // Precise collisions read the painted shape: these frames are painted now.
        std::vector<Image> frames(static_cast<size_t>(n));
        for (int f = 0; f < n; ++f) paint(r, w, h, f, n, frames[size_t(f)]);
        info.masks.resize(size_t(n));
        for (int f = 0; f < n; ++f) {
            auto& m = info.masks[size_t(f)];
            m.assign(size_t(w) * size_t(h), 0);
            // Alpha 128 and up counts as solid. The masks must be complete before the info is
            // moved into the bank below.
            for (size_t k = 0; k < m.size(); ++k) m[k] = (frames[size_t(f)].px[k] >> 24) > 127 ? 1 : 0;
        }
        int index = sprites().add(std::move(info)).index;
        for (int f = 0; f < n; ++f) sprites().set_frame_pixels(index, f, frames[size_t(f)]);
        return index;
    }
    int index = sprites().add(std::move(info)).index;
    // Each closure owns copies of the recipe and the sizes, so it can still run after def is gone.
    for (int f = 0; f < n; ++f)
        sprites().set_frame_painter(index, f, [r, w, h, f, n](Image& out) { paint(r, w, h, f, n, out); });
    return index;
}

void add_sprites(const std::vector<SpriteDef>& defs) {
    for (auto& d : defs) add_sprite(d);
}

namespace {
void label(Image& img, int x, int y, const std::string& text, int colour) {
    const FontDesign& d = fonts().design(FontDesignId::Plain);
    Target t;
    t.img = &img;
    double pen = x;
    for (char32_t c : utf8_decode(text)) {
        const Glyph& g = d.glyph(c);
        raster::Quad q;
        q.src = &d.atlas;
        q.sx = g.x;
        q.sy = g.y;
        q.sw = std::max(1, g.w);
        q.sh = d.cell_h;
        q.x = pen;
        q.y = y + d.cell_top;
        q.tint = colour;
        if (c != ' ') raster::draw_quad(t, q, BlendMode::Normal);
        pen += g.advance;
    }
}
}  // namespace

bool write_contact_sheet(const std::string& path, int max_frames) {
    struct Entry {
        const SpriteInfo* s;
        int scale, frames, w, h;
    };
    std::vector<Entry> entries;
    const int sheet_w = 1280, pad = 6;
    for (const SpriteInfo& s : sprites().all()) {
        if (s.index < 0 || s.art.empty()) continue;
        int scale = std::max(s.width, s.height) <= 24 ? 2 : 1;
        int nf = std::min(s.frames, std::max(1, max_frames));
        // Frames are dropped from the end until the strip fits in 1268 pixels. A 200-pixel sprite
        // takes 202 per frame, so 8 frames (1616) shrink to 6 (1212).
        int fw = s.width * scale + 2;
        while (nf > 1 && nf * fw > sheet_w - 2 * pad) --nf;
        int w = std::max(nf * fw, int(s.name.size() + 6) * 6);
        w = std::min(w, sheet_w - 2 * pad);
        int h = s.height * scale + 14;
        entries.push_back({&s, scale, nf, w, h});
    }
    if (entries.empty()) {
        log("contact sheet: the sprite bank holds no painted sprite");
        return false;
    }
    // shelf layout
    struct Pos {
        int x, y;
    };
    std::vector<Pos> pos;
    int x = pad, y = pad + 14, shelf_h = 0;
    for (auto& e : entries) {
        // An entry that would cross the right margin opens a new shelf, placed below the tallest
        // entry of the finished one.
        if (x + e.w > sheet_w - pad) {
            x = pad;
            y += shelf_h + pad;
            shelf_h = 0;
        }
        pos.push_back({x, y});
        x += e.w + pad;
        shelf_h = std::max(shelf_h, e.h);
    }
    int sheet_h = y + shelf_h + pad;
    Image img(sheet_w, sheet_h, rgba(36, 30, 48));
    label(img, pad, pad, "sprite bank: " + std::to_string(entries.size()) + " sprites", 0xFFFFFF);
    Target t;
    t.img = &img;
    for (size_t k = 0; k < entries.size(); ++k) {
        const Entry& e = entries[k];
        int ex = pos[k].x, ey = pos[k].y;
        label(img, ex, ey, std::to_string(e.s->index) + " " + e.s->name, 0xD0D0D0);
        for (int f = 0; f < e.frames; ++f) {
            int fx = ex + f * (e.s->width * e.scale + 2), fy = ey + 11;
            // checker behind each frame shows transparency
            for (int yy = 0; yy < e.s->height * e.scale; ++yy)
                for (int xx = 0; xx < e.s->width * e.scale; ++xx)
                    img.set(fx + xx, fy + yy, ((xx / 4 + yy / 4) % 2) ? rgba(58, 52, 70) : rgba(70, 64, 84));
            const SpriteFrame& sf = e.s->art[size_t(f)];
            const Image* page = sprites().frame_page(sf);
            // A frame without a page leaves its bare checker on the sheet.
            if (!page) continue;
            raster::Quad q;
            q.src = page;
            q.sx = sf.x;
            q.sy = sf.y;
            q.sw = e.s->width;
            q.sh = e.s->height;
            q.x = fx;
            q.y = fy;
            q.xs = q.ys = e.scale;
            raster::draw_quad(t, q, BlendMode::Normal);
        }
    }
    if (!write_png(path, img)) return false;
    log("contact sheet: {} sprites written to {}", entries.size(), path);
    return true;
}

}  // namespace eng::art
