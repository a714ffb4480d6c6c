#include "player/player_art.hpp"

#include <string>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "frontend/character_catalogue.hpp"

namespace game {

namespace {

using eng::art::Family;
using eng::art::Ramp;

// How each character looks: the painter's family and colours, and the variant (hair, robe and hat, helmet,
// hood, beard).
struct Look {
    Family family;
    Ramp main, accent, second;
    int variant;
};
constexpr Look kLooks[14] = {
    {Family::Humanoid, Ramp::Blue, Ramp::Yellow, Ramp::Brown, 0},     // 0 the first hero: blue tunic, brown hair
    {Family::Humanoid, Ramp::Teal, Ramp::Lime, Ramp::Green, 0},       // 1 green-haired bomber
    {Family::Humanoid, Ramp::Purple, Ramp::Gold, Ramp::Dark, 3},      // 2 hooded collector
    {Family::Humanoid, Ramp::Red, Ramp::Orange, Ramp::Orange, 1},     // 3 fire mage
    {Family::Humanoid, Ramp::Black, Ramp::Purple, Ramp::Dark, 3},     // 4 void hood
    {Family::Humanoid, Ramp::Teal, Ramp::Pink, Ramp::Navy, 1},        // 5 pulse mage
    {Family::Humanoid, Ramp::Gold, Ramp::Red, Ramp::Yellow, 0},       // 6 golden one
    {Family::Humanoid, Ramp::Pink, Ramp::Purple, Ramp::Purple, 1},    // 7 mind mage
    {Family::Humanoid, Ramp::White, Ramp::Red, Ramp::Grey, 0},        // 8 dotted white
    {Family::Humanoid, Ramp::White, Ramp::Gold, Ramp::Bone, 4},       // 9 bearded prayer
    {Family::Humanoid, Ramp::Red, Ramp::Pink, Ramp::Skin, 0},         // 10 flesh
    {Family::Humanoid, Ramp::Lime, Ramp::Green, Ramp::Green, 0},      // 11 slimer
    {Family::Skeleton, Ramp::Bone, Ramp::Red, Ramp::Grey, 0},         // 12 bones
    {Family::Humanoid, Ramp::Stone, Ramp::Red, Ramp::Grey, 2},        // 13 trapped knight
};

// Poses in the order of the character look: 0-3 standing (up, down, left, right), 4-7 running, 8-11
// shooting, 12-15 walking while shooting, 16 the item pose. The painter's facings: 0 down, 1 right, 2 up,
// 3 left.
int facing_of(int pose) {
    static constexpr int kFacing[4] = {2, 0, 3, 1};
    return pose == 16 ? 0 : kFacing[pose % 4];
}
int frames_of(int pose) {
    if (pose < 4 || pose == 16) return 1;
    if (pose < 8 || pose >= 12) return 4;
    return 2;
}

void add_if_unpainted(const eng::art::SpriteDef& d) {
    const eng::SpriteInfo* s = eng::sprites().get(d.index >= 0 ? d.index : eng::sprites().find(d.name));
    if (s && !s->art.empty()) return;
    eng::art::add_sprite(d);
}

eng::art::SpriteDef def(const std::string& name, int index, int frames, int w, int h, double xo, double yo) {
    eng::art::SpriteDef d;
    d.name = name;
    d.index = index;
    d.frames = frames;
    d.w = w;
    d.h = h;
    d.xorig = xo;
    d.yorig = yo;
    return d;
}

}  // namespace

void register_player_art() {
    for (int c = 0; c < 14; ++c)
        for (int pose = 0; pose < 17; ++pose) {
            eng::art::SpriteDef d = def(character_sprite_name(c, pose), character_sprite_index(c, pose),
                                        frames_of(pose), 16, 16, 8, 8);
            // The feet and the lower body are what walls stop.
            d.bbox_left = 4;
            d.bbox_top = 7;
            d.bbox_right = 11;
            d.bbox_bottom = 15;
            d.speed = 0.15;
            d.recipe.family = kLooks[c].family;
            d.recipe.main = kLooks[c].main;
            d.recipe.accent = kLooks[c].accent;
            d.recipe.second = kLooks[c].second;
            d.recipe.variant = kLooks[c].variant;
            d.recipe.facing = facing_of(pose);
            d.recipe.seed = uint32_t(1000 + c);
            add_if_unpainted(d);
        }
    {
        eng::art::SpriteDef d = def("sprWingsAngel", spr::sprWingsAngel, 7, 16, 16, 8, 10);
        d.recipe.family = Family::Flyer;
        d.recipe.main = Ramp::White;
        d.recipe.accent = Ramp::Gold;
        add_if_unpainted(d);
    }
    {
        eng::art::SpriteDef d = def("sprMuzzleFlash", spr::sprMuzzleFlash, 4, 12, 12, 6, 6);
        d.recipe.family = Family::Effect;
        d.recipe.variant = 6;
        d.recipe.main = Ramp::Yellow;
        add_if_unpainted(d);
    }
    for (auto [name, index, glyph] : {std::tuple{"sprStickMove", spr::sprStickMove, Ramp::Blue},
                                      std::tuple{"sprStickFire", spr::sprStickFire, Ramp::Red}}) {
        eng::art::SpriteDef d = def(name, index, 1, 64, 64, 32, 32);
        d.recipe.family = Family::Panel;
        d.recipe.variant = 7;
        d.recipe.main = glyph;
        add_if_unpainted(d);
    }
    {
        eng::art::SpriteDef d = def("spr_Control_BG", spr::spr_Control_BG, 1, 24, 24, 12, 12);
        d.recipe.family = Family::Panel;
        d.recipe.variant = 8;
        d.recipe.main = Ramp::Silver;
        add_if_unpainted(d);
    }
    {
        eng::art::SpriteDef d = def("sprBullet", spr::sprBullet, 1, 8, 8, 4, 4);
        d.bbox_left = 1;
        d.bbox_top = 1;
        d.bbox_right = 6;
        d.bbox_bottom = 6;
        d.recipe.family = Family::Projectile;
        d.recipe.variant = 0;
        d.recipe.main = Ramp::Yellow;
        add_if_unpainted(d);
    }
    {
        eng::art::SpriteDef d = def("sprBulletImpact", spr::sprBulletImpact, 4, 12, 12, 6, 6);
        d.recipe.family = Family::Effect;
        d.recipe.variant = 0;
        d.recipe.main = Ramp::Yellow;
        add_if_unpainted(d);
    }
}

}  // namespace game
