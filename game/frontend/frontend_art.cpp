#include "frontend/frontend_art.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/gfx/font.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "frontend/character_catalogue.hpp"
#include "frontend/pet_catalogue.hpp"

namespace game {

namespace {

using eng::art::Painter;
using eng::art::Recipe;
using R = eng::art::Ramp;
using F = eng::art::Family;

constexpr double kPi = 3.14159265358979323846;
int iround(double v) {
    return int(std::floor(v + 0.5));
}

// ------------------------------------------------------------------ characters

constexpr int kCharW = 16, kCharH = 20;
enum class Hair { Bushy, Short, Long, Hood, Flame, Bald, Brain, CatHood };
enum class Body { Clothes, Robe, Box, Bones, Slime };
enum class Extra { None, Crown, Halo, Scythe, Bombs, Glow, Headband };

struct Look {
    R skin, hair, top, legs, eye;
    Hair hair_style;
    Body body;
    Extra extra;
};

const Look& look_of(int c) {
    static const Look looks[14] = {
        /* Hairry */ {R::Skin, R::Brown, R::Green, R::Brown, R::Black, Hair::Bushy, Body::Clothes,
                      Extra::None},
        /* Jade */ {R::Skin, R::Green, R::Teal, R::Navy, R::Black, Hair::Long, Body::Clothes, Extra::Bombs},
        /* The Collector */
        {R::Black, R::Dark, R::Dark, R::Dark, R::Red, Hair::Hood, Body::Robe, Extra::Scythe},
        /* Igneous */
        {R::Orange, R::Yellow, R::Red, R::Brown, R::Yellow, Hair::Flame, Body::Clothes, Extra::Glow},
        /* Void */ {R::Navy, R::Navy, R::Black, R::Dark, R::Purple, Hair::Bald, Body::Clothes, Extra::Glow},
        /* Maiyan */
        {R::Skin, R::Black, R::Pink, R::Purple, R::Black, Hair::Long, Body::Clothes, Extra::Headband},
        /* Midas */
        {R::Skin, R::Yellow, R::Gold, R::Purple, R::Black, Hair::Short, Body::Clothes, Extra::Crown},
        /* Mind */ {R::Skin, R::Pink, R::Purple, R::Navy, R::Black, Hair::Brain, Body::Clothes, Extra::None},
        /* ... */ {R::Black, R::Dark, R::Dark, R::Dark, R::White, Hair::CatHood, Body::Clothes, Extra::None},
        /* Prayer */ {R::Skin, R::Silver, R::White, R::White, R::Black, Hair::Short, Body::Robe, Extra::Halo},
        /* Flesh */ {R::Pink, R::Pink, R::Pink, R::Red, R::Black, Hair::Bald, Body::Clothes, Extra::None},
        /* Slimer */ {R::Lime, R::Lime, R::Lime, R::Lime, R::Black, Hair::Bald, Body::Slime, Extra::None},
        /* Bones */ {R::Bone, R::Bone, R::Bone, R::Bone, R::Black, Hair::Bald, Body::Bones, Extra::None},
        /* The Trapped */
        {R::Skin, R::Orange, R::Brown, R::Brown, R::Black, Hair::Short, Body::Box, Extra::None},
    };
    return looks[c];
}

// Pose numbers follow CharacterLook: four groups of (up, down, left, right), then the get-item pose.
enum Action { Stand = 0, Run = 1, Shoot = 2, ShootWalk = 3, GetItem = 4 };
enum Dir { Up = 0, Down = 1, Left = 2, Right = 3 };

void char_legs(Painter& p, const Look& l, Dir d, bool walking, int k) {
    if (l.body == Body::Robe || l.body == Body::Box || l.body == Body::Slime) return;
    const R ramp = l.legs;
    const bool bony = l.body == Body::Bones;
    if (d == Left || d == Right) {
        const double s = walking ? (k == 1 ? 2 : k == 3 ? -2 : 0) : 0;
        p.line(7.5, 15, 7.5 + s, 18, ramp, 1, bony ? 1 : 2);
        p.line(7.5, 15, 7.5 - s, 18, ramp, 2, bony ? 1 : 2);
        return;
    }
    const int lift_l = walking && k == 1 ? 1 : 0, lift_r = walking && k == 3 ? 1 : 0;
    if (bony) {
        p.line(6, 15, 6, 18 - lift_l, ramp, 2, 1);
        p.line(9, 15, 9, 18 - lift_r, ramp, 2, 1);
        return;
    }
    p.rect(5, 15, 6, 18 - lift_l, ramp, true);
    p.rect(9, 15, 10, 18 - lift_r, ramp, true);
    p.px(5, 18 - lift_l, R::Dark, 1);
    p.px(6, 18 - lift_l, R::Dark, 2);
    p.px(9, 18 - lift_r, R::Dark, 1);
    p.px(10, 18 - lift_r, R::Dark, 2);
}

void char_body(Painter& p, const Look& l, Dir d, bool walking, int k, int b) {
    switch (l.body) {
        case Body::Clothes:
            p.rect(5, 10 + b, 10, 14, l.top, true);
            if (l.extra == Extra::Bombs)
                for (int x : {5, 7, 9}) p.px(x + (d == Right ? 1 : 0), 13, R::Navy, 1);
            else
                p.line(5, 13, 10, 13, R::Dark, 2, 1);  // a belt
            break;
        case Body::Robe: {
            const double sway = walking ? (k % 2 == 1 ? (k == 1 ? 1 : -1) : 0) : 0;
            double xs[4] = {5, 11, 12.5 + sway, 3.5 + sway}, ys[4] = {10.0 + b, 10.0 + b, 19, 19};
            p.poly(xs, ys, 4, l.top);
            p.line(4 + sway, 18, 11 + sway, 18, l.top, 0, 1);
            break;
        }
        case Body::Box: {
            const int hop = walking && (k == 1 || k == 3) ? 1 : 0;
            p.rect(3, 9 - hop, 12, 18 - hop, R::Brown, true);
            p.line(3, 12 - hop, 12, 12 - hop, R::Gold, 1, 1);
            p.rect(7, 12 - hop, 8, 13 - hop, R::Gold, true);
            p.line(4, 9 - hop, 11, 9 - hop, R::Brown, 3, 1);
            break;
        }
        case Body::Bones:
            p.line(7.5, 10 + b, 7.5, 14, R::Bone, 2, 1);
            for (int y = 10 + b; y <= 13; y += 2) p.line(5.5, y, 9.5, y, R::Bone, y == 10 + b ? 3 : 2, 1);
            p.line(6, 14, 9, 14, R::Bone, 1, 1);
            break;
        case Body::Slime: {
            const double squash = walking ? (k % 2 == 1 ? 1 : 0) : (k >= 2 ? 0.5 : 0);
            p.ellipse(8, 12.5 + squash * 0.5, 6 + squash * 0.5, 6 - squash * 0.5, R::Lime);
            p.ellipse(8, 16.5, 6.5, 2.2, R::Lime);
            p.px(3, 17 + (k % 2), R::Lime, 1);  // drips
            p.px(12, 16 + ((k + 1) % 2), R::Lime, 1);
            break;
        }
    }
}

void char_hand(Painter& p, const Look& l, double x, double y) {
    p.px(iround(x), iround(y), l.body == Body::Bones ? R::Bone : l.skin, 2);
}

void char_arms(Painter& p, const Look& l, Dir d, Action a, bool walking, int k, int b) {
    const bool bony = l.body == Body::Bones;
    const R sleeve = bony ? R::Bone : l.body == Body::Box ? l.skin : l.body == Body::Slime ? R::Lime : l.top;
    const double t = bony ? 1 : 1.5;
    const double swing = walking ? (k == 1 ? 1 : k == 3 ? -1 : 0) : 0;
    const double recoil = (a == Shoot || a == ShootWalk) && k % 2 == 1 ? 1 : 0;
    if (a == GetItem) {
        p.line(4.5, 11, 3, 4, sleeve, 2, t);
        p.line(10.5, 11, 12, 4, sleeve, 2, t);
        char_hand(p, l, 3, 3);
        char_hand(p, l, 12, 3);
        return;
    }
    if (a == Shoot || a == ShootWalk) {
        switch (d) {
            case Right:
                p.line(9, 11 + b, 13 - recoil, 11 + b, sleeve, 2, t);
                char_hand(p, l, 14 - recoil, 11 + b);
                if (k == 0) p.px(15, 11 + b, R::Yellow, 3, 255, true);
                return;
            case Left:
                p.line(6, 11 + b, 2 + recoil, 11 + b, sleeve, 2, t);
                char_hand(p, l, 1 + recoil, 11 + b);
                if (k == 0) p.px(0, 11 + b, R::Yellow, 3, 255, true);
                return;
            case Down:
                p.line(4.5, 10.5 + b, 6.5, 13 - recoil + b, sleeve, 2, t);
                p.line(10.5, 10.5 + b, 8.5, 13 - recoil + b, sleeve, 2, t);
                char_hand(p, l, 7, 14 - recoil + b);
                char_hand(p, l, 8, 14 - recoil + b);
                if (k == 0) p.px(7, 16, R::Yellow, 3, 255, true);
                return;
            case Up:
                p.line(4.5, 11 + b, 5.5, 8 + recoil + b, sleeve, 2, t);
                p.line(10.5, 11 + b, 9.5, 8 + recoil + b, sleeve, 2, t);
                char_hand(p, l, 6, 7 + recoil + b);
                char_hand(p, l, 9, 7 + recoil + b);
                return;
        }
    }
    if (d == Left || d == Right) {
        const double sx = d == Right ? 8 : 7;
        p.line(sx, 10.5 + b, sx - swing, 13.5, sleeve, 2, t);
        char_hand(p, l, sx - swing, 14);
        return;
    }
    const double lx = l.body == Body::Box ? 2 : 4, rx = l.body == Body::Box ? 13 : 11;
    p.line(lx, 10.5 + b, lx, 13 + swing, sleeve, 1, t);
    p.line(rx, 10.5 + b, rx, 13 - swing, sleeve, 2, t);
    char_hand(p, l, lx, 14 + swing);
    char_hand(p, l, rx, 14 - swing);
}

void char_head(Painter& p, const Look& l, Dir d, int k, int b) {
    const double hy = 5.5 + b;
    const bool back = d == Up;
    const R face = l.body == Body::Bones ? R::Bone : l.skin;
    switch (l.body == Body::Slime ? Hair::Bald : l.hair_style) {
        case Hair::Hood:
        case Hair::CatHood:
            p.ellipse(8, hy, 5, 4.6, l.hair);
            if (l.hair_style == Hair::CatHood) {
                double xs[3] = {3.5, 6, 3.5}, ys[3] = {hy - 2, hy - 4, hy - 6 + 0.0};
                p.poly(xs, ys, 3, l.hair);
                double xs2[3] = {12.5, 10, 12.5};
                p.poly(xs2, ys, 3, l.hair);
            }
            if (!back) {
                const double fx = d == Right ? 9.5 : d == Left ? 6.5 : 8;
                p.ellipse(fx, hy + 1, 3, 2.6, face, false, 0);
            }
            break;
        case Hair::Brain:
            p.ellipse(8, hy + 1.5, 3.8, 3, face);
            p.ellipse(8, hy - 1.5, 5.5, 4, l.hair);
            for (int x : {5, 8, 11}) p.px(x, iround(hy - 2 + (x % 2)), R::Pink, 0);
            p.line(8, hy - 4.5, 8, hy - 0.5, R::Pink, 0, 1);
            break;
        default:
            if (l.body != Body::Slime) p.ellipse(8, hy, 4.2, 4, face);  // the slime's head is its body
            break;
    }
    switch (l.hair_style) {
        case Hair::Bushy:
            if (back) {
                p.ellipse(8, hy, 5.5, 4.6, l.hair);
            } else {
                p.ellipse(8, hy - 2.2, 5.8, 3.2, l.hair);
                p.px(3, iround(hy), l.hair, 1);
                p.px(12, iround(hy), l.hair, 1);
                p.px(d == Left ? 12 : 3, iround(hy + 1), l.hair, 1);
                for (int x = 5; x <= 10; x += 2) p.px(x, iround(hy - 0.5), l.hair, 1);
            }
            break;
        case Hair::Short:
            if (back)
                p.ellipse(8, hy - 0.5, 4.4, 3.8, l.hair);
            else
                p.ellipse(d == Right ? 7 : d == Left ? 9 : 8, hy - 2.4, 4.4, 2.3, l.hair);
            break;
        case Hair::Long:
            if (back) {
                p.ellipse(8, hy, 4.6, 4.2, l.hair);
                p.rect(4, iround(hy), 11, iround(hy + 5), l.hair, true);
            } else {
                p.ellipse(8, hy - 2.4, 4.6, 2.4, l.hair);
                if (d != Right) p.rect(3, iround(hy - 2), 4, iround(hy + 4), l.hair, true);
                if (d != Left) p.rect(11, iround(hy - 2), 12, iround(hy + 4), l.hair, true);
            }
            break;
        case Hair::Flame:
            for (int f = 0; f < 5; ++f) {
                const double fx = 4.5 + f * 1.7;
                const double tall = 2.5 + ((f + k) % 3) * 1.2;
                p.line(fx, hy - 1.5, fx + ((k + f) % 2 ? 0.5 : -0.5), hy - 1.5 - tall,
                       f % 2 ? R::Orange : R::Yellow, 3, 1.5);
            }
            p.ellipse(8, hy - 2.4, 4.2, 1.8, R::Orange);
            break;
        default:
            break;
    }
    // Face: eyes and, for skulls, sockets.
    if (!back) {
        const int ey = iround(hy + 1) + (l.body == Body::Slime ? 3 : 0);
        auto eye = [&](int x) {
            if (l.body == Body::Slime) {
                p.px(x, ey - 1, R::White, 3);
                p.px(x, ey, R::Black, 0);
            } else if (l.body == Body::Bones) {
                p.px(x, ey - 1, R::Black, 0);
                p.px(x, ey, R::Black, 0);
            } else {
                p.px(x, ey, l.eye, l.eye == R::Black ? 0 : 3, 255, l.eye != R::Black);
            }
        };
        if (d == Down) {
            eye(6);
            eye(9);
        } else if (d == Right) {
            eye(10);
        } else {
            eye(5);
        }
        if (l.body == Body::Bones && d == Down) p.line(6, ey + 2, 9, ey + 2, R::Bone, 1, 1);  // teeth
    }
    switch (l.extra) {
        case Extra::Crown:
            p.rect(5, iround(hy - 4), 10, iround(hy - 3), R::Gold, true);
            for (int x : {5, 8, 10}) p.px(x, iround(hy - 5), R::Gold, 3);
            p.px(7, iround(hy - 4), R::Red, 2);
            break;
        case Extra::Halo:
            p.line(5, 0, 10, 0, R::Gold, 3, 1);
            p.glow(7.5, 0.5, 4, R::Yellow, 2, 0.6);
            break;
        case Extra::Headband:
            p.line(4, hy - 1.5, 11, hy - 1.5, R::Red, 2, 1);
            if (d != Down) p.px(d == Right ? 3 : 12, iround(hy - 0.5 + (k % 2)), R::Red, 1);
            break;
        case Extra::Glow:
            p.glow(8, hy - 1, 7, l.hair == R::Navy ? R::Purple : R::Orange, 1, 0.5);
            break;
        default:
            break;
    }
}

void char_scythe(Painter& p, Dir d, Action a) {
    if (a == GetItem) return;
    const double x = d == Left ? 2 : 13;
    p.line(x, 3, x, 18, R::Brown, 1, 1);
    const double dir = d == Left ? 1 : -1;
    p.line(x, 3, x + dir * 4, 2, R::Silver, 3, 1);
    p.line(x + dir * 4, 2, x + dir * 5, 4, R::Silver, 2, 1);
}

eng::Image paint_character(int c, int pose, int k) {
    const Look& l = look_of(c);
    const Action a = pose == 16 ? GetItem : Action(pose / 4);
    const Dir d = pose == 16 ? Down : Dir(pose % 4);
    const bool walking = a == Run || a == ShootWalk;
    const int b = walking ? (k % 2) : (a == Stand && k >= 2 ? 1 : 0);
    Painter p(kCharW, kCharH);
    if (l.extra == Extra::Scythe && d == Up) char_scythe(p, d, a);
    const bool arms_behind = d == Up && a != GetItem;
    if (arms_behind) char_arms(p, l, d, a, walking, k, b);
    char_legs(p, l, d, walking, k);
    char_body(p, l, d, walking, k, b);
    if (!arms_behind && d != Down) char_arms(p, l, d, a, walking, k, b);
    char_head(p, l, d, k, b);
    if (d == Down) char_arms(p, l, d, a, walking, k, b);
    if (l.extra == Extra::Scythe && d != Up) char_scythe(p, d, a);
    if (a == GetItem) p.glow(7.5, 1.5, 3 + k, R::Yellow, 2, 0.7);
    eng::Image out;
    p.resolve(out, true);
    return out;
}

// ------------------------------------------------------------------ pets

struct PetRecipe {
    F family;
    R main, accent;
    int variant;
    int size;  // square canvas
};

PetRecipe pet_recipe(int id) {
    const double mini = get_pet(id, PET_MINI).num();
    const int big = mini >= 2.5 ? 32 : mini >= 1 ? 24 : 16;
    auto blob = [&](R m, int v, int sz = 0) { return PetRecipe{F::Blob, m, R::Red, v, sz ? sz : big}; };
    switch (id) {
        case 0:
            return blob(R::Red, 1);
        case 1:
            return {F::Skeleton, R::Bone, R::Red, 0, 16};
        case 2:
            return blob(R::Brown, 3);
        case 3:
            return blob(R::Green, 0, 12);
        case 4:
            return blob(R::Purple, 2);
        case 5:
            return blob(R::Blue, 2);
        case 6:
            return blob(R::Bone, 0);
        case 7:
            return {F::Flyer, R::Purple, R::Red, 0, 16};
        case 8:
            return {F::Flyer, R::Pink, R::Purple, 2, 16};
        case 9:
            return {F::Flyer, R::Teal, R::Purple, 2, 12};
        case 10:
            return {F::Beast, R::Lime, R::Yellow, 2, 16};
        case 11:
            return blob(R::White, 1);
        case 12:
            return {F::Beast, R::Purple, R::Red, 1, 16};
        case 13:
            return {F::Flyer, R::Dark, R::Red, 2, 16};
        case 14:
            return {F::Chest, R::Brown, R::Gold, 0, 16};
        case 15:
            return blob(R::Teal, 0);
        case 16:
            return blob(R::Teal, 0, 12);
        case 17:
            return {F::Skeleton, R::Bone, R::Red, 1, 16};
        case 18:
            return blob(R::Pink, 2);
        case 19:
            return {F::Skeleton, R::Silver, R::Red, 1, 16};
        case 20:
            return {F::Humanoid, R::Purple, R::Teal, 1, big};
        case 21:
            return blob(R::Grey, 3);
        case 22:
            return {F::Humanoid, R::Green, R::Yellow, 3, big};
        case 23:
            return blob(R::Blue, 2);
        case 24:
            return blob(R::Grey, 2);
        case 25:
            return blob(R::Purple, 2);
        case 26:
            return blob(R::Orange, 2);
        case 27:
            return blob(R::Green, 2);
        case 28:
            return blob(R::Red, 2);
        case 29:
            return blob(R::Black, 2);
        case 30:
            return blob(R::Yellow, 2);
        case 31:
            return blob(R::White, 2);
        case 32:
            return blob(R::Teal, 2);
        case 33:
            return blob(R::Lime, 2);
        case 34:
            return blob(R::Dark, 2);
        case 35:
            return {F::Flyer, R::Pink, R::Purple, 2, big};
        case 36:
            return {F::Flyer, R::Green, R::Purple, 2, big};
        case 37:
            return blob(R::Red, 1);
        case 38:
            return blob(R::Yellow, 2);
        case 39:
            return {F::Flyer, R::Dark, R::Red, 1, big};
        case 40:
            return {F::Humanoid, R::Purple, R::Gold, 2, big};
        case 41:
            return {F::Prop, R::Stone, R::Red, 9, 16};
        case 42:
            return {F::Prop, R::Orange, R::Brown, 1, 16};
        case 43:
            return {F::Beast, R::Grey, R::Red, 0, 16};
        case 44:
            return blob(R::Gold, 3);
        case 45:
            return blob(R::Gold, 0, 12);
        case 46:
            return blob(R::Blue, 2);
        case 47:
            return {F::Pickup, R::Navy, R::Red, 3, big};
        case 48:
            return blob(R::Yellow, 1);
        case 49:
            return blob(R::Orange, 1);
        case 50:
            return blob(R::Stone, 3);
        case 51:
            return {F::Flyer, R::White, R::Blue, 2, big};
        case 52:
            return blob(R::Bone, 3);
        case 53:
            return {F::Beast, R::Green, R::Yellow, 2, big};
        case 54:
            return blob(R::Purple, 1);
        case 55:
            return {F::Projectile, R::Blue, R::Red, 5, 16};
        case 56:
            return {F::Skeleton, R::Dark, R::Red, 0, 16};
        case 57:
            return {F::Beast, R::Red, R::Yellow, 2, 16};
        case 58:
            return blob(R::Pink, 3);
        case 59:
            return blob(R::Orange, 3);
        case 60:
            return blob(R::Teal, 3);
        case 61:
            return blob(R::Yellow, 2, 12);
        case 62:
            return {F::Flyer, R::Lime, R::Blue, 1, 16};
        case 63:
            return blob(R::Pink, 0);
        case 64:
            return blob(R::Dark, 1);
        case 65:
            return blob(R::White, 2);
        case 66:
            return blob(R::Navy, 0, 12);
        case 67:
            return blob(R::Silver, 3);
        case 68:
            return blob(R::Lime, 3);
        case 69:
            return blob(R::Green, 3);
        case 70:
            return {F::Humanoid, R::Red, R::Gold, 1, 16};
        case 71:
            return {F::Skeleton, R::Bone, R::Teal, 0, 16};
        case 72:
            return blob(R::Pink, 0);
        case 73:
            return blob(R::White, 2);
        case 74:
            return blob(R::Purple, 3);
        case 75:
            return blob(R::Teal, 1);
        case 76:
            return blob(R::White, 3);
        case 77:
            return {F::Beast, R::Red, R::Yellow, 1, 16};
        case 78:
            return {F::Beast, R::Navy, R::Red, 1, big};
        case 79:
            return blob(R::Purple, 2);
        case 80:
            return {F::Skeleton, R::Bone, R::Red, 3, 16};
        case 81:
            return {F::Chest, R::Brown, R::Purple, 0, big};
        case 82:
            return {F::Skeleton, R::Purple, R::Teal, 2, 16};
        case 83:
            return {F::Flyer, R::Bone, R::Red, 3, 16};
        case 84:
            return {F::Flyer, R::Bone, R::Teal, 3, 16};
        case 85:
            return {F::Skeleton, R::Teal, R::Purple, 2, 16};
        case 86:
            return {F::Beast, R::Gold, R::Red, 1, 16};
        case 87:
            return blob(R::Red, 1);
        case 88:
            return {F::Pickup, R::Navy, R::Red, 3, 16};
        case 89:
            return blob(R::Bone, 0);
        case 90:
            return {F::Beast, R::Bone, R::Red, 1, 16};
        case 91:
            return {F::Flyer, R::White, R::Blue, 2, 16};
        case 92:
            return {F::Flyer, R::Pink, R::Blue, 1, 16};
        case 93:
            return {F::Humanoid, R::Lime, R::Yellow, 3, 16};
        default:
            return {F::ItemIcon, R::Silver, R::Teal, 0, 16};  // 94, the Magic Sword
    }
}

eng::Image paint_pet(int id, int dir, int frame, int frames) {
    PetRecipe pr = pet_recipe(id);
    Recipe r;
    r.family = pr.family;
    r.main = pr.main;
    r.accent = pr.accent;
    r.second = R::Brown;
    r.variant = pr.variant;
    r.facing = dir == 4 ? 0 : dir;
    r.seed = uint32_t(1000 + id);
    eng::Image out;
    eng::art::paint(r, pr.size, pr.size, frame, frames, out);
    if (dir == 4) {  // the Skeleton King's own icon: its portrait on a dark plate
        eng::Image plate(pr.size, pr.size, 0);
        for (int y = 1; y < pr.size - 1; ++y)
            for (int x = 1; x < pr.size - 1; ++x) plate.set(x, y, eng::rgba(40, 30, 60));
        for (int y = 0; y < pr.size; ++y)
            for (int x = 0; x < pr.size; ++x)
                if (eng::px_a(out.get(x, y)) > 0) plate.set(x, y, out.get(x, y));
        return plate;
    }
    return out;
}

// ------------------------------------------------------------------ menu pictures

// Button symbols, one per title and mode-select button.
enum Symbol { SymPlay, SymChallenges, SymRanking, SymOptions, SymItems, SymPets, SymExit, SymBack };

struct ButtonLook {
    const char* name;
    Symbol symbol;
    R plate;
};
const ButtonLook kButtons[] = {
    {"spr_Menu_Nuevo_Play", SymPlay, R::Green},      {"spr_Menu_Nuevo_Challenges", SymChallenges, R::Red},
    {"spr_Menu_Nuevo_Ranking", SymRanking, R::Gold}, {"spr_Menu_Nuevo_Opciones", SymOptions, R::Blue},
    {"spr_Menu_Nuevo_Items", SymItems, R::Purple},   {"spr_Menu_Nuevo_Pets", SymPets, R::Teal},
    {"spr_Menu_Nuevo_Exit", SymExit, R::Stone},      {"spr_Menu_Nuevo_Back", SymBack, R::Stone},
};
constexpr int kButtonW = 24, kButtonH = 22;

void button_symbol(Painter& p, Symbol s, int lift) {
    const double cx = 11.5, cy = 10 - lift;
    const R ink = R::White;
    switch (s) {
        case SymPlay: {
            double xs[3] = {cx - 3, cx + 4, cx - 3}, ys[3] = {cy - 4, cy, cy + 4};
            p.poly(xs, ys, 3, ink, false, 3);
            break;
        }
        case SymChallenges:  // a skull
            p.ellipse(cx, cy - 1, 4, 3.4, ink, false, 3);
            p.rect(iround(cx - 2), iround(cy + 2), iround(cx + 2), iround(cy + 3), ink, false, 3);
            p.px(iround(cx - 2), iround(cy - 1), R::Red, 0);
            p.px(iround(cx + 1), iround(cy - 1), R::Red, 0);
            break;
        case SymRanking:  // a trophy
            p.rect(iround(cx - 3), iround(cy - 4), iround(cx + 3), iround(cy - 1), ink, false, 3);
            p.ellipse(cx, cy - 1, 3, 2, ink, false, 3);
            p.line(cx, cy + 1, cx, cy + 3, ink, 3, 1);
            p.rect(iround(cx - 2), iround(cy + 3), iround(cx + 2), iround(cy + 4), ink, false, 3);
            p.px(iround(cx - 4), iround(cy - 3), ink, 3);
            p.px(iround(cx + 4), iround(cy - 3), ink, 3);
            break;
        case SymOptions:  // a gear
            p.ellipse(cx, cy, 3.6, 3.6, ink, false, 3);
            for (int k = 0; k < 8; ++k) {
                double a = k * kPi / 4;
                p.px(iround(cx + 4.5 * std::cos(a) - 0.5), iround(cy + 4.5 * std::sin(a) - 0.5), ink, 3);
            }
            p.ellipse(cx, cy, 1.4, 1.4, R::Blue, false, 0);
            break;
        case SymItems:  // a potion
            p.ellipse(cx, cy + 1.5, 3.5, 3, ink, false, 3);
            p.rect(iround(cx - 1), iround(cy - 4), iround(cx), iround(cy - 1), ink, false, 3);
            p.ellipse(cx, cy + 2, 2.2, 1.6, R::Pink, false, 2);
            break;
        case SymPets:  // a paw
            p.ellipse(cx, cy + 1.5, 2.8, 2.3, ink, false, 3);
            for (int k = -1; k <= 1; ++k)
                p.ellipse(cx + k * 2.6, cy - 2.5 + std::abs(k), 1.1, 1.2, ink, false, 3);
            break;
        case SymExit:  // a door
            p.rect(iround(cx - 3), iround(cy - 4), iround(cx + 3), iround(cy + 4), ink, false, 3);
            p.rect(iround(cx - 2), iround(cy - 3), iround(cx + 2), iround(cy + 4), R::Dark, false, 1);
            p.px(iround(cx + 1), iround(cy + 1), R::Gold, 3);
            break;
        case SymBack: {
            double xs[3] = {cx - 4, cx, cx}, ys[3] = {cy, cy - 4, cy + 4};
            p.poly(xs, ys, 3, ink, false, 3);
            p.rect(iround(cx), iround(cy - 1), iround(cx + 4), iround(cy + 1), ink, false, 3);
            break;
        }
    }
}

eng::Image paint_button(const ButtonLook& b, int frame) {
    Painter p(kButtonW, kButtonH);
    const int lift = art_button_plate(p, b.plate, frame == 1);
    button_symbol(p, b.symbol, lift);
    eng::Image out;
    p.resolve(out, true);
    if (frame == 1) art_button_rim(out, eng::rgba(255, 244, 190));
    return out;
}

// Text in the bold bitmap design, one design pixel per image pixel times `scale`.
void ink_text(eng::Image& img, int x, int y, const std::string& text, int scale, uint32_t colour) {
    const eng::FontDesign& d = eng::fonts().design(eng::FontDesignId::Bold);
    int pen = x;
    for (char32_t ch : eng::utf8_decode(text)) {
        const eng::Glyph& g = d.glyph(ch);
        for (int gy = 0; gy < d.cell_h; ++gy)
            for (int gx = 0; gx < g.w; ++gx) {
                uint32_t a = eng::px_a(d.atlas.get(g.x + gx, g.y + gy));
                if (a < 128) continue;
                for (int sy = 0; sy < scale; ++sy)
                    for (int sx = 0; sx < scale; ++sx)
                        img.set(pen + gx * scale + sx, y + (gy + d.cell_top) * scale + sy, colour);
            }
        pen += g.advance * scale;
    }
}

int text_width(const std::string& text, int scale) {
    const eng::FontDesign& d = eng::fonts().design(eng::FontDesignId::Bold);
    int w = 0;
    for (char32_t ch : eng::utf8_decode(text)) w += d.glyph(ch).advance * scale;
    return w;
}

// A dark outline around everything painted.
void outline(eng::Image& img, uint32_t ink) {
    eng::Image src = img;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            if (eng::px_a(src.get(x, y)) > 0) continue;
            for (int k = 0; k < 8; ++k) {
                const int dx[8] = {1, -1, 0, 0, 1, 1, -1, -1}, dy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
                if (eng::px_a(src.get(x + dx[k], y + dy[k])) > 0) {
                    img.set(x, y, ink);
                    break;
                }
            }
        }
}

constexpr int kLogoW = 200, kLogoH = 72;

// A small tower of the logo, its base at (x0, base).
void logo_tower(Painter& p, int x0, int base, int height) {
    const int w = 14;
    p.rect(x0, base - height, x0 + w - 1, base, R::Stone, true);
    for (int x = x0 - 1; x <= x0 + w; x += 3)
        p.rect(x, base - height - 3, x + 1, base - height, R::Stone, true);
    for (int y = base - height + 5; y < base - 2; y += 7) {
        p.line(x0, y + 4, x0 + w - 1, y + 4, R::Stone, 0, 1);
        p.rect(x0 + w / 2 - 1, y, x0 + w / 2, y + 2, R::Yellow, false, 3);
    }
    p.glow(x0 + w / 2.0, base - height - 2, 9, R::Purple, 1, 0.8);
}

eng::Image paint_logo() {
    eng::Image img(kLogoW, kLogoH, 0);
    Painter p(kLogoW, kLogoH);
    logo_tower(p, 6, kLogoH - 4, 44);
    logo_tower(p, kLogoW - 20, kLogoH - 4, 44);
    eng::Image towers;
    p.resolve(towers, true);
    img.blit(towers, 0, 0);
    const std::string top = "THE MURKMAW'S", bottom = "TOWER";
    const uint32_t gold = eng::art::shade(R::Gold, 2), light = eng::art::shade(R::Gold, 3);
    eng::Image words(kLogoW, kLogoH, 0);
    ink_text(words, (kLogoW - text_width(top, 2)) / 2, 10, top, 2, light);
    ink_text(words, (kLogoW - text_width(bottom, 4)) / 2, 32, bottom, 4, gold);
    // a shaded lower half on the big word
    for (int y = 48; y < kLogoH; ++y)
        for (int x = 0; x < kLogoW; ++x)
            if (words.get(x, y) == gold) words.set(x, y, eng::art::shade(R::Gold, 1));
    outline(words, eng::art::kOutline);
    for (int y = 0; y < kLogoH; ++y)
        for (int x = 0; x < kLogoW; ++x)
            if (eng::px_a(words.get(x, y)) > 0) img.set(x, y, words.get(x, y));
    return img;
}

// Small enough that on the carousel the back row stays clear of the heading and of the selected card's
// number, which stands 40 px above the front card.
constexpr int kCardW = 16, kCardH = 20;

eng::Image paint_challenge_card(int frame) {
    Painter p(kCardW, kCardH);
    const R card = frame == 0 ? R::Red : R::Gold;
    p.rect(1, 1, kCardW - 2, kCardH - 2, card, true);
    p.rect(3, 3, kCardW - 4, kCardH - 4, card, false, 0);
    p.ellipse(7.5, 8, 4, 3.5, R::Bone, false, 3);
    p.rect(5, 10, 10, 12, R::Bone, false, 3);
    p.rect(4, 7, 5, 8, R::Black, false, 0);
    p.rect(9, 7, 10, 8, R::Black, false, 0);
    for (int x = 6; x <= 9; x += 2) p.px(x, 12, R::Black, 0);
    p.line(4, 15, 11, 15, card, 3, 1);
    eng::Image out;
    p.resolve(out, true);
    return out;
}

eng::Image paint_challenge_complete() {
    Painter p(kCardW, kCardH);
    p.line(3, 10, 6, 14, R::Lime, 3, 3);
    p.line(6, 14, 12, 5, R::Lime, 3, 3);
    eng::Image out;
    p.resolve(out, true);
    return out;
}

constexpr int kIconSize = 14;

// The six progress marks (0 playable, 1 the villain, 2 the basement, 3 the portal, 4 the Skeleton King, 5 the
// Master Mimic): frame 2k earned, 2k + 1 not yet.
eng::Image paint_progress_icon(int frame) {
    const int mark = frame / 2;
    const bool earned = frame % 2 == 0;
    Painter p(kIconSize, kIconSize);
    const R plate = earned ? R::Gold : R::Stone;
    p.rect(1, 1, 12, 12, plate, true);
    const R sym = earned ? R::White : R::Grey;
    switch (mark) {
        case 0:  // a person
            p.ellipse(6.5, 4.5, 2, 2, sym, false, 3);
            p.rect(4, 7, 9, 10, sym, false, 3);
            break;
        case 1: {  // a crown
            double xs[7] = {3, 3, 5, 6.5, 8, 10, 10}, ys[7] = {10, 4, 7, 3, 7, 4, 10};
            p.poly(xs, ys, 7, sym, false, 3);
            break;
        }
        case 2:  // stairs down
            for (int s = 0; s < 3; ++s) p.rect(3 + s * 2, 4 + s * 2, 10, 5 + s * 2, sym, false, 3);
            break;
        case 3:  // a portal
            p.ellipse(6.5, 6.5, 4, 4.5, sym, false, 3);
            p.ellipse(6.5, 6.5, 2.2, 2.7, earned ? R::Purple : R::Dark, false, 1);
            break;
        case 4:  // a skull
            p.ellipse(6.5, 5.5, 3.5, 3, sym, false, 3);
            p.rect(5, 8, 8, 10, sym, false, 3);
            p.px(5, 5, R::Black, 0);
            p.px(8, 5, R::Black, 0);
            break;
        default:  // a chest
            p.rect(3, 6, 10, 10, sym, false, 3);
            p.rect(3, 3, 10, 5, sym, false, 2);
            p.px(6, 6, R::Black, 0);
            break;
    }
    eng::Image out;
    p.resolve(out, true);
    return out;
}

std::vector<FrontendSprite> build_table() {
    std::vector<FrontendSprite> t;
    for (int c = 0; c < 14; ++c)
        for (int pose = 0; pose < kCharacterPoses; ++pose) {
            FrontendSprite s;
            s.kind = FrontendSprite::Kind::Character;
            s.id = c;
            s.pose = pose;
            s.name = character_sprite_name(c, pose);
            s.index = kCharacterSpriteFirst + c * kCharacterPoses + pose;
            s.frames = pose == 16 ? 2 : 4;
            s.w = kCharW;
            s.h = kCharH;
            s.xorig = 8;
            s.yorig = 10;
            s.bbox_left = 4;
            s.bbox_top = 8;
            s.bbox_right = 11;
            s.bbox_bottom = 18;
            s.speed = 0.2;
            t.push_back(s);
        }
    int next = kMenuSpriteFirst;
    for (const ButtonLook& b : kButtons) {
        FrontendSprite s;
        s.kind = FrontendSprite::Kind::Button;
        s.id = b.symbol;
        s.name = b.name;
        s.index = next++;
        s.frames = 2;
        s.w = kButtonW;
        s.h = kButtonH;
        s.xorig = 12;
        s.yorig = 11;
        s.bbox_left = 1;
        s.bbox_top = 1;
        s.bbox_right = kButtonW - 2;
        s.bbox_bottom = kButtonH - 2;
        t.push_back(s);
    }
    {
        FrontendSprite s;
        s.kind = FrontendSprite::Kind::Logo;
        s.name = "spr_Menu_Nuevo_Logo";
        s.index = next++;
        s.w = kLogoW;
        s.h = kLogoH;
        s.xorig = kLogoW / 2;
        s.yorig = kLogoH / 2;
        s.bbox_right = kLogoW - 1;
        s.bbox_bottom = kLogoH - 1;
        t.push_back(s);
    }
    // The sprites the sprite table names: their geometry here replaces the table's open sizes.
    {
        FrontendSprite s;
        s.kind = FrontendSprite::Kind::Continue;
        s.name = "spr_Menu_Nuevo_Continuar";
        s.index = spr::spr_Menu_Nuevo_Continuar;
        // Drawn as its label alone; the box reaches down over the label, which stands 24 pixels below.
        s.w = 56;
        s.h = 14;
        s.xorig = 28;
        s.yorig = -6;
        s.bbox_right = 55;
        s.bbox_bottom = 13;
        t.push_back(s);
    }
    for (auto [kind, index, name, frames, w, h] :
         {std::tuple{FrontendSprite::Kind::ChallengeIcon, spr::sprChallengeIcon, "sprChallengeIcon", 2,
                     kCardW, kCardH},
          std::tuple{FrontendSprite::Kind::ChallengeComplete, spr::sprChallengeComplete,
                     "sprChallengeComplete", 1, kCardW, kCardH},
          std::tuple{FrontendSprite::Kind::ProgressIcons, spr::sprAdventureProgressIcons,
                     "sprAdventureProgressIcons", 12, kIconSize, kIconSize}}) {
        FrontendSprite s;
        s.kind = kind;
        s.name = name;
        s.index = index;
        s.frames = frames;
        s.w = w;
        s.h = h;
        s.xorig = w / 2.0;
        s.yorig = h / 2.0;
        s.bbox_right = w - 1;
        s.bbox_bottom = h - 1;
        s.speed = 0;
        t.push_back(s);
    }
    next = kPetSpriteFirst;
    for (int id = 0; id < 95; ++id) {
        PetSpriteNames n = pet_sprite_names(id);
        const int size = pet_recipe(id).size;
        const std::pair<std::string, int> parts[] = {
            {n.down, 0}, {n.right, 1}, {n.up, 2}, {n.left, 3}, {n.icon, 4}};
        for (auto& [name, dir] : parts) {
            bool seen = false;
            for (size_t k = t.size(); k-- > 0 && t[k].kind == FrontendSprite::Kind::Pet && t[k].id == id;)
                if (t[k].name == name) seen = true;
            if (seen) continue;
            FrontendSprite s;
            s.kind = FrontendSprite::Kind::Pet;
            s.id = id;
            s.pose = dir;
            s.name = name;
            s.index = next++;
            s.frames = dir == 4 ? 1 : 4;
            s.w = s.h = size;
            s.xorig = s.yorig = size / 2.0;
            s.bbox_left = s.bbox_top = 2;
            s.bbox_right = s.bbox_bottom = size - 3;
            s.speed = 0.15;
            t.push_back(s);
        }
    }
    return t;
}

void add_geometry(const FrontendSprite& s) {
    eng::SpriteInfo info;
    info.index = s.index;
    info.name = s.name;
    info.frames = s.frames;
    info.width = s.w;
    info.height = s.h;
    info.xorig = s.xorig;
    info.yorig = s.yorig;
    info.bbox_left = s.bbox_left;
    info.bbox_top = s.bbox_top;
    info.bbox_right = s.bbox_right;
    info.bbox_bottom = s.bbox_bottom;
    info.speed = s.speed;
    eng::sprites().add(std::move(info));
}

}  // namespace

const std::vector<FrontendSprite>& frontend_sprites() {
    static const std::vector<FrontendSprite> table = build_table();
    return table;
}

eng::Image paint_frontend_frame(const FrontendSprite& s, int frame) {
    switch (s.kind) {
        case FrontendSprite::Kind::Character:
            return paint_character(s.id, s.pose, frame);
        case FrontendSprite::Kind::Pet:
            return paint_pet(s.id, s.pose, frame, s.frames);
        case FrontendSprite::Kind::Button:
            for (const ButtonLook& b : kButtons)
                if (s.name == b.name) return paint_button(b, frame);
            return eng::Image(s.w, s.h, 0);
        case FrontendSprite::Kind::Logo:
            return paint_logo();
        case FrontendSprite::Kind::Continue:
            return eng::Image(s.w, s.h, 0);
        case FrontendSprite::Kind::ChallengeIcon:
            return paint_challenge_card(frame);
        case FrontendSprite::Kind::ChallengeComplete:
            return paint_challenge_complete();
        case FrontendSprite::Kind::ProgressIcons:
            return paint_progress_icon(frame);
    }
    return eng::Image(s.w, s.h, 0);
}

void art_ink_text(eng::Image& img, int x, int y, const std::string& text, int scale, uint32_t colour) {
    ink_text(img, x, y, text, scale, colour);
}
int art_text_width(const std::string& text, int scale) {
    return text_width(text, scale);
}
void art_outline(eng::Image& img, uint32_t ink) {
    outline(img, ink);
}

void register_frontend_sprite_geometry() {
    for (const FrontendSprite& s : frontend_sprites()) add_geometry(s);
}

void register_frontend_sprites() {
    for (const FrontendSprite& s : frontend_sprites()) {
        add_geometry(s);
        for (int f = 0; f < s.frames; ++f)
            eng::sprites().set_frame_painter(
                s.index, f, [sp = &s, f](eng::Image& out) { out = paint_frontend_frame(*sp, f); });
    }
}

int art_button_plate(eng::art::Painter& p, eng::art::Ramp plate, bool highlight) {
    const int lift = highlight ? 1 : 0;
    p.rect(2, 4, 21, 19, plate, false, 0);
    p.rect(2, 2 - lift, 21, 17 - lift, plate, true);
    for (int x : {2, 21})
        for (int y : {2 - lift, 19}) p.clear(x, y);
    p.line(3, 3 - lift, 20, 3 - lift, plate, highlight ? 3 : 2, 1);
    return lift;
}

void art_button_rim(eng::Image& out, uint32_t rim) {
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            if (out.get(x, y) == eng::art::kOutline) out.set(x, y, rim);
}

}  // namespace game
