/*
 * Turns the game's drawing calls into work for the software rasteriser, using one shared drawing
 * state for colour, alpha, blend mode, fog, font and alignment. Sprites, surfaces and glyphs
 * become textured quads, while shapes become filled rectangles, convex polygons and ellipses; the
 * short forms fill in defaults from the state and pass on to the fuller ones. Text is split into
 * lines first, then drawn glyph by glyph, and the measuring functions use the same splitting so
 * that sizes agree with what is drawn. Surfaces are kept by id, with a stack of targets whose top
 * receives the drawing. When rasterising is off, drawing calls return without painting, but state,
 * surface ids and text measurements still work.
 */
#include "engine/gfx/draw.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/instance.hpp"
#include "engine/core/log.hpp"
#include "engine/gfx/gfx_state.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace eng {

using gfx::state;

namespace {

// With fog on, the fog colour replaces a shape's own colour but its alpha is kept. Shapes get
// their fog here; sprites and surfaces get theirs in put_quad.
RGBAf paint(int colour, double alpha) {
    const auto& s = state();
    return rgbaf(s.fog ? s.fog_colour : colour, alpha);
}
BlendMode mode() {
    return state().blend;
}

// Wraps any frame number into the sprite's range, negative ones included: with 4 frames, 5.7 gives
// 1 and -0.25 floors to -1 and gives 3. A sprite without a frame count is treated as having one
// frame, so the remainder never divides by zero.
int frame_of(const SpriteInfo& s, double subimg) {
    int n = s.frames > 0 ? s.frames : 1;
    long long f = (long long)std::floor(subimg);
    f %= n;
    if (f < 0) f += n;
    return int(f);
}

// Sets up a quad for one painted frame; false when there is nothing to draw.
bool sprite_quad(int spr, double subimg, raster::Quad& q) {
    const SpriteInfo* s = sprites().get(spr);
    if (!s) return false;
    int f = frame_of(*s, subimg);
    // A frame may be missing from the art list or have no page yet; either way there is nothing to
    // draw.
    if (size_t(f) >= s->art.size() || s->art[size_t(f)].page < 0) return false;
    const SpriteFrame& fr = s->art[size_t(f)];
    q.src = sprites().frame_page(fr);
    q.sx = fr.x;
    q.sy = fr.y;
    // The size and origin come from the sprite and are shared by its frames; only the page and the
    // position on it differ per frame.
    q.sw = s->width;
    q.sh = s->height;
    q.xo = s->xorig;
    q.yo = s->yorig;
    q.keep = SpriteBank::pixels_generation();
    return q.src != nullptr;
}

// The last step for sprites and surfaces. Fog is applied after the caller has filled the quad, so
// it also overrides the colour chosen by draw_sprite_flat.
void put_quad(raster::Quad& q, int colour, double alpha) {
    auto& st = state();
    if (!st.raster) return;
    q.tint = colour;
    q.alpha = alpha;
    if (st.fog) {
        q.flat = true;
        q.flat_colour = st.fog_colour;
    }
    raster::draw_quad(gfx::current_target(), q, st.blend);
}

}  // namespace

// ---- state ----
void draw_set_colour(int c) {
    // Only the 24 colour bits are kept; opacity is held separately in the alpha.
    state().colour = c & 0xFFFFFF;
}
int draw_get_colour() {
    return state().colour;
}
void draw_set_alpha(double a) {
    state().alpha = std::clamp(a, 0.0, 1.0);
}
double draw_get_alpha() {
    return state().alpha;
}
void gpu_set_blendmode(int m) {
    auto& s = state();
    s.blend_id = m;
    // The requested number is remembered as given for gpu_get_blendmode, while any mode other than
    // add and subtract is drawn as normal.
    s.blend = m == bm_add ? BlendMode::Add : m == bm_subtract ? BlendMode::Subtract : BlendMode::Normal;
}
int gpu_get_blendmode() {
    return state().blend_id;
}
void gpu_set_fog(bool on, int colour) {
    state().fog = on;
    state().fog_colour = colour & 0xFFFFFF;
}
void draw_set_font(int f) {
    // An unknown font falls back to the default, so the stored id is the one really in use and may
    // differ from the one passed.
    state().font = fonts().get(f) ? f : fnt_default;
}
int draw_get_font() {
    return state().font;
}
void draw_set_halign(int a) {
    state().halign = std::clamp(a, 0, 2);
}
void draw_set_valign(int a) {
    state().valign = std::clamp(a, 0, 2);
}
int draw_get_halign() {
    return state().halign;
}
int draw_get_valign() {
    return state().valign;
}
void draw_set_text_raw(bool raw) {
    state().raw = raw;
}
bool draw_get_text_raw() {
    return state().raw;
}

// ---- sprites ----
void draw_sprite(int spr, double subimg, double x, double y) {
    draw_sprite_ext(spr, subimg, x, y, 1, 1, 0, c_white, state().alpha);
}

// The alpha given here is used as it is and not multiplied by the state's alpha; the short forms
// pass the state's alpha themselves.
void draw_sprite_ext(int spr, double subimg, double x, double y, double xs, double ys, double rot, int colour,
                     double alpha) {
    if (!state().raster) return;
    raster::Quad q;
    if (!sprite_quad(spr, subimg, q)) return;
    q.x = x;
    q.y = y;
    q.xs = xs;
    q.ys = ys;
    q.angle = rot;
    put_quad(q, colour, alpha);
}

void draw_sprite_flat(int spr, double subimg, double x, double y, double xs, double ys, double rot,
                      int colour, double alpha) {
    if (!state().raster) return;
    raster::Quad q;
    if (!sprite_quad(spr, subimg, q)) return;
    q.x = x;
    q.y = y;
    q.xs = xs;
    q.ys = ys;
    q.angle = rot;
    q.flat = true;
    q.flat_colour = colour & 0xFFFFFF;
    put_quad(q, c_white, alpha);
}

void draw_sprite_part_ext(int spr, double subimg, double left, double top, double w, double h, double x,
                          double y, double xs, double ys, int colour, double alpha) {
    if (!state().raster) return;
    raster::Quad q;
    if (!sprite_quad(spr, subimg, q)) return;
    // The part is cut to whole pixels inside the frame, and a part wholly outside draws nothing.
    int l = std::max(0, int(std::floor(left))), t = std::max(0, int(std::floor(top)));
    int r = std::min(q.sw, int(std::floor(left + w))), b = std::min(q.sh, int(std::floor(top + h)));
    if (r <= l || b <= t) return;
    // Parts hanging off the frame keep their place: the visible piece moves by what was cut.
    double dx = (l - left) * xs, dy = (t - top) * ys;
    q.sx += l;
    q.sy += t;
    q.sw = r - l;
    q.sh = b - t;
    // Parts are placed by their top left corner; the sprite's origin plays no role. The clipped
    // size is set after the clipping above, which still needs the full frame size.
    q.xo = q.yo = 0;
    q.x = x + dx;
    q.y = y + dy;
    q.xs = xs;
    q.ys = ys;
    put_quad(q, colour, alpha);
}

void draw_sprite_part(int spr, double subimg, double left, double top, double w, double h, double x,
                      double y) {
    draw_sprite_part_ext(spr, subimg, left, top, w, h, x, y, 1, 1, c_white, state().alpha);
}

void draw_sprite_stretched_ext(int spr, double subimg, double x, double y, double w, double h, int colour,
                               double alpha) {
    if (!state().raster) return;
    raster::Quad q;
    if (!sprite_quad(spr, subimg, q)) return;
    // The origin is dropped so that (x, y) is the top left corner. The scale is the wanted size
    // over the frame size: 40 over a 16 pixel frame is 2.5.
    q.xo = q.yo = 0;
    q.x = x;
    q.y = y;
    q.xs = w / q.sw;
    q.ys = h / q.sh;
    put_quad(q, colour, alpha);
}

void draw_sprite_stretched(int spr, double subimg, double x, double y, double w, double h) {
    draw_sprite_stretched_ext(spr, subimg, x, y, w, h, c_white, state().alpha);
}

void draw_sprite_tiled(int spr, double subimg, double x, double y) {
    if (!state().raster) return;
    raster::Quad q;
    if (!sprite_quad(spr, subimg, q)) return;
    Target t = gfx::current_target();
    if (!t.ok()) return;
    // The drawing-space rectangle the target shows.
    double x0 = t.ox, y0 = t.oy, x1 = t.ox + t.img->w / t.sx, y1 = t.oy + t.img->h / t.sy;
    double w = q.sw, h = q.sh;
    // Steps back by whole tiles to the last one starting at or before the visible edge. With the
    // edge at 0, tiles 32 wide and x 50, this gives 50 - 64 = -14, so the grid stays aligned to x
    // and no gap is left at the edge.
    double sx = x - q.xo - std::ceil((x - q.xo - x0) / w) * w;
    double sy = y - q.yo - std::ceil((y - q.yo - y0) / h) * h;
    q.xo = q.yo = 0;
    for (double ty = sy; ty < y1; ty += h)
        for (double tx = sx; tx < x1; tx += w) {
            q.x = tx;
            q.y = ty;
            put_quad(q, c_white, state().alpha);
        }
}

void draw_self_now(const Instance& i) {
    // An instance without a sprite draws nothing. Its own image_alpha and image_blend are used, so
    // the state's colour and alpha have no effect here.
    if (i.sprite_index < 0) return;
    draw_sprite_ext(i.sprite_index, i.image_index, i.x, i.y, i.image_xscale, i.image_yscale, i.image_angle,
                    i.image_blend, i.image_alpha);
}

// ---- shapes ----
void draw_clear_alpha(int colour, double alpha) {
    if (!state().raster) return;
    Target t = gfx::current_target();
    if (!t.ok()) return;
    // Fills the whole target and replaces what is there, without blending, fog or the state's
    // alpha. An alpha of 0.5 is stored as 128.
    t.img->fill(rgba_of(colour, int(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))));
}
void draw_clear(int colour) {
    draw_clear_alpha(colour, 1);
}

void draw_point_colour(double x, double y, int colour) {
    if (!state().raster) return;
    raster::fill_rect(gfx::current_target(), x, y, x + 1, y + 1, paint(colour, state().alpha), mode());
}
void draw_point(double x, double y) {
    draw_point_colour(x, y, state().colour);
}

namespace {
// Builds a line as a four-cornered polygon, w wide and centred on the segment. Caps lengthen it by
// half the width at both ends, and the colour runs from c1 at the start to c2 at the end.
void line_quad(double x1, double y1, double x2, double y2, double w, bool caps, int c1, int c2) {
    if (!state().raster) return;
    double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
    // A line without length has no direction to divide by, so a square of side w is drawn in the
    // first colour.
    if (len < 1e-9) {
        raster::fill_rect(gfx::current_target(), x1 - w / 2, y1 - w / 2, x1 + w / 2, y1 + w / 2,
                          paint(c1, state().alpha), mode());
        return;
    }
    // (ux, uy) is the unit direction and (nx, ny) is the perpendicular, scaled to half the width.
    double ux = dx / len, uy = dy / len, nx = -uy * w / 2, ny = ux * w / 2;
    double ex = caps ? ux * w / 2 : 0, ey = caps ? uy * w / 2 : 0;
    // The corners go round the outline: start, end, end, start. The colours below follow the same
    // order, and changing one without the other would twist the polygon or its gradient.
    double xs[4] = {x1 - ex + nx, x2 + ex + nx, x2 + ex - nx, x1 - ex - nx};
    double ys[4] = {y1 - ey + ny, y2 + ey + ny, y2 + ey - ny, y1 - ey - ny};
    RGBAf a = paint(c1, state().alpha), b = paint(c2, state().alpha);
    RGBAf cols[4] = {a, b, b, a};
    raster::fill_convex(gfx::current_target(), xs, ys, 4, cols, mode());
}
}  // namespace

void draw_line_colour(double x1, double y1, double x2, double y2, int c1, int c2) {
    // A one-pixel line runs through pixel centres and covers both end pixels.
    line_quad(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, 1, true, c1, c2);
}
void draw_line(double x1, double y1, double x2, double y2) {
    draw_line_colour(x1, y1, x2, y2, state().colour, state().colour);
}
void draw_line_width_colour(double x1, double y1, double x2, double y2, double w, int c1, int c2) {
    line_quad(x1, y1, x2, y2, w, false, c1, c2);
}
void draw_line_width(double x1, double y1, double x2, double y2, double w) {
    draw_line_width_colour(x1, y1, x2, y2, w, state().colour, state().colour);
}

void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4,
                           bool outline) {
    if (!state().raster) return;
    // Corner colours go clockwise from the top left. When the corners arrive reversed, the colours
    // are swapped along with the coordinates so that each stays at the corner it was given for.
    if (x2 < x1) std::swap(x1, x2), std::swap(c1, c2), std::swap(c3, c4);
    if (y2 < y1) std::swap(y1, y2), std::swap(c1, c4), std::swap(c2, c3);
    Target t = gfx::current_target();
    double a = state().alpha;
    if (outline) {
        bool flat = c1 == c2 && c2 == c3 && c3 == c4;
        if (flat) {
            RGBAf c = paint(c1, a);
            // The far edges are inclusive, hence the + 1. The four strips never overlap, because a
            // pixel painted twice would show darker or brighter when alpha is below 1 or blending
            // is additive. The tests skip strips that coincide in a rectangle one pixel wide or
            // high.
            raster::fill_rect(t, x1, y1, x2 + 1, y1 + 1, c, mode());
            if (y2 > y1) raster::fill_rect(t, x1, y2, x2 + 1, y2 + 1, c, mode());
            if (y2 - y1 > 1) {
                raster::fill_rect(t, x1, y1 + 1, x1 + 1, y2, c, mode());
                if (x2 > x1) raster::fill_rect(t, x2, y1 + 1, x2 + 1, y2, c, mode());
            }
        } else {
            // Corners of different colours need gradients along the sides, so the outline is drawn
            // as four lines.
            draw_line_colour(x1, y1, x2, y1, c1, c2);
            draw_line_colour(x2, y1, x2, y2, c2, c3);
            draw_line_colour(x2, y2, x1, y2, c3, c4);
            draw_line_colour(x1, y2, x1, y1, c4, c1);
        }
        return;
    }
    if (c1 == c2 && c2 == c3 && c3 == c4) {
        raster::fill_rect(t, x1, y1, x2 + 1, y2 + 1, paint(c1, a), mode());
    } else {
        RGBAf cols[4] = {paint(c1, a), paint(c2, a), paint(c3, a), paint(c4, a)};
        raster::fill_rect4(t, x1, y1, x2 + 1, y2 + 1, cols, mode());
    }
}
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
    int c = state().colour;
    draw_rectangle_colour(x1, y1, x2, y2, c, c, c, c, outline);
}

void draw_roundrect_ext(double x1, double y1, double x2, double y2, double radx, double rady, bool outline) {
    if (!state().raster) return;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // The radii arrive as full corner widths and heights and are halved here: the default 10 gives
    // corners of radius 5. The outline has a thickness of 1, and 0 asks for a filled shape.
    raster::fill_roundrect(gfx::current_target(), x1, y1, x2 + 1, y2 + 1, radx / 2, rady / 2, outline ? 1 : 0,
                           paint(state().colour, state().alpha), mode());
}
void draw_roundrect(double x1, double y1, double x2, double y2, bool outline) {
    draw_roundrect_ext(x1, y1, x2, y2, 10, 10, outline);
}
void draw_roundrect_colour(double x1, double y1, double x2, double y2, int c1, int /*c2*/, bool outline) {
    // Only the first colour is used. It is lent to the state for the inner call and the caller's
    // colour is put back afterwards.
    int keep = state().colour;
    state().colour = c1 & 0xFFFFFF;
    draw_roundrect(x1, y1, x2, y2, outline);
    state().colour = keep;
}

void draw_circle_colour(double x, double y, double r, int cc, int ce, bool outline) {
    if (!state().raster) return;
    raster::fill_ellipse(gfx::current_target(), x, y, r, r, outline ? 1 : 0, paint(cc, state().alpha),
                         paint(ce, state().alpha), mode());
}
void draw_circle(double x, double y, double r, bool outline) {
    draw_circle_colour(x, y, r, state().colour, state().colour, outline);
}
void draw_ellipse_colour(double x1, double y1, double x2, double y2, int cc, int ce, bool outline) {
    if (!state().raster) return;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // The box gives the centre and the radii: x 10 to 30 is centre 20 and radius 10. Unlike
    // rectangles, the far edge gets no extra pixel.
    raster::fill_ellipse(gfx::current_target(), (x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2, (y2 - y1) / 2,
                         outline ? 1 : 0, paint(cc, state().alpha), paint(ce, state().alpha), mode());
}
void draw_ellipse(double x1, double y1, double x2, double y2, bool outline) {
    draw_ellipse_colour(x1, y1, x2, y2, state().colour, state().colour, outline);
}

void draw_triangle_colour(double x1, double y1, double x2, double y2, double x3, double y3, int c1, int c2,
                          int c3, bool outline) {
    if (!state().raster) return;
    if (outline) {
        // An outlined triangle is three one-pixel lines, each fading between its two corner
        // colours.
        draw_line_colour(x1, y1, x2, y2, c1, c2);
        draw_line_colour(x2, y2, x3, y3, c2, c3);
        draw_line_colour(x3, y3, x1, y1, c3, c1);
        return;
    }
    double xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    double a = state().alpha;
    RGBAf cols[3] = {paint(c1, a), paint(c2, a), paint(c3, a)};
    raster::fill_convex(gfx::current_target(), xs, ys, 3, cols, mode());
}
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
    int c = state().colour;
    draw_triangle_colour(x1, y1, x2, y2, x3, y3, c, c, c, outline);
}

// ---- text ----
namespace {

// One laid-out line. Its width is in the font design's own pixels, before the font's size is
// applied, so callers multiply by f.size.
struct Line {
    std::u32string chars;
    double width = 0;  // design pixels
};

double advance_of(const FontDesign& d, const Font& f, char32_t c) {
    return d.glyph(c).advance + f.spacing;
}

double measure(const FontDesign& d, const Font& f, const std::u32string& s) {
    if (s.empty()) return 0;
    double w = 0;
    for (char32_t c : s) w += advance_of(d, f, c);
    // An advance includes one pixel of gap plus the font's spacing, and the last character's gap
    // is not part of the visible width: two glyphs advancing 6 with no spacing measure 11.
    return w - 1 - f.spacing;  // no gap after the last character
}

void log_missing(const FontDesign& d, char32_t c) {
    // Remembered for the whole run, so each missing character is logged once and not on every
    // frame it is drawn.
    static std::unordered_set<char32_t> told;
    if (d.has(c) || told.count(c)) return;
    told.insert(c);
    log("text: the fonts have no glyph for U+{:04X}; a box is drawn", uint32_t(c));
}

// Splits a text into lines: line breaks ("#" unless raw, "\#" shows "#"), then wrapping at spaces.
std::vector<Line> layout(const std::string& text, double wrap, const Font& f) {
    const FontDesign& d = fonts().design(f.design);
    std::u32string cps = utf8_decode(text);
    // Starts with one line, so an empty text still counts as a line and has a height. Carriage
    // returns are dropped, which makes both kinds of line ending break once.
    std::vector<std::u32string> hard(1);
    const bool raw = state().raw;
    for (size_t i = 0; i < cps.size(); ++i) {
        char32_t c = cps[i];
        if (c == '\r') continue;
        if (c == '\n') {
            hard.emplace_back();
            continue;
        }
        // Has to come before the plain hash test, or the backslash would be shown and the hash
        // would break the line. The extra ++i skips the hash already added.
        if (!raw && c == '\\' && i + 1 < cps.size() && cps[i + 1] == '#') {
            hard.back() += U'#';
            ++i;
            continue;
        }
        if (!raw && c == '#') {
            hard.emplace_back();
            continue;
        }
        hard.back() += c;
    }
    std::vector<Line> out;
    // The limit is converted to design pixels to match measure: 160 at size 2 is 80. A width of 0
    // or less turns wrapping off.
    const double wmax = wrap > 0 ? wrap / f.size : -1;
    for (auto& h : hard) {
        for (char32_t c : h) log_missing(d, c);
        // A line that fits is kept whole, with all of its spaces.
        if (wmax < 0 || measure(d, f, h) <= wmax) {
            out.push_back({h, measure(d, f, h)});
            continue;
        }
        // Greedy wrap at spaces; a word longer than the width stands alone on its line.
        std::u32string cur;
        size_t i = 0;
        // The loop includes i == h.size() so that an empty word after a final space is handled
        // too; the last word sets i past the end and stops it.
        while (i <= h.size()) {
            size_t j = h.find(U' ', i);
            if (j == std::u32string::npos) j = h.size();
            std::u32string word = h.substr(i, j - i);
            std::u32string cand = cur.empty() ? word : cur + U' ' + word;
            // A line is closed only when it already holds something, so a long word is never split
            // and never leaves an empty line before it.
            if (!cur.empty() && measure(d, f, cand) > wmax) {
                out.push_back({cur, measure(d, f, cur)});
                cur = word;
            } else {
                cur = cand;
            }
            i = j + 1;
        }
        // The last line is still being gathered when the loop ends.
        out.push_back({cur, measure(d, f, cur)});
    }
    return out;
}

double line_height(const Font& f, double sep) {
    // A separation of 0 or more is used as it stands, in drawing pixels and not scaled by the
    // font's size; a negative one selects the design's line height times the size.
    return sep >= 0 ? sep : fonts().design(f.design).line_height * f.size;
}

// Draws laid-out text anchored at (x, y) with the current alignment.
void draw_lines(double x, double y, const std::vector<Line>& lines, const Font& f, double sep, double xs,
                double ys, double angle, const int* corner_colours, double alpha) {
    auto& st = state();
    if (!st.raster) return;
    const FontDesign& d = fonts().design(f.design);
    const double lh = line_height(f, sep);
    const double total_h = lh * double(lines.size());
    // Vertical alignment moves the whole block, so it needs the height of all lines. It is floored
    // to keep unscaled text on whole pixels: a middle-aligned block 15 high starts at -8.
    double top = st.valign == fa_middle ? -total_h / 2 : st.valign == fa_bottom ? -total_h : 0;
    top = std::floor(top);
    double box_w = 0;
    // The widest line sets the box across which corner colours are spread.
    for (auto& l : lines) box_w = std::max(box_w, l.width * f.size);
    Target t = gfx::current_target();
    raster::Quad q;
    q.src = &d.atlas;
    q.sh = d.cell_h;
    // Every glyph keeps the text's anchor as its position and takes its offset through the quad's
    // origin below. Scaling and rotation therefore turn the text as one block about (x, y).
    q.x = x;
    q.y = y;
    q.angle = angle;
    q.xs = f.size * xs;
    q.ys = f.size * ys;
    q.alpha = alpha;
    if (st.fog) {
        q.flat = true;
        q.flat_colour = st.fog_colour;
    }
    double ly = top;
    for (auto& l : lines) {
        double lw = l.width * f.size;
        double lx = st.halign == fa_center ? -std::floor(lw / 2) : st.halign == fa_right ? -lw : 0;
        for (char32_t c : l.chars) {
            const Glyph& g = d.glyph(c);
            // Spaces and non-breaking spaces paint nothing but still move the pen below.
            if (c != ' ' && c != 0xA0 && g.w > 0) {
                q.sx = g.x;
                q.sy = g.y;
                q.sw = g.w;
                // The origin is in design pixels, so the pen offset is divided by the size: at
                // size 2 an offset of 12 becomes -6, and the scale turns it back into 12.
                q.xo = -lx / f.size;
                q.yo = -(ly / f.size + d.cell_top);
                if (corner_colours) {
                    // How far the glyph's centre lies across the box, 0 at the left and 1 at the
                    // right. The box's left edge depends on the alignment, so it is subtracted
                    // first.
                    double u = box_w > 0 ? std::clamp((lx -
                                                       (st.halign == fa_center  ? -box_w / 2
                                                        : st.halign == fa_right ? -box_w
                                                                                : 0) +
                                                       g.w * f.size / 2) /
                                                          box_w,
                                                      0.0, 1.0)
                                         : 0;
                    // Taken at the middle of the line: with two lines this is 0.25 and 0.75. Each
                    // glyph gets a single tint, so the gradient steps from glyph to glyph.
                    double v = total_h > 0 ? std::clamp((ly - top + lh / 2) / total_h, 0.0, 1.0) : 0;
                    int tcol = merge_colour(corner_colours[0], corner_colours[1], u);
                    // The corners go clockwise, so the bottom edge runs from index 3 on the left
                    // to index 2 on the right.
                    int bcol = merge_colour(corner_colours[3], corner_colours[2], u);
                    q.tint = merge_colour(tcol, bcol, v);
                } else {
                    q.tint = st.colour;
                }
                raster::draw_quad(t, q, st.blend);
            }
            lx += advance_of(d, f, c) * f.size;
        }
        ly += lh;
    }
}

}  // namespace

void draw_text_ext_transformed(double x, double y, const std::string& s, double sep, double w, double xs,
                               double ys, double angle) {
    const Font& f = fonts().get_or_default(state().font);
    if (!state().raster) return;
    auto lines = layout(s, w, f);
    draw_lines(x, y, lines, f, sep, xs, ys, angle, nullptr, state().alpha);
}
void draw_text(double x, double y, const std::string& s) {
    draw_text_ext_transformed(x, y, s, -1, -1, 1, 1, 0);
}
void draw_text_ext(double x, double y, const std::string& s, double sep, double w) {
    draw_text_ext_transformed(x, y, s, sep, w, 1, 1, 0);
}
void draw_text_transformed(double x, double y, const std::string& s, double xs, double ys, double angle) {
    draw_text_ext_transformed(x, y, s, -1, -1, xs, ys, angle);
}
void draw_text_colour(double x, double y, const std::string& s, int c1, int c2, int c3, int c4,
                      double alpha) {
    const Font& f = fonts().get_or_default(state().font);
    if (!state().raster) return;
    auto lines = layout(s, -1, f);
    int cc[4] = {c1, c2, c3, c4};
    draw_lines(x, y, lines, f, -1, 1, 1, 0, cc, alpha);
}

double string_width_ext(const std::string& s, double /*sep*/, double w) {
    const Font& f = fonts().get_or_default(state().font);
    double best = 0;
    // The result is the widest line after wrapping. Separation only affects height, so it is
    // ignored here.
    for (auto& l : layout(s, w, f)) best = std::max(best, l.width);
    return best * f.size;
}
double string_height_ext(const std::string& s, double sep, double w) {
    const Font& f = fonts().get_or_default(state().font);
    // Counts whole line heights, the last line included, so an empty text measures one line.
    return line_height(f, sep) * double(layout(s, w, f).size());
}
double string_width(const std::string& s) {
    return string_width_ext(s, -1, -1);
}
double string_height(const std::string& s) {
    return string_height_ext(s, -1, -1);
}

// ---- surfaces ----
int surface_create(int w, int h) {
    auto& st = state();
    // Callers have to expect -1: sizes of zero or less, or above 8192 on a side, are refused.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        log("surface_create: refused a surface of {} x {}", w, h);
        return -1;
    }
    int id = st.next_surface++;
    gfx::Surface s;
    s.w = w;
    s.h = h;
    // Pixels are set aside only when rasterising; otherwise the surface has just its size, and the
    // drawing functions call ensure_pixels before they read it.
    if (st.raster) s.img.resize(w, h, 0);
    st.surfaces.emplace(id, std::move(s));
    return id;
}
bool surface_exists(int s) {
    return state().surfaces.count(s) != 0;
}
void surface_free(int s) {
    auto& st = state();
    // The application surface is never freed; such a request is ignored.
    if (s == st.app_surface) return;
    st.surfaces.erase(s);
    // A freed target stops being one.
    st.targets.erase(std::remove(st.targets.begin(), st.targets.end(), s), st.targets.end());
}
int surface_get_width(int s) {
    auto it = state().surfaces.find(s);
    return it == state().surfaces.end() ? -1 : it->second.w;
}
int surface_get_height(int s) {
    auto it = state().surfaces.find(s);
    return it == state().surfaces.end() ? -1 : it->second.h;
}
// Targets nest: each successful call needs one surface_reset_target. After an answer of false
// nothing was pushed, and a reset would remove the target of an outer caller.
bool surface_set_target(int s) {
    auto& st = state();
    if (!surface_exists(s)) {
        log("surface_set_target: surface {} does not exist", s);
        return false;
    }
    st.targets.push_back(s);
    return true;
}
void surface_reset_target() {
    auto& st = state();
    if (!st.targets.empty()) st.targets.pop_back();
}
int surface_get_target() {
    auto& st = state();
    // With no target set, drawing in world space goes to the application surface; in other spaces
    // there is no surface to name, so the answer is -1.
    return st.targets.empty() ? (st.space == gfx::Space::World ? st.app_surface : -1) : st.targets.back();
}

void draw_surface_ext(int s, double x, double y, double xs, double ys, double rot, int colour, double alpha) {
    auto& st = state();
    if (!st.raster) return;
    auto it = st.surfaces.find(s);
    if (it == st.surfaces.end()) return;
    gfx::ensure_pixels(it->second);
    raster::Quad q;
    q.src = &it->second.img;
    q.sw = it->second.w;
    q.sh = it->second.h;
    q.x = x;
    q.y = y;
    q.xs = xs;
    q.ys = ys;
    q.angle = rot;
    // Drawing a surface into itself reads a copy.
    if (!st.targets.empty() && st.targets.back() == s) {
        // Static so that the pixels outlive this block, since the quad keeps a pointer to them
        // until put_quad has drawn it.
        static Image copy;
        copy = it->second.img;
        q.src = &copy;
    }
    put_quad(q, colour, alpha);
}
void draw_surface(int s, double x, double y) {
    draw_surface_ext(s, x, y, 1, 1, 0, c_white, state().alpha);
}
void draw_surface_stretched(int s, double x, double y, double w, double h) {
    int sw = surface_get_width(s), sh = surface_get_height(s);
    // Covers unknown surfaces as well, whose size is given as -1, and keeps the divisions below
    // from dividing by zero.
    if (sw <= 0 || sh <= 0) return;
    draw_surface_ext(s, x, y, w / sw, h / sh, 0, c_white, state().alpha);
}
void draw_surface_part(int s, double left, double top, double w, double h, double x, double y) {
    auto& st = state();
    if (!st.raster) return;
    auto it = st.surfaces.find(s);
    if (it == st.surfaces.end()) return;
    gfx::ensure_pixels(it->second);
    int l = std::max(0, int(left)), t = std::max(0, int(top));
    int r = std::min(it->second.w, int(left + w)), b = std::min(it->second.h, int(top + h));
    if (r <= l || b <= t) return;
    raster::Quad q;
    q.src = &it->second.img;
    q.sx = l;
    q.sy = t;
    q.sw = r - l;
    q.sh = b - t;
    // What was clipped off the left or top moves the visible piece, so it stays in place: left -3
    // draws from column 0, three pixels further right.
    q.x = x + (l - left);
    q.y = y + (t - top);
    put_quad(q, c_white, st.alpha);
}
void surface_copy(int dest, double x, double y, int src) {
    auto& st = state();
    auto d = st.surfaces.find(dest), s = st.surfaces.find(src);
    if (d == st.surfaces.end() || s == st.surfaces.end() || !st.raster) return;
    gfx::ensure_pixels(d->second);
    gfx::ensure_pixels(s->second);
    // A copy is taken first so that source and destination may be the same surface without reading
    // pixels already overwritten.
    Image tmp = s->second.img;
    d->second.img.blit(tmp, int(std::floor(x)), int(std::floor(y)));
}
uint32_t surface_getpixel_ext(int s, int x, int y) {
    auto it = state().surfaces.find(s);
    if (it == state().surfaces.end()) return 0;
    return it->second.img.get(x, y);
}
int surface_getpixel(int s, int x, int y) {
    return int(surface_getpixel_ext(s, x, y) & 0xFFFFFFu);
}

void surface_lose_all() {
    auto& st = state();
    // The application surface survives. The id counter is left alone, so ids from before the loss
    // do not come to name newly made surfaces.
    for (auto it = st.surfaces.begin(); it != st.surfaces.end();) {
        if (it->first == st.app_surface) {
            ++it;
        } else {
            it = st.surfaces.erase(it);
        }
    }
    st.targets.clear();
    log("graphics: every surface was lost");
}

void surfaces_restart() {
    auto& st = state();
    for (auto it = st.surfaces.begin(); it != st.surfaces.end();)
        it = it->first == st.app_surface ? std::next(it) : st.surfaces.erase(it);
    st.targets.clear();
    // Unlike surface_lose_all, numbering starts again just after the application surface, so a
    // restarted game receives the same ids for the same sequence of creations.
    st.next_surface = st.app_surface + 1;
    // A default-constructed state supplies the starting values, so they are defined in one place
    // only.
    const gfx::State fresh;
    st.colour = fresh.colour;
    st.alpha = fresh.alpha;
    st.blend = fresh.blend;
    st.blend_id = fresh.blend_id;
    st.fog = fresh.fog;
    st.fog_colour = fresh.fog_colour;
    st.font = fresh.font;
    st.halign = fresh.halign;
    st.valign = fresh.valign;
}

int application_surface() {
    return state().app_surface;
}
void application_surface_draw_enable(bool on) {
    state().app_draw = on;
}
bool application_surface_is_draw_enabled() {
    return state().app_draw;
}
int window_get_width() {
    // Answers the configured world size, not a measurement of the window.
    return state().cfg.world_w;
}
int window_get_height() {
    return state().cfg.world_h;
}
void display_set_gui_size(double w, double h);
double display_get_gui_width() {
    return state().gui_w;
}
double display_get_gui_height() {
    return state().gui_h;
}

}  // namespace eng
