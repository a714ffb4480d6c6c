/*
 * Registers three one-frame trophy sprites and paints them from simple shapes. The sizes given to
 * add() repeat the painters' canvas sizes, so both have to change together.
 */
#include "loot/trophy_art.hpp"

#include <functional>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace game {

namespace {

using eng::art::Painter;
using R = eng::art::Ramp;

eng::Image paint_crown(bool dark) {
    Painter p(16, 14);
    const R metal = dark ? R::Purple : R::Gold;
    // The outline is mirrored about x = 8: 1 pairs with 15, 4 with 12, 5.5 with 10.5. A point
    // moved on one side needs its partner moved too.
    double xs[9] = {1, 1, 4, 5.5, 8, 10.5, 12, 15, 15}, ys[9] = {12, 3, 7, 2, 6, 2, 7, 3, 12};
    p.poly(xs, ys, 9, metal, true);
    p.rect(1, 10, 14, 12, metal, false, dark ? 1 : 2);
    p.px(8, 9, dark ? R::Red : R::Red, 3);
    p.px(4, 10, dark ? R::Lime : R::Blue, 3);
    p.px(12, 10, dark ? R::Lime : R::Green, 3);
    if (dark) p.glow(8, 6, 8, R::Purple, 2, 0.4);
    eng::Image out;
    p.resolve(out, true);
    return out;
}

eng::Image paint_moustache() {
    Painter p(20, 10);
    p.ellipse(6.5, 5, 5.5, 2.6, R::Dark, true);
    // The right half mirrors the left about x = 10, as 6.5 and 13.5 show.
    p.ellipse(13.5, 5, 5.5, 2.6, R::Dark, true);
    p.ellipse(2, 2.5, 1.6, 1.6, R::Dark, false, 1);
    p.ellipse(18, 2.5, 1.6, 1.6, R::Dark, false, 1);
    p.line(5, 4, 9, 4, R::Grey, 1, 1);
    p.line(11, 4, 15, 4, R::Grey, 1, 1);
    eng::Image out;
    p.resolve(out, true);
    return out;
}

void add(int index, int w, int h, bool geometry_only, std::function<eng::Image()> paint) {
    eng::sprites().add(painted_sprite(index, 1, w, h, 0, 1));
    // The lambda copies paint because it runs after add() has returned; a reference would dangle
    // by then.
    if (!geometry_only)  // painted the first time it is drawn
        eng::sprites().set_frame_painter(index, 0, [paint](eng::Image& out) { out = paint(); });
}

}  // namespace

void register_trophy_sprites(bool geometry_only) {
    add(spr::sprMurkmawCrown, 16, 14, geometry_only, [] { return paint_crown(false); });
    add(spr::sprMurkmawDarkCrown, 16, 14, geometry_only, [] { return paint_crown(true); });
    add(spr::sprMurkmawMoustache, 20, 10, geometry_only, paint_moustache);
}

}  // namespace game
