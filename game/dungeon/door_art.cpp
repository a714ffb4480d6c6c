/*
 * Paints the door pictures in code and hands them to the sprite bank. A table built once lists
 * each sprite with its frame count, size, kind and look, and both registration functions walk that
 * table. Full registration also attaches one painter callback per frame, which calls paint with
 * its table row and frame number. From there the kind picks the drawing branch, and doors are
 * layered from wall to opening to leaves to lock, each layer drawing over the one before.
 */
#include "dungeon/door_art.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "assets.hpp"
#include "core/catalogue_sounds.hpp"
#include "engine/art/painter.hpp"
#include "engine/audio/audio.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace game {

namespace {

using eng::art::Painter;
using eng::art::Ramp;

// The painters below use literal coordinates from 0 to 23, so changing this constant alone would
// resize the canvas without rescaling the pictures.
constexpr int kDoorSize = 24;

enum class Kind { Door, Frame, Spikes, Sparkle, Flash };

// A door look: the stone of its arch, the wood (or metal) of its leaves and the colour of its trim.
struct DoorLook {
    Ramp stone, leaf, trim;
    bool boss = false;
    int emblem = 0;  // 0 none, 1 coin (treasure), 2 bag (shop), 3 heart (health shop), 4 skull (mini-boss)
};

// One row of the table. The look is read only for Kind::Door; the other kinds leave it at its
// defaults.
struct DoorSprite {
    int index;
    int frames, w, h;
    Kind kind;
    DoorLook look;
};

// The looks of the fifteen floor looks, in the order of the sprites (Alpha .. Avarice).
constexpr Ramp kFloorStone[15] = {Ramp::Stone,  Ramp::Grey,  Ramp::Brown, Ramp::Teal,   Ramp::Navy,
                                  Ramp::Purple, Ramp::Dark,  Ramp::Green, Ramp::Orange, Ramp::Blue,
                                  Ramp::Purple, Ramp::Black, Ramp::Pink,  Ramp::Bone,   Ramp::Gold};
// Indexed by the same floor number as kFloorStone. Boss doors share the floor's stone but not this
// leaf colour: theirs is dark.
constexpr Ramp kFloorLeaf[15] = {Ramp::Brown, Ramp::Brown, Ramp::Bone,  Ramp::Grey,  Ramp::Silver,
                                 Ramp::Brown, Ramp::Grey,  Ramp::Brown, Ramp::Brown, Ramp::Silver,
                                 Ramp::Navy,  Ramp::Dark,  Ramp::Red,   Ramp::Brown, Ramp::Brown};

// Gives 38 rows: a normal and a boss door for each of fifteen floors, four special rooms and four
// effects. The floor rows are numbered by adding k to the Alpha sprite, so both runs of sprite
// numbers must stay consecutive and in the order of the colour arrays.
std::vector<DoorSprite> build_table() {
    std::vector<DoorSprite> t;
    for (int k = 0; k < 15; ++k) {
        t.push_back({spr::sprDoorAlpha + k,
                     8,
                     kDoorSize,
                     kDoorSize,
                     Kind::Door,
                     {kFloorStone[k], kFloorLeaf[k], Ramp::Silver}});
        t.push_back({spr::sprBossDoorAlpha + k,
                     8,
                     kDoorSize,
                     kDoorSize,
                     Kind::Door,
                     {kFloorStone[k], Ramp::Dark, Ramp::Red, true}});
    }
    t.push_back({spr::sprTreasureRoomDoor,
                 8,
                 kDoorSize,
                 kDoorSize,
                 Kind::Door,
                 {Ramp::Gold, Ramp::Brown, Ramp::Gold, false, 1}});
    t.push_back({spr::sprShopRoomDoor,
                 8,
                 kDoorSize,
                 kDoorSize,
                 Kind::Door,
                 {Ramp::Teal, Ramp::Brown, Ramp::Lime, false, 2}});
    t.push_back({spr::sprHealthShopRoomDoor,
                 8,
                 kDoorSize,
                 kDoorSize,
                 Kind::Door,
                 {Ramp::Pink, Ramp::Bone, Ramp::Red, false, 3}});
    t.push_back({spr::sprMinibossRoom,
                 8,
                 kDoorSize,
                 kDoorSize,
                 Kind::Door,
                 {Ramp::Purple, Ramp::Dark, Ramp::Bone, false, 4}});
    t.push_back({spr::sprDoor, 8, kDoorSize, kDoorSize, Kind::Frame, {}});
    t.push_back({spr::sprDoorSpikes, 14, kDoorSize, kDoorSize, Kind::Spikes, {}});
    t.push_back({spr::sprDoorSparkle, 4, 8, 8, Kind::Sparkle, {}});
    t.push_back({spr::sprSpawnFlash, 6, kDoorSize, kDoorSize, Kind::Flash, {}});
    return t;
}

// The table is made on the first call and lives until the program ends. The frame painters keep
// pointers to its rows, so it must not be copied into a temporary or resized after registration.
const std::vector<DoorSprite>& door_sprites() {
    static const std::vector<DoorSprite> table = build_table();
    return table;
}

// The picture faces into the room below it: the arch stands in the wall, its opening toward the bottom.
void paint_arch(Painter& p, const DoorLook& l) {
    p.rect(0, 0, 23, 23, l.stone, true, 1);
    // Courses of the stone around the opening.
    for (int y = 3; y < 24; y += 5) p.line(0, y, 23, y, l.stone, 0);
    // The upright joints start at x 5 in rows 0 to 4 and at x 2 in rows 5 to 9, and so on in turn.
    // The shift of 3 is half the spacing of 6, which staggers the stones.
    for (int y = 0; y < 24; ++y)
        for (int x = (y / 5) % 2 ? 2 : 5; x < 24; x += 6) p.px(x, y, l.stone, 0);
    if (l.boss) {
        // Horns over the arch and a red keystone.
        const double lx[] = {1, 5, 3}, ly[] = {0, 0, 6};
        p.poly(lx, ly, 3, Ramp::Bone, true, 2);
        const double rx[] = {18, 22, 20}, ry[] = {0, 0, 6};
        p.poly(rx, ry, 3, Ramp::Bone, true, 2);
    }
    p.rect(10, 1, 13, 3, l.trim, true, 2);
}

// The opening: a round-topped arch from x 5 to 18, down to the bottom edge.
bool in_opening(int x, int y) {
    // Below row 11 the sides are straight; above it a pixel counts when its centre lies within 7.2
    // of the point (12, 11). At x 5, row 8 gives 42.25 + 6.25 = 48.5, under 51.84, so it is
    // inside; row 7 gives 54.5 and is outside. The top row, y 4, therefore spans only x 9 to 14.
    if (x < 5 || x > 18 || y < 4) return false;
    if (y >= 11) return true;
    double dx = (x + 0.5) - 12, dy = (y + 0.5) - 11;
    return dx * dx + dy * dy <= 7.2 * 7.2;
}

void paint_opening(Painter& p) {
    // The head of the arch, above row 8, is one shade lighter than the rest of the dark.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (in_opening(x, y)) p.px(x, y, Ramp::Black, y < 8 ? 1 : 0);
}

void paint_leaves(Painter& p, const DoorLook& l) {
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            if (!in_opening(x, y)) continue;
            // Level 0 marks the two middle columns. Among the others every fourth one is a plank
            // joint at level 1, which falls on x 8 and 16; x 12 would match too but already
            // belongs to the seam.
            int level = (x == 11 || x == 12) ? 0 : ((x - 5) % 4 == 3 ? 1 : 2);
            p.px(x, y, l.leaf, level);
        }
    // Iron bands and the seam between the leaves.
    for (int y : {9, 17}) p.line(5, y, 18, y, l.boss ? Ramp::Red : Ramp::Grey, 1);
    // Drawn after the bands so that the seam cuts through them too.
    p.line(11.5, 5, 11.5, 23, l.leaf, 0);
}

void paint_lock(Painter& p, bool open) {
    // The body is the same in both states; only the shackle differs. Open, it stands one row
    // higher and has no right leg; closed, both legs reach down to the body.
    p.rect(10, 12, 13, 15, Ramp::Gold, true, 2);
    p.px(11, 14, Ramp::Black, 0);
    if (open) {
        p.line(10, 11, 10, 9, Ramp::Grey, 2);
        p.line(10, 9, 12, 9, Ramp::Grey, 2);
    } else {
        p.line(10, 11, 10, 10, Ramp::Grey, 2);
        p.line(13, 11, 13, 10, Ramp::Grey, 2);
        p.line(10, 10, 13, 10, Ramp::Grey, 2);
    }
}

// The numbers are those of DoorLook::emblem; 0 and unknown values draw nothing.
void paint_emblem(Painter& p, int emblem) {
    switch (emblem) {
        case 1:
            p.ellipse(12, 6.5, 2.5, 2.5, Ramp::Gold, true, 2);
            break;
        case 2:
            p.rect(10, 5, 14, 8, Ramp::Lime, true, 2);
            p.px(12, 4, Ramp::Lime, 1);
            break;
        case 3:
            p.ellipse(10.7, 6, 1.6, 1.6, Ramp::Red, true, 2);
            p.ellipse(13.3, 6, 1.6, 1.6, Ramp::Red, true, 2);
            p.px(11, 7, Ramp::Red, 2);
            p.px(12, 8, Ramp::Red, 2);
            p.px(13, 7, Ramp::Red, 2);
            break;
        case 4:
            p.ellipse(12, 6, 2.6, 2.2, Ramp::Bone, true, 2);
            p.px(11, 6, Ramp::Black, 0);
            p.px(13, 6, Ramp::Black, 0);
            break;
        default:
            break;
    }
}

// Frames: 0 blank arch, 1 closed (the special looks show the lock), 2 open, 3 the wall going on, 4 and 6
// (not states) closed, 5 a blown-open hole in the wall, 7 closed and unlocked.
void paint_door(Painter& p, const DoorLook& l, int frame) {
    // These two frames are plain wall without arch, trim or leaves, so they return before the door
    // layers. The stone pattern repeats the one in paint_arch, and the two must match for the wall
    // to look alike.
    if (frame == 3 || frame == 5) {
        p.rect(0, 0, 23, 23, l.stone, true, 1);
        for (int y = 3; y < 24; y += 5) p.line(0, y, 23, y, l.stone, 0);
        for (int y = 0; y < 24; ++y)
            for (int x = (y / 5) % 2 ? 2 : 5; x < 24; x += 6) p.px(x, y, l.stone, 0);
        if (frame == 5) {
            // A ragged hole with rubble at its foot.
            for (int y = 5; y < 24; ++y)
                for (int x = 4; x < 20; ++x) {
                    double dx = (x + 0.5) - 12, dy = (y + 0.5) - 15;
                    // The radius wavers between 6.3 and 8.7. It depends only on the pixel's
                    // position, so the ragged edge comes out the same on each painting. The factor
                    // 0.7 on the vertical distance makes the hole taller than it is wide.
                    double r = 7.5 + std::sin(x * 1.7 + y * 0.9) * 1.2;
                    if (dx * dx + dy * dy * 0.7 <= r * r) p.px(x, y, Ramp::Black, 0);
                }
            for (int x : {4, 7, 16, 19}) p.rect(x, 21, x + 1, 22, l.stone, true, 2);
        }
        return;
    }
    paint_arch(p, l);
    paint_opening(p);
    paint_emblem(p, l.emblem);
    // The blank and the open arch end here, with the dark opening in view.
    if (frame == 0 || frame == 2) return;
    paint_leaves(p, l);
    // Frame 7 shows the opened lock on any look, even a plain floor door. The other closed frames
    // show a shut lock only on special and boss doors.
    bool special = l.emblem != 0;
    if (frame == 7)
        paint_lock(p, true);
    else if (special || l.boss)
        paint_lock(p, false);
}

eng::Image paint(const DoorSprite& s, int frame) {
    Painter p(s.w, s.h);
    switch (s.kind) {
        case Kind::Door:
            paint_door(p, s.look, frame);
            break;
        case Kind::Frame:
            // A shadowed threshold under the door; the same in every frame.
            p.rect(3, 2, 20, 23, Ramp::Black, false, 1);
            p.rect(5, 20, 18, 23, Ramp::Stone, false, 0);
            break;
        case Kind::Spikes: {
            // Spikes rising from the door's bottom edge: frame 13 stands full height.
            int h = int(std::lround(frame * 14.0 / 13.0));
            for (int k = 0; k < 5; ++k) {
                // The centres run 5, 8.5, 12, 15.5 and 19, symmetrical about the middle of the
                // door.
                double cx = 5 + k * 3.5;
                const double xs[] = {cx - 1.5, cx + 1.5, cx}, ys[] = {23.0, 23.0, 23.0 - h};
                // At height 0 the triangle would have no area, so the first frame stays empty.
                if (h > 0) p.poly(xs, ys, 3, Ramp::Silver, true, 2);
            }
            break;
        }
        case Kind::Sparkle: {
            // The arms are 1, 2, 2 and 1 pixels long over the four frames, so the star swells and
            // shrinks as it loops.
            int r = frame < 2 ? frame + 1 : 4 - frame;
            p.px(4, 4, Ramp::White, 3, 255, true);
            for (int k = 1; k <= r; ++k) {
                // Arms fade outward: alpha 195 beside the centre, then 135.
                uint8_t a = uint8_t(255 - 60 * k);
                p.px(4 + k, 4, Ramp::Yellow, 3, a, true);
                p.px(4 - k, 4, Ramp::Yellow, 3, a, true);
                p.px(4, 4 + k, Ramp::Yellow, 3, a, true);
                p.px(4, 4 - k, Ramp::Yellow, 3, a, true);
            }
            break;
        }
        case Kind::Flash: {
            // The radius grows from 3 to 12 while the strength falls from 1 to 2/7. Dividing by 7
            // rather than 5 keeps the last frame from vanishing altogether.
            double r = 3 + frame * 1.8;
            p.glow(12, 12, r, Ramp::White, 3, 1.0 - frame / 7.0);
            for (int a = 0; a < 8; ++a) {
                // Eight sparks stand 45 degrees apart, one pixel beyond the glow. In frame 0 they
                // lie 4 from the centre, for example at (16, 12) and (15, 15), and their alpha
                // drops from 230 to 80 by frame 5.
                double ang = a * 3.14159265 / 4;
                int x = int(std::lround(12 + std::cos(ang) * (r + 1)));
                int y = int(std::lround(12 + std::sin(ang) * (r + 1)));
                p.px(x, y, Ramp::Yellow, 3, uint8_t(230 - frame * 30), true);
            }
            break;
        }
    }
    eng::Image out;
    p.resolve(out, s.kind == Kind::Door || s.kind == Kind::Spikes);
    return out;
}

void add_geometry(const DoorSprite& s) {
    // Only the sparkle and the flash play by themselves. A door's frame number stands for its
    // state, so it gets speed 0.
    const bool animated = s.kind == Kind::Sparkle || s.kind == Kind::Flash;
    eng::sprites().add(painted_sprite(s.index, s.frames, s.w, s.h, animated ? 1 : 0));
}

}  // namespace

void register_door_sprite_geometry() {
    for (const DoorSprite& s : door_sprites()) add_geometry(s);
}

void register_door_sprites() {
    for (const DoorSprite& s : door_sprites()) {
        // The geometry goes in first, so the bank knows the sprite before its frames receive
        // painters.
        add_geometry(s);
        for (int f = 0; f < s.frames; ++f)
            eng::sprites().set_frame_painter(s.index, f,
                                             [sp = &s, f](eng::Image& out) { out = paint(*sp, f); });
    }
    for (int s : {snd::snd_Puerta_Abrir, snd::sndDoorUnlock, snd::sndDoorLocked, snd::snd_Error})
        add_table_sound(s);
}

}  // namespace game
