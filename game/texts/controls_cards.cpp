#include "texts/controls_cards.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/core/log.hpp"
#include "engine/gfx/font.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace game {

namespace {

using eng::art::Ramp;
using eng::art::shade;

constexpr int W = kControlsCardWidth, H = kControlsCardHeight;
constexpr int kCap = 11;      // a square keycap's painted outline
constexpr int kCapStep = 12;  // keycap pitch in the key clusters

// The card is paint on the floor: pale strokes, worn in places, through which the floor shows.
const uint32_t PAINT = shade(Ramp::Bone, 3), TITLE = shade(Ramp::Gold, 2), ACCENT = shade(Ramp::Red, 2),
               DIM = shade(Ramp::Grey, 2);
constexpr int kPaintAlpha = 170, kWornAlpha = 96;

// Every word of a card, per language. The action names are those of the gamepad mapping prompts.
struct Words {
    const char* title;
    const char* move;
    const char* shoot;
    const char* use_item;
    const char* bomb;
    const char* pause;
    const char* map;
    const char* space;  // the space bar's legend
    const char* double_tap;
};
const Words kEnglish{
    "CONTROLS", "MOVE", "SHOOT", "USE ITEM", "BOMB", "PAUSE", "MAP", "SPACE", "DOUBLE TAP RIGHT: BOMB"};
const Words kSpanish{"CONTROLES",   "MOVER",   "DISPARAR",
                     "USAR OBJETO", "BOMBA",   "PAUSA",
                     "MAPA",        "ESPACIO", "DOBLE TOQUE DERECHA: BOMBA"};

enum class Dir { Right, Up, Left, Down };

// A card being painted: pixel shapes in the game's palette, texts in the game's fonts, and the bounds of
// every piece for the layout checks.
class Canvas {
public:
    Canvas() : img_(W, H, 0) {}
    eng::Image& image() { return img_; }
    std::vector<CardMark>& marks() { return marks_; }

    void px(int x, int y, uint32_t c) {
        img_.set(x, y, c);
        if (!img_.in(x, y) || !open_) return;
        CardMark& m = marks_.back();
        m.x0 = std::min(m.x0, x);
        m.y0 = std::min(m.y0, y);
        m.x1 = std::max(m.x1, x);
        m.y1 = std::max(m.y1, y);
    }
    // Pieces painted between begin and end form one mark.
    void begin(bool text) {
        CardMark m;
        m.x0 = W;
        m.y0 = H;
        m.is_text = text;
        marks_.push_back(m);
        open_ = true;
    }
    void end() { open_ = false; }

    void rect(int x0, int y0, int x1, int y1, uint32_t c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) px(x, y, c);
    }
    void disc(double cx, double cy, double r, uint32_t c) {
        for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
            for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x) {
                double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                if (dx * dx + dy * dy <= r * r) px(x, y, c);
            }
    }
    void ring(double cx, double cy, double r, uint32_t c) {
        for (int y = int(std::floor(cy - r - 1)); y <= int(std::ceil(cy + r + 1)); ++y)
            for (int x = int(std::floor(cx - r - 1)); x <= int(std::ceil(cx + r + 1)); ++x) {
                double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::sqrt(dx * dx + dy * dy);
                if (d <= r && d > r - 1.2) px(x, y, c);
            }
    }
    // A rectangle's outline with open corners, as a brush paints it.
    void frame(int x0, int y0, int x1, int y1, uint32_t c) {
        rect(x0 + 1, y0, x1 - 1, y0, c);
        rect(x0 + 1, y1, x1 - 1, y1, c);
        rect(x0, y0 + 1, x0, y1 - 1, c);
        rect(x1, y0 + 1, x1, y1 - 1, c);
    }

    // An arrow seven pixels long and wide whose middle is (cx, cy).
    void arrow(int cx, int cy, Dir d, uint32_t c) {
        auto put = [&](int u, int v) {
            switch (d) {
                case Dir::Right:
                    px(cx + u, cy + v, c);
                    break;
                case Dir::Left:
                    px(cx - u, cy + v, c);
                    break;
                case Dir::Up:
                    px(cx + v, cy - u, c);
                    break;
                case Dir::Down:
                    px(cx + v, cy + u, c);
                    break;
            }
        };
        for (int u = 0; u <= 3; ++u)
            for (int v = u - 3; v <= 3 - u; ++v) put(u, v);
        for (int u = -3; u < 0; ++u) put(u, 0);
    }

    static const eng::FontDesign& design(eng::FontDesignId f) { return eng::fonts().design(f); }
    static int text_width(const std::string& s, eng::FontDesignId f) {
        const eng::FontDesign& d = design(f);
        int w = 0;
        for (char32_t c : eng::utf8_decode(s)) w += d.glyph(c).advance;
        return w > 0 ? w - 1 : 0;
    }
    // A line of text whose capitals' top row is y; answers whether the font holds every character.
    bool glyphs(int x, int y, const std::string& s, eng::FontDesignId f, uint32_t c) {
        const eng::FontDesign& d = design(f);
        bool all = true;
        for (char32_t ch : eng::utf8_decode(s)) {
            all = all && d.has(ch);
            const eng::Glyph& g = d.glyph(ch);
            for (int r = 0; r < d.cell_h; ++r)
                for (int gx = 0; gx < g.w; ++gx)
                    if (eng::px_a(d.atlas.get(g.x + gx, g.y + r)) > 0) px(x + gx, y + d.cell_top + r, c);
            x += g.advance;
        }
        return all;
    }
    // A text mark.
    void text(int x, int y, const std::string& s, eng::FontDesignId f, uint32_t c) {
        begin(true);
        const bool all = glyphs(x, y, s, f, c);
        marks_.back().glyphs_missing = !all;
        if (!all) eng::log("controls card: the font lacks a character of \"{}\"", s);
        end();
    }
    void text_centred(int cx, int y, const std::string& s, eng::FontDesignId f, uint32_t c) {
        text(cx - text_width(s, f) / 2, y, s, f, c);
    }
    // The label of a control: plain capitals in the pale paint.
    void label(int x, int y, const std::string& s) { text(x, y, s, eng::FontDesignId::Plain, PAINT); }
    void label_centred(int cx, int y, const std::string& s) {
        text_centred(cx, y, s, eng::FontDesignId::Plain, PAINT);
    }
    // The paint's wear: every stroke at the paint's opacity, some pixels rubbed thinner.
    void wear() {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const uint32_t p = img_.get(x, y);
                if (eng::px_a(p) == 0) continue;
                const unsigned h = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u;
                const int a = (h >> 7) % 7 == 0 ? kWornAlpha : kPaintAlpha;
                img_.set(x, y, (p & 0xFFFFFFu) | (uint32_t(a) << 24));
            }
    }

private:
    eng::Image img_;
    std::vector<CardMark> marks_;
    bool open_ = false;
};

// The sign's frame: a thin painted border with open corners, and the title over a short rule.
void paint_plate(Canvas& c, const Words& w) {
    c.frame(0, 0, W - 1, H - 1, PAINT);
    c.text_centred(W / 2, 4, w.title, eng::FontDesignId::Bold, TITLE);
    c.rect(W / 2 - 50, 13, W / 2 + 49, 13, DIM);
}

// A keycap with its top-left corner at (x, y): a light face over a darker side, ringed in ink with
// open corners. Answers the centre of its face.
struct Face {
    int cx, cy;
};
Face keycap(Canvas& c, int x, int y, int w, const char* legend = nullptr) {
    const int h = kCap;
    c.begin(false);
    c.frame(x, y, x + w - 1, y + h - 1, PAINT);
    Face f{x + w / 2, y + h / 2};
    if (legend)
        c.glyphs(f.cx - Canvas::text_width(legend, eng::FontDesignId::Plain) / 2, y + 2, legend,
                 eng::FontDesignId::Plain, PAINT);
    c.end();
    return f;
}

// Four keys in the usual inverted T: the up key over the left, down and right keys; answers the
// cluster's centre column.
int key_cluster(Canvas& c, int x, int y, const char* up, const char* left, const char* down,
                const char* right, bool arrows) {
    Face fu = keycap(c, x + kCapStep, y, kCap, arrows ? nullptr : up);
    Face fl = keycap(c, x, y + kCapStep, kCap, arrows ? nullptr : left);
    Face fd = keycap(c, x + kCapStep, y + kCapStep, kCap, arrows ? nullptr : down);
    Face fr = keycap(c, x + 2 * kCapStep, y + kCapStep, kCap, arrows ? nullptr : right);
    if (arrows) {
        c.arrow(fu.cx, fu.cy, Dir::Up, PAINT);
        c.arrow(fl.cx, fl.cy, Dir::Left, PAINT);
        c.arrow(fd.cx, fd.cy, Dir::Down, PAINT);
        c.arrow(fr.cx, fr.cy, Dir::Right, PAINT);
    }
    return x + kCapStep + kCap / 2;
}

void paint_desktop(Canvas& c, const Words& w) {
    const int row_a = 18, label_a = 45, row_b = 58;
    int move = key_cluster(c, 8, row_a, "W", "A", "S", "D", false);
    c.label_centred(move, label_a, w.move);
    int shoot = key_cluster(c, 56, row_a, "", "", "", "", true);
    c.label_centred(shoot, label_a, w.shoot);

    const int side = 106, side_w = 21, side_label = side + side_w + 4;
    keycap(c, side, row_a, side_w, "ESC");
    c.label(side_label, row_a + 2, w.pause);
    keycap(c, side, row_a + kCapStep, side_w, "M");
    c.label(side_label, row_a + kCapStep + 2, w.map);

    keycap(c, 8, row_b, 47, w.space);
    c.label(59, row_b + 2, w.use_item);
    keycap(c, 128, row_b, kCap, "E");
    c.label(128 + kCap + 4, row_b + 2, w.bomb);
}

// A virtual stick: a painted ring, the knob a smaller ring pushed by (kx, ky).
void stick(Canvas& c, int cx, int cy, int kx, int ky) {
    c.begin(false);
    c.ring(cx + 0.5, cy + 0.5, 11, PAINT);
    c.ring(cx + kx + 0.5, cy + ky + 0.5, 5, PAINT);
    c.end();
}

// A finger's tap: a ring round a dot.
void tap(Canvas& c, int cx, int cy) {
    c.begin(false);
    c.ring(cx + 0.5, cy + 0.5, 4, PAINT);
    c.disc(cx + 0.5, cy + 0.5, 1.5, PAINT);
    c.end();
}

// The HUD's item slot holding a red potion.
void item_slot(Canvas& c, int x, int y, int size) {
    c.begin(false);
    c.frame(x, y, x + size - 1, y + size - 1, PAINT);
    c.disc(x + size / 2.0, y + size / 2.0 + 1, 3.5, ACCENT);
    c.rect(x + size / 2 - 1, y + 3, x + size / 2, y + 5, PAINT);
    c.end();
}

// The minimap: a few visited rooms joined by doors, the player's room lit.
void minimap(Canvas& c, int x, int y) {
    const int w = 28, h = 12;
    c.begin(false);
    c.frame(x, y, x + w - 1, y + h - 1, PAINT);
    const int cells[][2] = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 0}};
    for (auto& cell : cells) {
        int rx = x + 3 + cell[0] * 6, ry = y + 3 + cell[1] * 4;
        bool here = cell[0] == 1 && cell[1] == 1;
        c.rect(rx, ry, rx + 4, ry + 2, here ? PAINT : DIM);
    }
    c.end();
}

// A bomb with its fuse, centred on (cx, cy).
void bomb(Canvas& c, int cx, int cy) {
    c.begin(false);
    c.disc(cx + 0.5, cy + 1, 3.4, PAINT);
    c.px(cx + 3, cy - 2, ACCENT);
    c.px(cx + 4, cy - 3, ACCENT);
    c.end();
}

// A shot of the player's: a small painted orb.
void shot(Canvas& c, int cx, int cy) {
    c.disc(cx + 0.5, cy + 0.5, 2.2, ACCENT);
}

void paint_touch(Canvas& c, const Words& w) {
    const int sy = 31, label = 51;
    // Left half: the movement stick, with the four ways it pushes.
    const int mx = 26;
    stick(c, mx, sy, 0, 0);
    c.begin(false);
    const int reach = 15;
    const struct {
        int dx, dy;
        Dir d;
    } ways[] = {{reach, 0, Dir::Right}, {0, -reach, Dir::Up}, {-reach, 0, Dir::Left}, {0, reach, Dir::Down}};
    for (auto& k : ways) c.arrow(mx + k.dx, sy + k.dy, k.d, PAINT);
    c.end();
    c.label_centred(mx, label, w.move);

    // Right half: the fire stick pushed to the right, with a shot each way it fires.
    const int fx = W - 30;
    stick(c, fx, sy, 4, 0);
    c.begin(false);
    shot(c, fx + 15, sy);
    shot(c, fx, sy - 15);
    shot(c, fx - 15, sy);
    shot(c, fx, sy + 15);
    c.end();
    c.label_centred(fx, label, w.shoot);

    // Middle: the HUD's item slot and the minimap, each tapped.
    const int mid = W / 2, slot = 14;
    item_slot(c, mid - slot / 2, 16, slot);
    tap(c, mid + 6, 27);
    c.label_centred(mid, 33, w.use_item);
    minimap(c, mid - 14, 42);
    tap(c, mid + 10, 51);
    c.label_centred(mid, 56, w.pause);

    // Bottom row: the double tap on the fire side drops a bomb.
    const int text_w = Canvas::text_width(w.double_tap, eng::FontDesignId::Plain);
    const int icon = 8, gap = 4, left = mid - (icon + gap + text_w) / 2;
    bomb(c, left + icon / 2, 67);
    c.label(left + icon + gap, 65, w.double_tap);
}

}  // namespace

int controls_card_sprite(ControlsCard card, Language l) {
    bool en = l == Language::English;
    if (card == ControlsCard::Touch)
        return en ? spr::spr_ControlsCard_Touch_EN : spr::spr_ControlsCard_Touch_ES;
    return en ? spr::spr_ControlsCard_Desktop_EN : spr::spr_ControlsCard_Desktop_ES;
}

eng::Image paint_controls_card(ControlsCard card, Language l, std::vector<CardMark>* marks) {
    const Words& w = l == Language::English ? kEnglish : kSpanish;
    Canvas c;
    paint_plate(c, w);
    if (card == ControlsCard::Touch)
        paint_touch(c, w);
    else
        paint_desktop(c, w);
    c.wear();
    if (marks) *marks = c.marks();
    return c.image();
}

void register_controls_cards() {
    for (ControlsCard card : {ControlsCard::Touch, ControlsCard::Desktop})
        for (Language l : {Language::English, Language::Spanish}) {
            int index = controls_card_sprite(card, l);
            const eng::SpriteInfo* have = eng::sprites().get(index);
            if (have && !have->art.empty() && have->width == W && have->height == H) continue;
            eng::sprites().add(painted_sprite(index, 1, W, H, 1));
            eng::sprites().set_frame_painter(
                index, 0, [card, l](eng::Image& out) { out = paint_controls_card(card, l); });
        }
}

eng::Image controls_cards_sheet(int scale) {
    if (scale < 1) scale = 1;
    const int gap = 12, cell = 24;
    const int sw = 2 * W + 3 * gap, sh = 2 * H + 3 * gap;
    eng::Image sheet(sw * scale, sh * scale);
    for (int y = 0; y < sheet.h; ++y)
        for (int x = 0; x < sheet.w; ++x) {
            bool odd = ((x / scale / cell) + (y / scale / cell)) % 2 == 1;
            sheet.set(x, y, shade(Ramp::Stone, odd ? 1 : 0));
        }
    int i = 0;
    for (Language l : {Language::English, Language::Spanish})
        for (ControlsCard card : {ControlsCard::Desktop, ControlsCard::Touch}) {
            eng::Image img = paint_controls_card(card, l);
            int ox = gap + (i % 2) * (W + gap), oy = gap + (i / 2) * (H + gap);
            for (int y = 0; y < H * scale; ++y)
                for (int x = 0; x < W * scale; ++x) {
                    uint32_t p = img.get(x / scale, y / scale);
                    if (eng::px_a(p)) sheet.set(ox * scale + x, oy * scale + y, p);
                }
            ++i;
        }
    return sheet;
}

}  // namespace game
