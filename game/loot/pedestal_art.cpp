#include "loot/pedestal_art.hpp"

#include <functional>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace game {

namespace {

using eng::art::Painter;
using eng::art::Ramp;

// A sprite of `frames` frames w x h, origin in the middle, box inside the outline, each frame painted by
// `paint`.
void add_painted(int index, int frames, int w, int h, const std::function<void(Painter&, int)>& paint) {
    eng::SpriteInfo info = painted_sprite(index, frames, w, h, 0, 1);
    eng::sprites().add(info);
    for (int f = 0; f < frames; ++f)
        eng::sprites().set_frame_painter(index, f, [paint, f, w, h](eng::Image& img) {
            Painter p(w, h);
            paint(p, f);
            p.resolve(img, true);
        });
}

struct PlinthLook {
    Ramp stone, trim, cushion;
};

// A plinth 20 x 20: a cushion on a slab, a fluted column, a wide foot. With an offer (frame 0) the cushion
// is plump and glows; empty (frame 1) it lies flat and dim.
void paint_plinth(Painter& p, int f, const PlinthLook& look) {
    p.rect(1, 16, 18, 19, look.stone);
    p.rect(2, 15, 17, 15, look.trim, false, 2);
    p.rect(4, 8, 15, 14, look.stone);
    for (int fx : {6, 9, 12}) p.rect(fx, 9, fx, 13, look.stone, false, 0);
    p.rect(2, 5, 17, 7, look.stone);
    p.rect(2, 7, 17, 7, look.trim, false, 1);
    if (f == 0) {
        p.glow(10, 3, 7, look.cushion, 3, 0.5);
        p.ellipse(10, 3.5, 6, 2.5, look.cushion);
        p.px(7, 2, Ramp::White, 3, 220, true);
    } else {
        p.rect(5, 4, 14, 4, look.cushion, false, 0);
    }
}

// A small stand 20 x 16 for the consumables: a top board on two legs, a cloth over it.
void paint_stand(Painter& p, Ramp wood, Ramp cloth) {
    p.rect(1, 4, 18, 7, wood);
    p.rect(3, 8, 5, 15, wood, false, 1);
    p.rect(14, 8, 16, 15, wood, false, 1);
    p.rect(2, 3, 17, 4, cloth);
    p.rect(2, 5, 3, 9, cloth, false, 1);
    p.rect(16, 5, 17, 9, cloth, false, 1);
    p.rect(6, 12, 13, 12, wood, false, 0);
}

// The choice chest 20 x 18: shut (frame 0) or open (frame 1), iron bands, no mark at all.
void paint_choice_chest(Painter& p, int f) {
    if (f == 1) {
        p.rect(2, 1, 17, 5, Ramp::Purple, false, 0);
        p.rect(1, 8, 18, 17, Ramp::Purple);
        p.rect(2, 6, 17, 8, Ramp::Dark, false, 0);
    } else {
        p.rect(1, 3, 18, 9, Ramp::Purple);
        p.clear(1, 3);
        p.clear(18, 3);
        p.rect(1, 10, 18, 17, Ramp::Purple);
        p.rect(1, 9, 18, 10, Ramp::Silver, false, 2);
        p.rect(8, 8, 11, 12, Ramp::Silver);
        p.px(9, 10, Ramp::Dark, 0);
        p.px(3, 5, Ramp::White, 3, 200, true);
    }
    p.rect(4, f == 1 ? 8 : 3, 5, 17, Ramp::Silver, true, 1);
    p.rect(14, f == 1 ? 8 : 3, 15, 17, Ramp::Silver, true, 1);
}

// A question mark 16 x 16 on a soft violet glow.
void paint_question(Painter& p) {
    p.glow(8, 8, 7, Ramp::Purple, 2, 0.6);
    p.line(5, 5, 6, 3, Ramp::Yellow, 3, 2);
    p.line(6, 3, 10, 3, Ramp::Yellow, 3, 2);
    p.line(10, 3, 11, 6, Ramp::Yellow, 2, 2);
    p.line(11, 6, 8, 9, Ramp::Yellow, 2, 2);
    p.rect(7, 9, 8, 10, Ramp::Yellow, false, 2);
    p.rect(7, 12, 8, 13, Ramp::Yellow, false, 3);
}

// A heart container 12 x 12: a red heart with a bright rim and a plus.
void paint_heart_container(Painter& p) {
    p.ellipse(3.5, 4, 3, 3, Ramp::Red);
    p.ellipse(8.5, 4, 3, 3, Ramp::Red);
    const double xs[] = {0.5, 11.5, 6};
    const double ys[] = {5, 5, 11};
    p.poly(xs, ys, 3, Ramp::Red);
    p.rect(5, 4, 6, 8, Ramp::White, false, 3);
    p.rect(4, 5, 7, 6, Ramp::White, false, 3);
    p.px(2, 2, Ramp::White, 3, 200, true);
}

}  // namespace

void register_pedestal_sprites() {
    const std::pair<int, PlinthLook> kPlinths[] = {
        {spr::sprPedestalShop, {Ramp::Stone, Ramp::Gold, Ramp::Blue}},
        {spr::sprPedestalHealth, {Ramp::Stone, Ramp::Pink, Ramp::Red}},
        {spr::sprPedestalGod, {Ramp::White, Ramp::Gold, Ramp::Purple}},
        {spr::sprPedestalBoss, {Ramp::Dark, Ramp::Gold, Ramp::Red}},
        {spr::sprPedestalTreasure, {Ramp::Stone, Ramp::Silver, Ramp::Gold}},
        {spr::sprPedestalMystery, {Ramp::Grey, Ramp::Purple, Ramp::Teal}},
        {spr::sprPedestalPast, {Ramp::Silver, Ramp::Blue, Ramp::Navy}},
        {spr::sprPedestalArcade, {Ramp::Brown, Ramp::Gold, Ramp::Orange}},
        {spr::sprPedestalBossRush, {Ramp::Dark, Ramp::Silver, Ramp::Purple}},
    };
    for (const auto& [index, look] : kPlinths)
        add_painted(index, 2, 20, 20, [look = look](Painter& p, int f) { paint_plinth(p, f, look); });
    add_painted(spr::sprCofreEleccion, 2, 20, 18, paint_choice_chest);
    const std::tuple<int, Ramp, Ramp> kStands[] = {
        {spr::sprCofrePickup, Ramp::Brown, Ramp::Green},
        {spr::spr_Cofre_Health, Ramp::Brown, Ramp::Red},
        {spr::spr_Cofre_God, Ramp::Stone, Ramp::Purple},
    };
    for (const auto& [index, wood, cloth] : kStands)
        add_painted(index, 2, 20, 16,
                    [wood = wood, cloth = cloth](Painter& p, int) { paint_stand(p, wood, cloth); });
    add_painted(spr::spr_Random_Item, 1, 16, 16, [](Painter& p, int) { paint_question(p); });
    add_painted(spr::sprExtraHeart, 1, 12, 12, [](Painter& p, int) { paint_heart_container(p); });
}

}  // namespace game
