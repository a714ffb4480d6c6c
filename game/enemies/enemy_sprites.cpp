#include "enemies/enemy_sprites.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets.hpp"
#include "enemies/enemy_caster.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/jumper_art.hpp"
#include "engine/art/art.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "objects.hpp"

namespace game::enemy_spr {

namespace {

using eng::art::Family;
using eng::art::Ramp;

// The painted look of one kind.
struct Look {
    Family family;
    Ramp main, accent, second;
    int variant;
    int size;  // square sprite side in pixels
};

// One look per id, in id order. Kinds that share a behaviour differ by colour and trim, so every id reads
// as its own enemy.
const Look kLooks[kEnemyKinds] = {
    {Family::Skeleton, Ramp::Bone, Ramp::Red, Ramp::Brown, 0, 16},      // 0 Skeleton
    {Family::Blob, Ramp::Green, Ramp::Red, Ramp::Brown, 0, 16},         // 1 Charge Slime
    {Family::Flyer, Ramp::Purple, Ramp::Red, Ramp::Brown, 0, 16},       // 2 Bat Jockey
    {Family::Blob, Ramp::Blue, Ramp::White, Ramp::Brown, 3, 16},        // 3 Stomp Slime
    {Family::Blob, Ramp::Teal, Ramp::Red, Ramp::Brown, 0, 16},          // 4 Charge Slime, blue
    {Family::Flyer, Ramp::Yellow, Ramp::Pink, Ramp::Gold, 1, 18},       // 5 Medusa
    {Family::Flyer, Ramp::Gold, Ramp::Pink, Ramp::Yellow, 1, 12},       // 6 Mini Medusa
    {Family::Blob, Ramp::Navy, Ramp::Yellow, Ramp::Brown, 2, 18},       // 7 slime mother of the small ones
    {Family::Blob, Ramp::Blue, Ramp::Yellow, Ramp::Brown, 0, 10},       // 8 small blue slime
    {Family::Humanoid, Ramp::Purple, Ramp::Yellow, Ramp::Dark, 1, 16},  // 9 Mage Slime
    {Family::Beast, Ramp::Lime, Ramp::Red, Ramp::Green, 2, 16},         // 10 Snake
    {Family::Beast, Ramp::White, Ramp::Pink, Ramp::Grey, 0, 16},        // 11 Rabbitslime
    {Family::Blob, Ramp::Lime, Ramp::Bone, Ramp::Brown, 1, 16},         // 12 Skull Slime
    {Family::Beast, Ramp::Dark, Ramp::Red, Ramp::Black, 1, 14},         // 13 Spider
    {Family::Blob, Ramp::Black, Ramp::Red, Ramp::Dark, 3, 16},          // 14 Shadow Spawn
    {Family::Chest, Ramp::Brown, Ramp::Pink, Ramp::Gold, 0, 18},        // 15 Mimic
    {Family::Blob, Ramp::Navy, Ramp::White, Ramp::Blue, 0, 18},         // 16 Mitosis
    {Family::Blob, Ramp::Blue, Ramp::White, Ramp::Navy, 0, 12},         // 17 Minitosis
    {Family::Blob, Ramp::Pink, Ramp::Black, Ramp::Brown, 0, 12},        // 18 Little Slime
    {Family::Humanoid, Ramp::Green, Ramp::Bone, Ramp::Brown, 3, 16},    // 19 Tomahawk
    {Family::Blob, Ramp::Orange, Ramp::Black, Ramp::Brown, 0, 12},      // 20 Little Slime, orange
    {Family::Blob, Ramp::Grey, Ramp::Red, Ramp::Stone, 2, 20},          // 21 Mother Slime
    {Family::Humanoid, Ramp::Grey, Ramp::Bone, Ramp::Stone, 2, 16},     // 22 Hardmahawk
    {Family::Humanoid, Ramp::Navy, Ramp::Purple, Ramp::Dark, 1, 16},    // 23 Summoner
    {Family::Humanoid, Ramp::Blue, Ramp::White, Ramp::Navy, 1, 16},     // 24 Wizard Slime
    {Family::Blob, Ramp::Silver, Ramp::Red, Ramp::Grey, 3, 18},         // 25 Chain Slime
    {Family::Humanoid, Ramp::Dark, Ramp::Gold, Ramp::Black, 3, 14},     // 26 Thief Slime
    {Family::Beast, Ramp::Stone, Ramp::Red, Ramp::Grey, 3, 16},         // 27 Block Monster
    {Family::Beast, Ramp::Brown, Ramp::Orange, Ramp::Skin, 0, 16},      // 28 Pot Monster
    {Family::Beast, Ramp::Grey, Ramp::Pink, Ramp::Brown, 0, 14},        // 29 Rat Slime
    {Family::Blob, Ramp::Brown, Ramp::Gold, Ramp::Orange, 3, 16},       // 30 Minilode
    {Family::Humanoid, Ramp::Red, Ramp::Black, Ramp::Dark, 4, 16},      // 31 Gang Member
    {Family::Humanoid, Ramp::Orange, Ramp::Black, Ramp::Dark, 2, 16},   // 32 Gang Member
    {Family::Humanoid, Ramp::Purple, Ramp::Black, Ramp::Dark, 3, 16},   // 33 Gang Member
    {Family::Blob, Ramp::Teal, Ramp::Yellow, Ramp::Navy, 2, 16},        // 34 Planetoid
    {Family::Skeleton, Ramp::Dark, Ramp::Red, Ramp::Black, 2, 16},      // 35 Black Skeleton
    {Family::Beast, Ramp::Red, Ramp::Yellow, Ramp::Dark, 2, 18},        // 36 Hell Snake
    {Family::Blob, Ramp::Stone, Ramp::Red, Ramp::Grey, 1, 20},          // 37 Hardmother Slime
    {Family::Blob, Ramp::Red, Ramp::Yellow, Ramp::Orange, 1, 16},       // 38 Fireslime
    {Family::Blob, Ramp::White, Ramp::Blue, Ramp::Teal, 3, 16},         // 39 Iceslime
    {Family::Blob, Ramp::Orange, Ramp::Brown, Ramp::Yellow, 2, 14},     // 40 Minipapasa
    {Family::Flyer, Ramp::Blue, Ramp::White, Ramp::Navy, 1, 18},        // 41 Bigeye Slime
    {Family::Blob, Ramp::Purple, Ramp::Pink, Ramp::Dark, 1, 16},        // 42 Bayo Slime
    {Family::Blob, Ramp::Yellow, Ramp::Dark, Ramp::Gold, 3, 18},        // 43 Dark Slime
    {Family::Blob, Ramp::Blue, Ramp::Red, Ramp::White, 1, 14},          // 44 Kami Slime
    {Family::Blob, Ramp::Black, Ramp::Orange, Ramp::Dark, 1, 14},       // 45 Minibomb Slime
    {Family::Blob, Ramp::Gold, Ramp::White, Ramp::Teal, 0, 16},         // 46 Clockslime
    {Family::Blob, Ramp::Lime, Ramp::Red, Ramp::Green, 3, 16},          // 47 Zombieslime
    {Family::Blob, Ramp::Green, Ramp::Bone, Ramp::Lime, 3, 18},         // 48 Dinoslime
    {Family::Humanoid, Ramp::Red, Ramp::Gold, Ramp::Dark, 1, 16},       // 49 Red Summoner
    {Family::Blob, Ramp::Lime, Ramp::Gold, Ramp::Green, 3, 12},         // 50 Minilode, second
    {Family::Blob, Ramp::Orange, Ramp::Gold, Ramp::Brown, 3, 10},       // 51 Minilode, third
    {Family::Blob, Ramp::Bone, Ramp::Black, Ramp::Grey, 1, 16},         // 52 Slibone
    {Family::Blob, Ramp::White, Ramp::Pink, Ramp::Silver, 0, 16},       // 53 Bouncyslime
    {Family::Blob, Ramp::Pink, Ramp::Gold, Ramp::White, 2, 16},         // 54 Priestslime
    {Family::Blob, Ramp::Silver, Ramp::Teal, Ramp::White, 0, 16},       // 55 Shiftslime
    {Family::Blob, Ramp::Dark, Ramp::Orange, Ramp::Black, 3, 16},       // 56 Clusterslime
    {Family::Skeleton, Ramp::Purple, Ramp::Yellow, Ramp::Dark, 1, 16},  // 57 Skeleton Mage
    {Family::Flyer, Ramp::Navy, Ramp::Blue, Ramp::Bone, 3, 14},         // 58 Floating Skull A
    {Family::Flyer, Ramp::Orange, Ramp::Red, Ramp::Bone, 1, 14},        // 59 Floating Skull B
    {Family::Skeleton, Ramp::Blue, Ramp::White, Ramp::Navy, 2, 16},     // 60 Skeleton Summoner
    {Family::Beast, Ramp::Gold, Ramp::Red, Ramp::Brown, 1, 14},         // 61 Coin Spider
    {Family::Beast, Ramp::Yellow, Ramp::Red, Ramp::Brown, 1, 14},       // 62 Coin Spider
    {Family::Beast, Ramp::Orange, Ramp::Blue, Ramp::Brown, 1, 14},      // 63 Coin Spider
    {Family::Beast, Ramp::Lime, Ramp::Green, Ramp::Brown, 1, 14},       // 64 Coin Spider
    {Family::Humanoid, Ramp::Red, Ramp::Black, Ramp::Navy, 0, 16},      // 65 ghost rival
    {Family::Blob, Ramp::Dark, Ramp::Red, Ramp::Silver, 2, 16},         // 66 Samurai Slime
    {Family::Blob, Ramp::Navy, Ramp::Orange, Ramp::Black, 1, 18},       // 67 Jumping Bomb
    {Family::Blob, Ramp::Bone, Ramp::Dark, Ramp::Brown, 3, 16},         // 68 Mummy Slime
    {Family::Skeleton, Ramp::Teal, Ramp::Red, Ramp::Navy, 0, 14},       // 69 Skull Crawler
    {Family::Flyer, Ramp::Silver, Ramp::Black, Ramp::White, 2, 16},     // 70 Ghost Slime
    {Family::Flyer, Ramp::Red, Ramp::White, Ramp::Dark, 1, 16},         // 71 Fly Eye
    {Family::Beast, Ramp::Green, Ramp::Red, Ramp::Brown, 0, 18},        // 72 Slime Jockey
    {Family::Blob, Ramp::Silver, Ramp::Blue, Ramp::Gold, 2, 16},        // 73 Magic Sword
};

// The frames of a kind's animation: the mages' cast and the summoners' call play their own; the others 4.
int caster_frames(int id) {
    switch (int(get_enemy(id, ENEMY_AI))) {
        case obj::obj_MageSkeleton:
            return EnemyCaster::kCastFrames;
        case obj::obj_Summoner:
            return EnemyCaster::kCallFrames;
        default:
            return 4;
    }
}

const char* kDirNames[4] = {"Up", "Down", "Left", "Right"};
// The painter's facings: 0 down, 1 right, 2 up, 3 left.
const int kFacing[4] = {2, 0, 3, 1};

eng::art::SpriteDef kind_sprite(int id, int dir) {
    const Look& l = kLooks[id];
    eng::art::SpriteDef d;
    d.name = sprite_name(id, dir);
    d.index = dir < 0 ? body(id) : walk(id, Dir(dir));
    // The Samurai Slime's body has the frames whose every cycle throws a sword; the casters' animations time
    // their work.
    d.frames = id == 66 ? 8 : caster_frames(id);
    d.w = d.h = l.size;
    d.xorig = l.size / 2.0;
    d.yorig = l.size / 2.0;
    // The body box: the lower middle of the picture, where the feet and the bulk of a body are.
    int m = l.size / 5;
    d.bbox_left = m;
    d.bbox_right = l.size - 1 - m;
    d.bbox_top = l.size / 3;
    d.bbox_bottom = l.size - 2;
    d.speed = 1;
    d.recipe.family = l.family;
    d.recipe.main = l.main;
    d.recipe.accent = l.accent;
    d.recipe.second = l.second;
    d.recipe.variant = l.variant;
    d.recipe.facing = dir < 0 ? 0 : kFacing[dir];
    return d;
}

eng::art::SpriteDef fx_sprite(int index, int frames, int size, Family f, Ramp main, int variant,
                              Ramp accent = Ramp::White) {
    eng::art::SpriteDef d;
    d.index = index;
    if (const SpriteEntry* row = sprite_row(index)) d.name = row->name;
    d.frames = frames;
    d.w = d.h = size;
    d.xorig = d.yorig = size / 2.0;
    d.recipe.family = f;
    d.recipe.main = main;
    d.recipe.accent = accent;
    d.recipe.variant = variant;
    return d;
}

// Blends colour c over the pixel at (x, y) of img by a (0..1), keeping the pixel's own alpha where it has
// one.
void glow_pixel(eng::Image& img, int x, int y, uint32_t c, double a) {
    if (!img.in(x, y) || a <= 0) return;
    const uint32_t p = img.get(x, y);
    const double k = a > 1 ? 1 : a;
    if (((p >> 24) & 0xff) == 0) {
        img.set(x, y, (c & 0xffffffu) | (uint32_t(255 * k) << 24));
        return;
    }
    auto ch = [&](int shift) {
        const double under = double((p >> shift) & 0xff), over = double((c >> shift) & 0xff);
        return uint32_t(under + (over - under) * k) << shift;
    };
    const uint32_t alpha = std::max<uint32_t>((p >> 24) & 0xff, uint32_t(255 * k));
    img.set(x, y, ch(0) | ch(8) | ch(16) | (alpha << 24));
}

// A caster's frame: its standing body, with what it gathers drawn over it. A mage's cast grows an orb of
// light over its hand (the Skeleton Summoner's a violet one, the fire mages' an orange one) that bursts on
// the last frame; a summoner's call raises a ring of runes at its feet that brightens toward the call.
void paint_caster_frame(int id, bool summoner, const eng::art::Recipe& r, int size, int frame, int frames,
                        eng::Image& out) {
    eng::art::paint(r, size, size, 0, 4, out);
    const double t = frames > 1 ? double(frame) / double(frames - 1) : 1;
    if (summoner) {
        const uint32_t c = id == 49 ? eng::rgba(255, 90, 60) : eng::rgba(170, 110, 255);
        const double cx = size / 2.0 - 0.5, cy = size - 3.0;
        const double pulse = 0.35 + 0.65 * t;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const double dx = (x - cx) / (size / 2.0 - 1), dy = (y - cy) / 2.2;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d > 0.75 && d < 1.1 && ((x + y + frame / 3) % 3 != 0)) glow_pixel(out, x, y, c, pulse);
            }
        // Sparks rising from the ring.
        for (int k = 0; k < 3; ++k) {
            const int sx = (k * 5 + frame) % size, sy = size - 3 - (frame * (k + 1)) % (size / 2);
            glow_pixel(out, sx, sy, eng::rgba(255, 255, 255), pulse);
        }
        return;
    }
    const bool violet = id == 57 || id == 60;
    const uint32_t core = eng::rgba(255, 255, 230);
    const uint32_t rim = violet ? eng::rgba(190, 90, 255) : eng::rgba(255, 140, 30);
    const double cx = size - 4.0, cy = size / 2.0 - 1;
    const double radius = frame == frames - 1 ? size / 3.0 : 0.8 + 2.6 * t;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d > radius) continue;
            const double k = d / (radius + 0.001);
            glow_pixel(out, x, y, k < 0.45 ? core : rim, frame == frames - 1 ? 0.8 - 0.5 * k : 1.0 - 0.3 * k);
        }
}

// The mitosis bodies: the painted look of their kinds, with a second nucleus showing the split to come in
// the big one.
void paint_mitosis_frame(int id, const eng::art::Recipe& r, int size, int frame, int frames,
                         eng::Image& out) {
    eng::art::paint(r, size, size, frame, frames, out);
    if (id != 16) return;
    const double cx = size / 2.0 - 0.5 + (frame % 2 ? 0.5 : -0.5), cy = size * 0.6;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint32_t p = out.get(x, y);
            if (((p >> 24) & 0xff) == 0) continue;
            const double d1 = std::hypot(x - (cx - 3), y - cy), d2 = std::hypot(x - (cx + 3), y - cy);
            if (d1 < 1.6 || d2 < 1.6) glow_pixel(out, x, y, eng::rgba(230, 240, 255), 0.85);
        }
}

// One frame of the flame particle, 12 x 12: a teardrop whose tip sways, white at its heart, pale grey at
// its rim, so that a tint colours it whole.
void paint_flame(int frame, eng::Image& out) {
    out.resize(12, 12);
    const double sway = (frame % 2 ? 1 : -1) * (frame < 2 ? 0.6 : 1.2);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const double t = y / 11.0;                          // 0 at the tip, 1 at the base
            const double cx = 5.5 + sway * (1 - t);             // the tip sways
            const double half = 0.5 + 4.0 * std::sin(t * 2.6);  // narrow tip, round base
            const double d = std::abs(x - cx);
            if (d > half || y < 1) continue;
            const double k = d / (half + 0.001);
            const uint32_t c = k < 0.45 && t > 0.35 ? eng::rgba(255, 255, 255)
                               : k < 0.8            ? eng::rgba(225, 225, 225)
                                                    : eng::rgba(170, 170, 170);
            out.set(x, y, c);
        }
}

}  // namespace

bool four_way(int id) {
    if (id < 0 || id >= kEnemyKinds) return false;
    switch (int(get_enemy(id, ENEMY_AI))) {
        case obj::obj_Skeleton:
        case obj::obj_Tomahawk:
        case obj::obj_Hardmahawk:
        case obj::obj_Snake:
        case obj::obj_MageSkeleton:
        case obj::obj_Summoner:
        case obj::obj_Conejo:
        case obj::obj_EnemyPlayer:
        case obj::obj_ChallengeSlime:
            return true;
        default:
            return false;
    }
}

int walk(int id, Dir d) {
    if (!four_way(id)) return -1;
    if (id == 0 && d == Down) return spr::sprSkeletonDown;
    return kWalkBase + 4 * id + int(d);
}

int body(int id) {
    if (id == 16) return spr::spr_Mitosis_Big;
    if (id == 17) return spr::spr_Mitosis_Small;
    return (id >= 0 && id < kEnemyKinds && !four_way(id)) ? kBodyBase + id : -1;
}

std::string sprite_name(int id, int dir) {
    if (id == 0 && dir == Down) return "sprSkeletonDown";
    if (id == 16 && dir < 0) return "spr_Mitosis_Big";
    if (id == 17 && dir < 0) return "spr_Mitosis_Small";
    std::string n = "sprEnemy" + std::to_string(id);
    return dir < 0 ? n : n + kDirNames[dir];
}

eng::Image paint_enemy_look(int id) {
    eng::Image out;
    if (id < 0 || id >= kEnemyKinds) return out;
    eng::art::SpriteDef d = kind_sprite(id, four_way(id) ? Down : -1);
    eng::art::paint(d.recipe, d.w, d.h, 0, d.frames, out);
    return out;
}

void register_enemy_sprites() {
    static bool done = false;
    if (done && eng::sprites().get(spr::sprEnemyDie)) return;
    done = true;
    std::vector<eng::art::SpriteDef> defs;
    for (int id = 0; id < kEnemyKinds; ++id) {
        if (four_way(id))
            for (int d = 0; d < 4; ++d) defs.push_back(kind_sprite(id, d));
        else
            defs.push_back(kind_sprite(id, -1));
    }
    using F = Family;
    using R = Ramp;
    // Death, spawn and hit effects.
    defs.push_back(fx_sprite(spr::sprEnemyDie, 6, 24, F::Effect, R::Red, 3));
    defs.push_back(fx_sprite(spr::sprEnemyLeftover, 4, 8, F::Prop, R::Bone, 2));
    defs.push_back(fx_sprite(spr::sprEnemyGuts, 4, 8, F::Effect, R::Red, 3));
    defs.push_back(fx_sprite(spr::sprEnemyDeathFlash, 5, 24, F::Effect, R::White, 6));
    defs.push_back(fx_sprite(spr::sprEnemySpark, 4, 6, F::Effect, R::Yellow, 7));
    defs.push_back(fx_sprite(spr::sprEnemyChunk1, 6, 10, F::Effect, R::Red, 2));
    defs.push_back(fx_sprite(spr::sprEnemyChunk2, 6, 10, F::Effect, R::Pink, 2));
    defs.push_back(fx_sprite(spr::sprEnemyChunk3, 6, 8, F::Effect, R::Red, 3));
    defs.push_back(fx_sprite(spr::sprEnemyChunk4, 6, 12, F::Effect, R::Brown, 2));
    defs.push_back(fx_sprite(spr::sprEnemySpawnFlash, 6, 24, F::Effect, R::White, 4));
    defs.push_back(fx_sprite(spr::sprEnemySpawnPuff, 6, 24, F::Effect, R::Grey, 1));
    defs.push_back(fx_sprite(spr::sprEnemySparkle, 5, 8, F::Effect, R::Lime, 7));
    defs.push_back(fx_sprite(spr::sprEnemyTeleport, 6, 24, F::Effect, R::Purple, 4));
    defs.push_back(fx_sprite(spr::sprBlood, 4, 12, F::Effect, R::White, 3));  // tinted by the blood colour
    defs.push_back(fx_sprite(spr::sprSkeletonLeftover, 4, 8, F::Prop, R::Bone, 2));
    defs.push_back(fx_sprite(spr::sprBlackSkeletonLeftover, 4, 8, F::Prop, R::Dark, 2));
    defs.push_back(fx_sprite(spr::sprEnemyFriendShot, 2, 6, F::Projectile, R::Yellow, 0));
    // Projectiles and hazards.
    defs.push_back(fx_sprite(spr::sprBulletEnemy, 2, 8, F::Projectile, R::Red, 0));
    defs.push_back(fx_sprite(spr::sprFireball1, 4, 8, F::Projectile, R::Orange, 2));
    defs.push_back(fx_sprite(spr::sprFireball2, 4, 12, F::Projectile, R::Orange, 2));
    defs.push_back(fx_sprite(spr::sprFireball3, 4, 16, F::Projectile, R::Red, 2));
    defs.push_back(fx_sprite(spr::sprBone, 1, 10, F::Prop, R::Bone, 2));
    defs.push_back(fx_sprite(spr::sprBigBone, 1, 14, F::Prop, R::Bone, 2));
    defs.push_back(fx_sprite(spr::sprSkeletonMageProjectile, 4, 10, F::Projectile, R::Purple, 3));
    defs.push_back(fx_sprite(spr::sprThrowableSkull, 4, 10, F::Flyer, R::Bone, 3));
    defs.push_back(fx_sprite(spr::sprDinoslimeSpike, 1, 8, F::Projectile, R::Bone, 1));
    defs.push_back(fx_sprite(spr::sprEnemyFire, 4, 12, F::Projectile, R::Orange, 2));
    defs.push_back(fx_sprite(spr::sprFallingRock, 1, 16, F::Prop, R::Stone, 0));
    defs.push_back(fx_sprite(spr::sprRockShadow, 1, 12, F::Glyph, R::Black, 4));
    defs.push_back(fx_sprite(spr::sprClockStop, 8, 24, F::Effect, R::Teal, 4));
    defs.push_back(fx_sprite(spr::sprMummyLeftover, 1, 16, F::Prop, R::Bone, 2));
    defs.push_back(fx_sprite(spr::sprLazerInvoke, 8, 16, F::Flyer, R::Red, 1));
    defs.push_back(fx_sprite(spr::sprChainBall, 2, 12, F::Projectile, R::Silver, 4));
    // The action slimes' burst, the throwers' flying skull and their empty-handed looks.
    defs.push_back(fx_sprite(sprActionBurst, 6, 24, F::Effect, R::White, 4, R::Yellow));
    defs.back().name = "sprActionBurst";
    defs.push_back(fx_sprite(spr::sprTomahawkSkull, 4, 12, F::Flyer, R::Bone, 3, R::Red));
    for (int id : {19, 22}) {
        eng::art::SpriteDef d = kind_sprite(id, Down);
        d.index = id == 19 ? spr::sprTomahawkNoSkull : spr::sprHardmahawkNoSkull;
        d.name = sprite_row(d.index)->name;
        d.recipe.accent = d.recipe.main;  // the bone trim is gone with the skull
        d.recipe.variant = (d.recipe.variant + 1) % 5;
        defs.push_back(d);
    }
    // The Samurai Slime's sword, unless the player's weapons painted it already.
    if (!eng::sprites().get(spr::sprBulletSword))
        defs.push_back(fx_sprite(spr::sprBulletSword, 4, 12, F::Projectile, R::Silver, 1, R::White));
    defs.push_back(fx_sprite(spr::sprEnemyCastFlash, 6, 20, F::Effect, R::Purple, 4, R::White));
    defs.push_back(fx_sprite(spr::sprEnemyFireCast, 6, 20, F::Effect, R::Orange, 4, R::Yellow));
    defs.push_back(fx_sprite(spr::sprEnemyFlame, 4, 12, F::Effect, R::White, 1));  // repainted below
    for (const eng::art::SpriteDef& d : defs)
        if (!d.name.empty()) eng::art::add_sprite(d);
    // The floating skulls' flame: a white tongue of fire (the skull tints it) that flickers over its frames.
    for (int f = 0; f < 4; ++f)
        eng::sprites().set_frame_painter(spr::sprEnemyFlame, f,
                                         [f](eng::Image& out) { paint_flame(f, out); });
    register_jumper_sprites();
    // The casters' animations and the mitosis bodies are painted over their kinds' looks.
    for (const eng::art::SpriteDef& d : defs) {
        int id = -1;
        for (int k = 0; k < kEnemyKinds && id < 0; ++k)
            if (d.index == body(k) ||
                (four_way(k) && (d.index >= walk(k, Up) && d.index <= walk(k, Right))) ||
                (k == 0 && d.index == spr::sprSkeletonDown))
                id = k;
        if (id < 0) continue;
        const int ai = int(get_enemy(id, ENEMY_AI));
        const bool caster = ai == obj::obj_MageSkeleton || ai == obj::obj_Summoner;
        if (!caster && id != 16 && id != 17) continue;
        eng::art::Recipe r = d.recipe;
        if (r.seed == 0) r.seed = uint32_t(d.index) * 7919u % 100000u + 1;
        const int size = d.w;
        for (int f = 0; f < d.frames; ++f)
            eng::sprites().set_frame_painter(
                d.index, f,
                [id, r, size, f, n = d.frames, caster, summoner = ai == obj::obj_Summoner](eng::Image& out) {
                    if (caster)
                        paint_caster_frame(id, summoner, r, size, f, n, out);
                    else
                        paint_mitosis_frame(id, r, size, f, n, out);
                });
    }
}

}  // namespace game::enemy_spr
