// The level-up cards and the gamepad button pictures drawn above them, painted by our own code.
#include <cmath>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "player/player_art.hpp"

namespace game {

namespace {

using eng::art::Painter;
using eng::art::Ramp;

constexpr int kCardW = 28, kCardH = 30;
constexpr int kButtonSize = 12;

// The card: a framed plate in the kind's colour with its emblem.
void paint_card(Painter& p, int stat) {
    const Ramp plate[] = {Ramp::Red, Ramp::Pink, Ramp::Blue};
    p.rect(1, 1, kCardW - 2, kCardH - 2, Ramp::Gold, true, 2);
    p.rect(3, 3, kCardW - 4, kCardH - 4, plate[stat], true, 1);
    p.rect(4, 4, kCardW - 5, 6, plate[stat], false, 3);
    const double cx = kCardW / 2.0, cy = kCardH / 2.0 + 1;
    switch (stat) {
        case 0: {  // a sword
            p.line(cx, cy + 8, cx, cy - 9, Ramp::Silver, 3, 2);
            p.line(cx - 4, cy + 4, cx + 4, cy + 4, Ramp::Gold, 2, 2);
            p.line(cx, cy + 5, cx, cy + 9, Ramp::Brown, 1, 2);
            break;
        }
        case 1: {  // a heart
            p.ellipse(cx - 3.5, cy - 2, 4, 4, Ramp::Red, true, 2);
            p.ellipse(cx + 3.5, cy - 2, 4, 4, Ramp::Red, true, 2);
            const double xs[] = {cx - 7.5, cx + 7.5, cx}, ys[] = {cy - 1, cy - 1, cy + 8};
            p.poly(xs, ys, 3, Ramp::Red, true, 2);
            p.px(int(cx - 5), int(cy - 4), Ramp::White, 3);
            break;
        }
        default: {  // two arrows, one above the other
            for (double ay : {cy - 5.0, cy + 4.0}) {
                p.line(cx - 7, ay, cx + 4, ay, Ramp::Yellow, 3, 2);
                const double xs[] = {cx + 3, cx + 8, cx + 3}, ys[] = {ay - 3.5, ay, ay + 3.5};
                p.poly(xs, ys, 3, Ramp::Yellow, true, 3);
            }
            break;
        }
    }
}

// A face button: the pad's left, bottom and right buttons, with the lit one filled.
void paint_button(Painter& p, int stat) {
    const double c = kButtonSize / 2.0;
    const double pos[][2] = {{c - 3.5, c}, {c, c + 3.5}, {c + 3.5, c}, {c, c - 3.5}};
    const Ramp lit[] = {Ramp::Blue, Ramp::Green, Ramp::Red};
    for (int k = 0; k < 4; ++k) {
        const bool on = k == stat;
        p.ellipse(pos[k][0], pos[k][1], on ? 2.5 : 2, on ? 2.5 : 2, on ? lit[stat] : Ramp::Grey, true,
                  on ? 2 : 0);
    }
}

void add_painted(int index, int frames, int w, int h, void (*paint)(Painter&, int)) {
    const eng::SpriteInfo* old = eng::sprites().get(index);
    if (old && !old->art.empty()) return;
    eng::sprites().add(painted_sprite(index, frames, w, h, 0));
    for (int f = 0; f < frames; ++f) {
        Painter p(w, h);
        paint(p, f);
        eng::Image img;
        p.resolve(img, true);
        eng::sprites().set_frame_pixels(index, f, img);
    }
}

}  // namespace

void register_level_up_art() {
    add_painted(spr::sprLevelUpStat, 3, kCardW, kCardH, &paint_card);
    add_painted(spr::sprControllerButtonsUI, 3, kButtonSize, kButtonSize, &paint_button);
}

}  // namespace game
