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
constexpr int kCap = 15;      // a square keycap, outline included
constexpr int kCapStep = 17;  // keycap pitch in the key clusters

const uint32_t INK = eng::art::kOutline;
const uint32_t CARD = shade(Ramp::Navy, 1), CARD_LINE = shade(Ramp::Navy, 2), FRAME = shade(Ramp::Stone, 2);
const uint32_t TITLE = shade(Ramp::Gold, 2), RIVET = shade(Ramp::Gold, 1), LABEL = shade(Ramp::White, 2);
const uint32_t CAP_TOP = shade(Ramp::Bone, 3), CAP_FACE = shade(Ramp::Bone, 2),
               CAP_SIDE = shade(Ramp::Bone, 1), LEGEND = shade(Ramp::Dark, 1);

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
const Words kEnglish{"CONTROLS", "MOVE",  "SHOOT",
                     "USE ITEM", "BOMB",  "PAUSE",
                     "MAP",      "SPACE", "DOUBLE TAP THE RIGHT SIDE: BOMB"};
const Words kSpanish{"CONTROLES",   "MOVER",   "DISPARAR",
                     "USAR OBJETO", "BOMBA",   "PAUSA",
                     "MAPA",        "ESPACIO", "DOBLE TOQUE A LA DERECHA: BOMBA"};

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
    // A shape filled once in ink one pixel wider all round, then in its colour: the game's outlined look.
    void outlined(const std::function<void(int, int, uint32_t)>& shape, uint32_t c) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy) shape(dx, dy, INK);
        shape(0, 0, c);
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
    // A text mark; `outline` rings it in ink.
    void text(int x, int y, const std::string& s, eng::FontDesignId f, uint32_t c, bool outline) {
        begin(true);
        bool all = true;
        if (outline)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) glyphs(x + dx, y + dy, s, f, INK);
        all = glyphs(x, y, s, f, c);
        marks_.back().glyphs_missing = !all;
        if (!all) eng::log("controls card: the font lacks a character of \"{}\"", s);
        end();
    }
    void text_centred(int cx, int y, const std::string& s, eng::FontDesignId f, uint32_t c, bool outline) {
        text(cx - text_width(s, f) / 2, y, s, f, c, outline);
    }
    // The label of a control: plain capitals in white, outlined.
    void label(int x, int y, const std::string& s) { text(x, y, s, eng::FontDesignId::Plain, LABEL, true); }
    void label_centred(int cx, int y, const std::string& s) {
        text_centred(cx, y, s, eng::FontDesignId::Plain, LABEL, true);
    }

private:
    eng::Image img_;
    std::vector<CardMark> marks_;
    bool open_ = false;
};

// The card itself: a navy plate with a stone frame, rounded corners, gold rivets and the title.
void paint_plate(Canvas& c, const Words& w) {
    c.rect(1, 0, W - 2, H - 1, INK);
    c.rect(0, 1, W - 1, H - 2, INK);
    c.rect(1, 1, W - 2, H - 2, FRAME);
    c.rect(2, 2, W - 3, H - 3, CARD);
    c.rect(2, 2, W - 3, 2, shade(Ramp::Navy, 2));
    for (int x : {3, W - 5})
        for (int y : {3, H - 5}) {
            c.rect(x, y, x + 1, y + 1, RIVET);
            c.px(x, y, shade(Ramp::Gold, 3));
        }
    c.text_centred(W / 2, 5, w.title, eng::FontDesignId::Bold, TITLE, true);
    c.rect(12, 15, W - 13, 15, CARD_LINE);
}

// A keycap with its top-left corner at (x, y): a light face over a darker side, ringed in ink with
// open corners. Answers the centre of its face.
struct Face {
    int cx, cy;
};
Face keycap(Canvas& c, int x, int y, int w, const char* legend = nullptr) {
    const int h = kCap;
    c.begin(false);
    c.rect(x + 1, y, x + w - 2, y, INK);
    c.rect(x + 1, y + h - 1, x + w - 2, y + h - 1, INK);
    c.rect(x, y + 1, x, y + h - 2, INK);
    c.rect(x + w - 1, y + 1, x + w - 1, y + h - 2, INK);
    c.rect(x + 1, y + 1, x + w - 2, y + h - 5, CAP_FACE);
    c.rect(x + 1, y + 1, x + w - 2, y + 1, CAP_TOP);
    c.rect(x + 1, y + h - 4, x + w - 2, y + h - 2, CAP_SIDE);
    c.rect(x + 1, y + h - 5, x + w - 2, y + h - 5, shade(Ramp::Bone, 1));
    Face f{x + w / 2, y + 5};
    if (legend)
        c.glyphs(f.cx - Canvas::text_width(legend, eng::FontDesignId::Plain) / 2, y + 2, legend,
                 eng::FontDesignId::Plain, LEGEND);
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
        c.arrow(fu.cx, fu.cy, Dir::Up, LEGEND);
        c.arrow(fl.cx, fl.cy, Dir::Left, LEGEND);
        c.arrow(fd.cx, fd.cy, Dir::Down, LEGEND);
        c.arrow(fr.cx, fr.cy, Dir::Right, LEGEND);
    }
    return x + kCapStep + kCap / 2;
}

void paint_desktop(Canvas& c, const Words& w) {
    const int row_a = 19, label_a = 54, row_b = 70;
    int move = key_cluster(c, 14, row_a, "W", "A", "S", "D", false);
    c.label_centred(move, label_a, w.move);
    int shoot = key_cluster(c, 80, row_a, "", "", "", "", true);
    c.label_centred(shoot, label_a, w.shoot);

    const int side = 146, side_w = 23, side_label = side + side_w + 5;
    keycap(c, side, row_a, side_w, "ESC");
    c.label(side_label, row_a + 4, w.pause);
    keycap(c, side, row_a + kCapStep, side_w, "M");
    c.label(side_label, row_a + kCapStep + 4, w.map);

    keycap(c, 14, row_b, 58, w.space);
    c.label(77, row_b + 4, w.use_item);
    keycap(c, 152, row_b, kCap, "E");
    c.label(152 + kCap + 4, row_b + 4, w.bomb);
}

// A virtual stick: a stone ring round a dark well, the knob pushed by (kx, ky).
void stick(Canvas& c, int cx, int cy, int kx, int ky) {
    c.begin(false);
    double x = cx + 0.5, y = cy + 0.5;
    c.disc(x, y, 15, INK);
    c.disc(x, y, 14, shade(Ramp::Stone, 2));
    c.disc(x, y, 12, shade(Ramp::Stone, 1));
    c.disc(x, y, 10, shade(Ramp::Navy, 0));
    c.disc(x + kx, y + ky, 7.5, INK);
    c.disc(x + kx, y + ky, 6.5, shade(Ramp::Silver, 1));
    c.disc(x + kx - 1, y + ky - 1, 5, shade(Ramp::Silver, 2));
    c.disc(x + kx - 2.5, y + ky - 2.5, 1.5, shade(Ramp::Silver, 3));
    c.end();
}

// A finger's tap: a white ring round a dot.
void tap(Canvas& c, int cx, int cy) {
    c.begin(false);
    double x = cx + 0.5, y = cy + 0.5;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) c.disc(x + dx * 0.9, y + dy * 0.9, 5, INK);
    c.disc(x, y, 4.6, shade(Ramp::White, 3));
    c.disc(x, y, 3.4, INK);
    c.disc(x, y, 1.6, shade(Ramp::White, 3));
    c.end();
}

// The HUD's item slot holding a red potion.
void item_slot(Canvas& c, int x, int y, int size) {
    c.begin(false);
    c.rect(x, y, x + size - 1, y + size - 1, INK);
    c.rect(x + 1, y + 1, x + size - 2, y + size - 2, shade(Ramp::Gold, 1));
    c.rect(x + 1, y + 1, x + size - 2, y + 1, shade(Ramp::Gold, 2));
    c.rect(x + 3, y + 3, x + size - 4, y + size - 4, shade(Ramp::Dark, 1));
    double cx = x + size / 2.0, cy = y + size / 2.0 + 1.5;
    c.rect(int(cx) - 2, y + 4, int(cx) + 1, y + 8, INK);
    c.rect(int(cx) - 1, y + 5, int(cx), y + 8, shade(Ramp::Bone, 2));
    c.disc(cx, cy, 5, INK);
    c.disc(cx, cy, 4, shade(Ramp::Red, 1));
    c.disc(cx - 0.5, cy - 0.5, 3, shade(Ramp::Red, 2));
    c.px(int(cx) - 2, int(cy) - 2, shade(Ramp::Red, 3));
    c.end();
}

// The minimap: a few visited rooms joined by doors, the player's room lit.
void minimap(Canvas& c, int x, int y) {
    const int w = 28, h = 13;
    c.begin(false);
    c.rect(x, y, x + w - 1, y + h - 1, INK);
    c.rect(x + 1, y + 1, x + w - 2, y + h - 2, shade(Ramp::Stone, 2));
    c.rect(x + 2, y + 2, x + w - 3, y + h - 3, shade(Ramp::Dark, 0));
    const int cells[][2] = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 0}};
    for (auto& cell : cells) {
        int rx = x + 3 + cell[0] * 6, ry = y + 3 + cell[1] * 4;
        bool here = cell[0] == 1 && cell[1] == 1;
        c.rect(rx, ry, rx + 4, ry + 2, here ? shade(Ramp::White, 3) : shade(Ramp::Grey, 2));
    }
    c.end();
}

// A lit bomb with its fuse and spark, centred on (cx, cy).
void bomb(Canvas& c, int cx, int cy) {
    c.begin(false);
    double x = cx + 0.5, y = cy + 1;
    c.rect(cx + 2, cy - 5, cx + 4, cy - 2, INK);
    c.disc(x, y, 4.8, INK);
    c.disc(x, y, 3.8, shade(Ramp::Black, 2));
    c.disc(x - 1, y - 1, 1.4, shade(Ramp::Grey, 1));
    c.px(cx + 3, cy - 3, shade(Ramp::Brown, 3));
    c.px(cx + 3, cy - 4, shade(Ramp::Brown, 3));
    c.px(cx + 4, cy - 5, shade(Ramp::Yellow, 3));
    c.px(cx + 5, cy - 5, shade(Ramp::Orange, 2));
    c.px(cx + 4, cy - 6, shade(Ramp::Orange, 2));
    c.end();
}

// A shot of the player's: a small glowing orb.
void shot(Canvas& c, int cx, int cy) {
    c.disc(cx + 0.5, cy + 0.5, 3.4, INK);
    c.disc(cx + 0.5, cy + 0.5, 2.4, shade(Ramp::Orange, 2));
    c.px(cx, cy, shade(Ramp::Yellow, 3));
}

void paint_touch(Canvas& c, const Words& w) {
    const int sy = 41, label = 67;
    // Left half: the movement stick, with the four ways it pushes.
    const int mx = 38;
    stick(c, mx, sy, 0, 0);
    c.begin(false);
    const int reach = 19;
    const struct {
        int dx, dy;
        Dir d;
    } ways[] = {{reach, 0, Dir::Right}, {0, -reach, Dir::Up}, {-reach, 0, Dir::Left}, {0, reach, Dir::Down}};
    for (auto& k : ways)
        c.outlined([&](int ox, int oy, uint32_t col) { c.arrow(mx + k.dx + ox, sy + k.dy + oy, k.d, col); },
                   shade(Ramp::White, 3));
    c.end();
    c.label_centred(mx, label, w.move);

    // Right half: the fire stick pushed to the right, with a shot each way it fires.
    const int fx = 186;
    stick(c, fx, sy, 5, 0);
    c.begin(false);
    shot(c, fx + 20, sy);
    shot(c, fx, sy - 20);
    shot(c, fx - 20, sy);
    shot(c, fx, sy + 20);
    c.end();
    c.label_centred(fx, label, w.shoot);

    // Middle: the HUD's item slot and the minimap, each tapped.
    const int mid = W / 2, slot = 18;
    item_slot(c, mid - slot / 2, 19, slot);
    tap(c, mid + 6, 33);
    c.label_centred(mid, 41, w.use_item);
    minimap(c, mid - 14, 52);
    tap(c, mid + 10, 60);
    c.label_centred(mid, label, w.pause);

    // Bottom row: the double tap on the fire side drops a bomb.
    const int text_w = Canvas::text_width(w.double_tap, eng::FontDesignId::Plain);
    const int icon = 11, gap = 4, left = mid - (icon + gap + text_w) / 2;
    bomb(c, left + icon / 2, 83);
    c.label(left + icon + gap, 80, w.double_tap);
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
