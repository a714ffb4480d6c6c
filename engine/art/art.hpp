// The procedural pixel-art painter. Every sprite of the game is painted by our code at start-up from a
// recipe: a shape family, a palette, the sprite's size and frame count and a few options. The painter
// works on material layers (a palette ramp and a shade per pixel), lights each shape from the top left,
// and finishes with a dark outline, so every sprite shares one palette and one look.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/image.hpp"

namespace eng::art {

// Palette ramps: four shades each, from shadow to highlight.
enum class Ramp : uint8_t {
    Red,
    Orange,
    Yellow,
    Green,
    Lime,
    Teal,
    Blue,
    Navy,
    Purple,
    Pink,
    Brown,
    Skin,
    Bone,
    Grey,
    Stone,
    Gold,
    Silver,
    Dark,
    White,
    Black,
    Count
};
constexpr int kRampCount = int(Ramp::Count);
// The outline colour of every sprite (a very dark violet).
constexpr uint32_t kOutline = rgba(20, 12, 28);
uint32_t shade(Ramp r, int level);  // level 0 (shadow) .. 3 (highlight)
Ramp ramp_by_name(const std::string& name, Ramp fallback = Ramp::Grey);

enum class Family : uint8_t {
    Blob,        // slimes: a shaded drop that squashes and bounces
    Humanoid,    // people: head, body, arms and legs with a walk cycle
    Skeleton,    // bony humanoids: skull, ribs, thin limbs
    Beast,       // four-legged animals
    Flyer,       // bats and winged things: body and flapping wings
    Tile,        // floor cells (a sheet of variants, frame = variant)
    Wall,        // wall and corner cells
    Door,        // doors: frame 0 open, 1 shut, further frames locked/hidden looks
    Chest,       // chests: frame 0 shut, later frames opening
    ItemIcon,    // item pictures (the variant picks the kind: sword, potion, ring...)
    Pickup,      // coins, hearts, keys, bombs, gems (variant)
    Prop,        // rocks, pots, bones, crates, torches, statues (variant)
    Projectile,  // shots: glowing orbs, arrows, fireballs (variant)
    Effect,      // bursts, smoke, sparks, splats, rings (variant), animated over the frames
    Panel,       // interface pieces: panels, buttons, bars, frames
    Glyph,       // flat symbols for icons on the interface (variant picks the symbol)
};

struct Recipe {
    Family family = Family::Blob;
    Ramp main = Ramp::Green;    // body colour
    Ramp accent = Ramp::Red;    // eyes, trims, gems...
    Ramp second = Ramp::Brown;  // clothes, wood, handles...
    int variant = 0;            // kind within the family
    int facing = 0;             // 0 down, 1 right, 2 up, 3 left (creatures)
    uint32_t seed = 0;          // small differences between sprites of one family (0: from the name)
    bool outline = true;
};

// Paints one frame of a recipe into `out` (resized to w x h, transparent where nothing is painted).
void paint(const Recipe& r, int w, int h, int frame, int frames, Image& out);

// A sprite as game code registers it: its name and fixed index, frames, size, origin, collision box and
// default animation speed, and the recipe its art is painted from.
struct SpriteDef {
    std::string name;
    int index = -1;  // -1: the next free index
    int frames = 1;
    int w = 16, h = 16;
    double xorig = 8, yorig = 8;
    // Collision box in sprite pixels, inclusive; left > right means "the whole sprite".
    int bbox_left = 0, bbox_top = 0, bbox_right = -1, bbox_bottom = -1;
    double speed = 1;
    bool precise = false;
    Recipe recipe;
};

// Paints and registers the sprite in the bank (replacing one of the same index); answers its index.
int add_sprite(const SpriteDef& def);
// Same, for many.
void add_sprites(const std::vector<SpriteDef>& defs);

// Writes a contact sheet of every painted sprite in the bank (every frame, labelled with its name) as a
// PNG. Answers false when the file cannot be written.
bool write_contact_sheet(const std::string& path, int max_frames_per_sprite = 8);

}  // namespace eng::art
