/*
 * Draws small item icons on a grid of 16 by 16 cells, with one function for each family of
 * pictures. A painter builds shapes as masks by joining, clipping and subtracting simple figures,
 * then lays them on the Pic from back to front, so the order of calls decides what stays visible.
 * Colours come from the palette's a, b and c entries or from fixed material colours, and the
 * integer v picks the variant. Some painters read v as an emblem code, a character or a count
 * instead. No state is kept between calls.
 */
#include "items/icon_motifs.hpp"

#include <cmath>
#include <tuple>

namespace game::icons {

namespace {

const Col kWhite = hex(0xf4f0e8), kInk = hex(0x241a28), kWood = hex(0x8b5a2b), kGold = hex(0xf2c230),
          kSilver = hex(0xc4ccd8), kGlass = hex(0xcfe8f0), kBone = hex(0xe8dcc0), kFire = hex(0xf08a30),
          kYellow = hex(0xf8e060), kSteel = hex(0x8a93a0), kRedC = hex(0xd8383a);

// Paints a plus of five cells whose arms use strength 150, so the centre reads brightest. The arms
// reach one cell out, so callers here keep the centre at least one cell inside the grid; at (13,
// 1) the top arm lands on row 0.
void sparkle(Pic& p, int x, int y, Col c = kWhite) {
    p.dot(x, y, c);
    p.dot(x - 1, y, c, 150);
    p.dot(x + 1, y, c, 150);
    p.dot(x, y - 1, c, 150);
    p.dot(x, y + 1, c, 150);
}

}  // namespace

// Builds one mask around the centre cell (cx, cy) and paints it once in a single colour at the
// end. The shapes reach about two cells each way, three upward for the sword, so a caller needs
// that much room around the centre. Many painters pass their own v straight in as e.
void emblem(Pic& p, int e, int cx, int cy, Col c) {
    // Stays as constructed when e matches no case and lies below E_LETTER, so such a code adds no
    // shape of its own to the flat call at the end.
    Mask m;
    switch (e) {
        case E_CROSS:
            // rect includes both corner cells, so equal x values give a column one cell wide. With
            // cx = 8 and cy = 10 this is column 8 from row 8 to row 12, crossed by a three-cell
            // bar at row 9, above the middle.
            m = rect(cx, cy - 2, cx, cy + 2) | rect(cx - 1, cy - 1, cx + 1, cy - 1);
            break;
        case E_SWORD:
            m = rect(cx, cy - 3, cx, cy + 1) | rect(cx - 1, cy + 1, cx + 1, cy + 1) |
                rect(cx, cy + 2, cx, cy + 2);
            break;
        case E_HEART:
            // The top row leaves the cell at cx empty, which makes the notch between the lobes.
            // Below it the rows shrink from five cells to three to one, forming the point.
            m = pixels({{cx - 1, cy - 1}, {cx + 1, cy - 1}}) | rect(cx - 2, cy, cx + 2, cy) |
                rect(cx - 1, cy + 1, cx + 1, cy + 1) | pixels({{cx, cy + 2}});
            m |= pixels({{cx - 2, cy - 1}, {cx + 2, cy - 1}});
            break;
        case E_ARROW_UP:
            m = rect(cx, cy - 2, cx, cy + 2) |
                pixels({{cx - 1, cy - 1}, {cx + 1, cy - 1}, {cx - 2, cy}, {cx + 2, cy}});
            break;
        case E_ARROW_DOWN:
            // The same shaft as the upward arrow; the barbs next to it move from cy - 1 to cy + 1,
            // which is enough to turn the head over.
            m = rect(cx, cy - 2, cx, cy + 2) |
                pixels({{cx - 1, cy + 1}, {cx + 1, cy + 1}, {cx - 2, cy}, {cx + 2, cy}});
            break;
        case E_STAR:
            m = rect(cx, cy - 2, cx, cy + 2) | rect(cx - 2, cy, cx + 2, cy) |
                pixels({{cx - 1, cy - 1}, {cx + 1, cy - 1}, {cx - 1, cy + 1}, {cx + 1, cy + 1}});
            break;
        case E_GEAR:
            // Adding 0.5 moves the centre from the corner of the cell to its middle, so the round
            // part is even about (cx, cy) and matches the four teeth, which are given as whole
            // cells.
            m = ring(cx + 0.5, cy + 0.5, 2.3, 0.9) |
                pixels({{cx, cy - 2}, {cx, cy + 2}, {cx - 2, cy}, {cx + 2, cy}});
            break;
        case E_SKULL:
            m = rect(cx - 1, cy - 2, cx + 1, cy) |
                pixels({{cx - 2, cy - 1}, {cx + 2, cy - 1}, {cx - 1, cy + 1}, {cx + 1, cy + 1}});
            break;
        case E_COIN:
            m = circle(cx + 0.5, cy + 0.5, 2.3);
            break;
        case E_DROP:
            m = pixels({{cx, cy - 2}}) | rect(cx - 1, cy - 1, cx + 1, cy + 1) | pixels({{cx, cy + 2}});
            break;
        case E_BOLT:
            m = pixels({{cx + 1, cy - 2},
                        {cx, cy - 1},
                        {cx - 1, cy},
                        {cx, cy},
                        {cx + 1, cy},
                        {cx, cy + 1},
                        {cx - 1, cy + 2}});
            break;
        case E_EYE:
            m = rect(cx - 2, cy, cx + 2, cy) | rect(cx - 1, cy - 1, cx + 1, cy + 1);
            break;
        case E_FLAME:
            m = pixels({{cx, cy - 2}, {cx - 1, cy - 1}, {cx, cy - 1}}) | rect(cx - 1, cy, cx + 1, cy + 2);
            break;
        case E_SPIRAL:
            // The cells follow one clockwise path: along the top, down the right side, back along
            // the bottom and then up and inward, ending just above the centre.
            m = pixels({{cx - 1, cy - 2},
                        {cx, cy - 2},
                        {cx + 1, cy - 2},
                        {cx + 2, cy - 1},
                        {cx + 2, cy},
                        {cx + 1, cy + 1},
                        {cx, cy + 1},
                        {cx - 1, cy},
                        {cx, cy - 1}});
            break;
        case E_CIRCLE:
            m = ring(cx + 0.5, cy + 0.5, 2.5, 1.2);
            break;
        case E_CHEVRONS:
            // Two identical roofs of five cells, the second two rows below the first. The centre
            // cell is the peak of the lower one.
            m = pixels({{cx - 2, cy},
                        {cx - 1, cy - 1},
                        {cx, cy - 2},
                        {cx + 1, cy - 1},
                        {cx + 2, cy},
                        {cx - 2, cy + 2},
                        {cx - 1, cy + 1},
                        {cx, cy},
                        {cx + 1, cy + 1},
                        {cx + 2, cy + 2}});
            break;
        case E_HOURGLASS:
            // Row widths run 5, 3, 1, 3, 5, so the waist is the centre cell itself.
            m = rect(cx - 2, cy - 2, cx + 2, cy - 2) | rect(cx - 1, cy - 1, cx + 1, cy - 1) |
                pixels({{cx, cy}}) | rect(cx - 1, cy + 1, cx + 1, cy + 1) |
                rect(cx - 2, cy + 2, cx + 2, cy + 2);
            break;
        case E_CLOVER:
            // The centre cell is left out on purpose of the shape: the gap there keeps the four
            // leaves apart at this size.
            m = pixels({{cx, cy - 1},
                        {cx - 1, cy},
                        {cx + 1, cy},
                        {cx, cy + 1},
                        {cx - 1, cy - 2},
                        {cx + 1, cy - 2},
                        {cx - 2, cy - 1},
                        {cx + 2, cy - 1},
                        {cx - 2, cy + 1},
                        {cx + 2, cy + 1},
                        {cx - 1, cy + 2},
                        {cx + 1, cy + 2}});
            break;
        default:
            // Codes from E_LETTER upward carry a character as the distance from that base, so
            // E_LETTER + 'A' draws an A. The offset of -1 and -2 centres a glyph three cells wide
            // and five high on (cx, cy).
            if (e >= E_LETTER) m = glyph(char(e - E_LETTER), cx - 1, cy - 2);
            break;
    }
    p.flat(m, c);
}

// The variants add to a common heart: 1 a crack, 2 a flame, 3 a small gold badge. Variant 4 swaps
// in a smaller outline and keeps the same two highlight cells.
void heart(Pic& p, const Pal& k, int v) {
    // Two discs make the lobes and a triangle makes the point. The triangle starts at y = 7,
    // inside the discs, so the union has no seam.
    Mask h = circle(5.5, 6.2, 3.1) | circle(10.5, 6.2, 3.1) | poly({{2.5, 7}, {13.5, 7}, {8, 13.6}});
    if (v == 4) h = circle(6, 7, 2.2) | circle(10, 7, 2.2) | poly({{3.9, 7.6}, {12.1, 7.6}, {8, 12}});
    p.fill(h, k.a);
    p.dot(4, 5, light(k.a, 0.7));
    p.dot(5, 4, light(k.a, 0.7));
    if (v == 1) p.flat(pixels({{8, 5}, {7, 6}, {8, 7}, {9, 8}, {8, 9}, {7, 10}, {8, 11}}), dark(k.a, 0.6));
    // The comma keeps both paints under the one if, so the yellow core is drawn only with its
    // flame. A semicolon there would put a yellow patch on the other hearts too.
    if (v == 2)
        p.flat(poly({{8, 5}, {10.5, 9}, {10, 11}, {6, 11}, {5.5, 9}}), k.b),
            p.flat(rect(7, 9, 8, 10), kYellow);
    if (v == 3) p.stamp(rect(10, 10, 13, 13), kGold, kInk), p.dot(11, 11, dark(kGold));
}

// v is an emblem code here, and 0 means a plain potion. Glass goes down first, then the liquid,
// the cork and the highlights, with the emblem last so that the liquid does not cover it.
void potion(Pic& p, const Pal& k, int v) {
    Mask body = circle(8, 10, 4.6), neck = rect(7, 3, 8, 6);
    p.fill(body | neck, kGlass);
    // Clipping the round body with the rows from 9 down gives a level liquid surface while the
    // sides still follow the flask.
    p.fill(body & rect(0, 9, 15, 15), k.a);
    p.fill(rect(6, 1, 9, 2), kWood);
    p.dot(6, 8, kWhite);
    p.dot(5, 9, kWhite, 180);
    if (v) emblem(p, v, 8, 11, k.b);
}

// Has a single look, so v is unused; the cast to void tells the compiler so, and the parameter
// keeps the signature in line with the other painters.
void vial(Pic& p, const Pal& k, int v) {
    (void)v;
    Mask tube = rect(6, 3, 9, 12) | rect(7, 13, 8, 13);
    p.fill(tube, kGlass);
    // Repeats the lower part of the tube from row 7 down, leaving rows 3 to 6 as empty glass.
    p.fill((rect(6, 7, 9, 12) | rect(7, 13, 8, 13)), k.a);
    p.fill(rect(5, 1, 10, 2), k.b);
    p.dot(6, 8, light(k.a, 0.6));
}

// The emblem is centred on row 10, the middle of the label band on rows 9 to 11. Its colour is
// k.c, because k.b is already used for the label beneath it.
void bottle(Pic& p, const Pal& k, int v) {
    Mask b = round_rect(5, 6, 10, 14) | rect(7, 2, 8, 5);
    p.fill(b, k.a);
    p.fill(rect(5, 9, 10, 11), k.b);
    p.fill(rect(7, 1, 8, 1), kWood);
    p.dot(6, 7, light(k.a, 0.6));
    if (v) emblem(p, v, 8, 10, k.c);
}

// The pages are painted first and the cover over them, one column to the left. Cover columns 3 to
// 11 hide the pages except at column 12, which remains as the visible page edge and then gets its
// own shade.
void book(Pic& p, const Pal& k, int v) {
    p.fill(rect(4, 3, 12, 13), kWhite);
    p.fill(rect(3, 2, 11, 13), k.a);
    p.flat(rect(3, 2, 4, 13), dark(k.a, 0.3));
    p.flat(rect(12, 4, 12, 12), hex(0xd8d0c0));
    if (v) emblem(p, v, 8, 7, k.b);
}

// The sheet is painted before the rolls at top and bottom, so the rolls overlap its ends. Rows 2
// to 3 and 12 to 13 are also one cell wider on each side than the sheet.
void scroll(Pic& p, const Pal& k, int v) {
    p.fill(rect(4, 4, 11, 11), k.a);
    p.fill(rect(3, 2, 12, 3), dark(k.a, 0.15));
    p.fill(rect(3, 12, 12, 13), dark(k.a, 0.15));
    p.flat(rect(6, 6, 9, 6), dark(k.a, 0.4));
    // A nonzero v is an emblem code and takes the place of the second line of writing; the line at
    // row 6 is drawn in both cases.
    if (v)
        emblem(p, v, 8, 8, k.b);
    else
        p.flat(rect(6, 8, 9, 8), dark(k.a, 0.4));
}

// v = 1 is a short blade, 2 a crossed pair, 3 a tapering curved blade, and other values give the
// long sword. k.a colours the blade and k.b the hilt.
void sword(Pic& p, const Pal& k, int v) {
    // Draws a whole sword, mirrored left to right when flip is set. The guard is painted last
    // because it crosses the place where blade and grip meet and has to cover that join.
    auto one = [&](bool flip) {
        Mask blade, guard, grip;
        if (v == 1) {
            blade = line(11.5, 4.5, 6.5, 9.5, 2.0);
            guard = line(4.8, 8.3, 7.7, 11.2, 1.5);
            grip = line(5.5, 10.5, 3.5, 12.5, 1.5);
        } else if (v == 3) {
            blade = poly({{13, 2}, {12, 6}, {7, 10}, {6, 9}});
            guard = line(4.8, 8.3, 7.7, 11.2, 1.5);
            grip = line(5.5, 10.5, 3.5, 12.5, 1.5);
        } else {
            blade = line(12.5, 2.5, 6, 9, 2.2);
            guard = line(3.6, 8, 8, 12.4, 1.6);
            grip = line(5, 11, 2.8, 13.2, 1.6);
        }
        // All three parts must be mirrored together, since they are placed by separate coordinates
        // and would come apart otherwise.
        if (flip) blade = blade.mirrored_x(), guard = guard.mirrored_x(), grip = grip.mirrored_x();
        p.fill(blade, k.a);
        p.fill(grip, dark(k.b, 0.3));
        p.fill(guard, k.b);
    };
    // The mirrored sword goes down first, so the unmirrored one lies on top where the blades
    // cross.
    if (v == 2) {
        one(true);
        one(false);
    } else {
        one(false);
        // Black in k.c means that no extra colour was given, so a pure black streak cannot be
        // asked for. The crossed pair does not look at k.c.
        if (k.c.r || k.c.g || k.c.b) p.flat(line(11.5, 3.5, 7.5, 7.5, 1), k.c);  // the blade's glint or aura
    }
}

void bow(Pic& p, const Pal& k, int v) {
    (void)v;
    // Keeping columns from 4 rightward cuts the ring down to its right-hand arc. Its outer radius
    // of 9.5 about row 8 would pass the top and bottom of the grid, so the fill below trims it to
    // rows 1 to 14.
    Mask arc = ring(4, 8, 9.5, 7.8) & rect(4, 0, 15, 15);
    p.fill(arc & rect(0, 1, 15, 14), k.a);
    p.flat(rect(5, 2, 5, 13), kWhite);
    p.fill(line(4, 8, 12.5, 8, 1), k.b);
    p.flat(pixels({{13, 7}, {13, 9}, {14, 8}}), k.c);
}

// Variants 1 and 2 are complete pictures that return early. The rest share a shaft with an orb,
// and v = 3 differs from the plain staff just in taking the shaft colour from k.b instead of wood.
void staff(Pic& p, const Pal& k, int v) {
    if (v == 1) {  // wand with a star
        p.fill(line(3, 13, 9, 7, 1.6), kWood);
        p.fill(poly({{11, 1.5},
                     {12.3, 4.2},
                     {15, 4.6},
                     {13, 6.5},
                     {13.5, 9.3},
                     {11, 8},
                     {8.5, 9.3},
                     {9, 6.5},
                     {7, 4.6},
                     {9.7, 4.2}}),
               k.a);
        return;
    }
    if (v == 2) {  // crook
        p.fill(line(4, 14, 9, 6, 1.8), k.b);
        // Removing the lower block from the ring leaves the upper arch of the hook and a little of
        // its left side, where it runs into the shaft.
        p.fill(ring(10, 5, 3, 1.5) - rect(8, 5, 13, 9), k.b);
        p.fill(circle(12.5, 6.5, 1.7), k.a);
        return;
    }
    p.fill(line(3, 13.5, 10, 6.5, 1.8), v == 3 ? k.b : kWood);
    p.fill(circle(11, 4.5, 2.8), k.a);
    p.flat(pixels({{9, 7}, {12, 7}, {8, 5}}), k.c);
    p.dot(10, 3, light(k.a, 0.7));
}

// The skate returns early because it has a blade in place of a sole. Variant 5 is a low shoe with
// its own body, sole and cuff; 1, 2 and 3 add a wing, a flame or a glow to the tall boot.
void boots(Pic& p, const Pal& k, int v) {
    if (v == 4) {  // skate
        p.fill(rect(5, 2, 9, 9) | round_rect(5, 8, 12, 11), k.a);
        p.fill(rect(4, 13, 13, 13), kSilver);
        p.flat(pixels({{6, 12}, {11, 12}}), kSilver);
        return;
    }
    Mask boot = rect(5, 2, 9, 9) | round_rect(5, 8, 13, 12);
    // The low shoe reaches further left, to column 3, which is why the sole and the cuff below
    // choose their columns by v as well.
    if (v == 5) boot = round_rect(3, 7, 12, 12) | rect(3, 5, 7, 8);
    p.fill(boot, k.a);
    p.fill(v == 5 ? rect(3, 12, 13, 13) : rect(5, 12, 13, 13), dark(k.a, 0.55));
    p.fill(v == 5 ? rect(3, 5, 7, 5) : rect(4, 2, 10, 3), k.b);
    if (v == 5) p.flat(pixels({{8, 8}, {9, 9}, {10, 8}}), kWhite);
    if (v == 1) p.fill(poly({{10, 4}, {14, 1}, {14.5, 4}, {13, 6}, {10, 6}}), kWhite);
    // Both paints hang on the if through the comma, so the yellow spark appears just with the
    // flame at the heel.
    if (v == 2) p.fill(poly({{1, 14}, {3, 9}, {4, 12}, {5, 14}}), kFire), p.dot(2, 13, kYellow);
    // Two rows under the sole, which ends at row 13. The strength falls from 140 to 80 and the
    // lower row is shorter by a cell at each end, so the glow fades downward.
    if (v == 3) p.flat(rect(5, 14, 13, 14), k.c, 140), p.flat(rect(6, 15, 12, 15), k.c, 80);
}

// Each case is a different hand pose, painted hand first and then cuff, creases or coin. They
// share just the optional sparkle after the switch.
void glove(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 1: {  // fist
            p.fill(round_rect(3, 4, 12, 11), k.a);
            p.flat(rect(4, 6, 11, 6) | rect(6, 4, 6, 6) | rect(9, 4, 9, 6), dark(k.a, 0.35));
            p.fill(rect(4, 11, 10, 14), k.b);
            break;
        }
        case 2: {  // gauntlet
            p.fill(round_rect(4, 3, 12, 10), k.a);
            p.fill(rect(2, 6, 4, 9), k.a);
            p.fill(poly({{4, 10}, {12, 10}, {13, 15}, {3, 15}}), dark(k.a, 0.2));
            p.flat(rect(6, 3, 6, 7) | rect(9, 3, 9, 7), dark(k.a, 0.4));
            break;
        }
        case 3: {  // hand pointing down
            p.fill(round_rect(4, 2, 11, 9), k.a);
            p.fill(rect(5, 9, 6, 13) | rect(8, 9, 9, 12) | rect(10, 9, 10, 11), k.a);
            p.fill(rect(4, 1, 11, 2), k.b);
            break;
        }
        case 4: {  // pointing finger
            p.fill(round_rect(2, 6, 10, 13), k.a);
            p.fill(round_rect(9, 6, 14, 8), k.a);
            p.flat(rect(3, 9, 9, 9) | rect(3, 11, 9, 11), dark(k.a, 0.3));
            break;
        }
        case 5: {  // open hand with a coin
            p.fill(round_rect(3, 6, 12, 13) | rect(3, 3, 4, 7) | rect(6, 2, 7, 6) | rect(9, 3, 10, 6), k.a);
            p.fill(circle(10.5, 10.5, 2.3), kGold);
            break;
        }
        default: {  // glove
            // The palm, three separate fingers and the thumb are joined into one mask before
            // filling, so the hand is filled as a single shape.
            p.fill(round_rect(4, 5, 12, 12) | rect(4, 2, 5, 6) | rect(7, 1, 8, 6) | rect(10, 2, 11, 6) |
                       rect(2, 7, 4, 9),
                   k.a);
            p.fill(rect(5, 12, 11, 14), k.b);
            break;
        }
    }
    // Any variant can carry the sparkle at the upper right. A black k.c switches it off.
    if (k.c.r || k.c.g || k.c.b) sparkle(p, 13, 3, k.c);
}

// Variants 1 and 3 are cloth garments with their own outlines. Values 2 and 4 have no case label
// and fall into default, where they modify the shared breastplate with mesh or with shoulder
// pieces and a gem.
void armor(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 1: {  // jacket
            Mask j = poly(
                {{3, 3}, {6, 2}, {10, 2}, {13, 3}, {14, 11}, {12, 11}, {12, 14}, {4, 14}, {4, 11}, {2, 11}});
            p.fill(j, k.a);
            p.flat(poly({{6, 2}, {10, 2}, {8, 8}}), k.b);
            p.flat(rect(8, 8, 8, 14), dark(k.a, 0.4));
            break;
        }
        case 3: {  // tunic with a belt
            Mask t = poly({{4, 2}, {12, 2}, {14, 6}, {12, 7}, {12, 14}, {4, 14}, {4, 7}, {2, 6}});
            p.fill(t, k.a);
            p.fill(rect(4, 9, 12, 10), k.b);
            p.flat(pixels({{8, 9}, {8, 10}}), kGold);
            break;
        }
        default: {
            Mask plate = poly({{3, 2}, {13, 2}, {13, 9}, {8, 14}, {3, 9}});
            // The shoulder blocks are merged before the fill, so they become part of the plate's
            // outline instead of lying over it.
            if (v == 4) plate |= rect(1, 2, 3, 6) | rect(12, 2, 14, 6);
            p.fill(plate, k.a);
            p.flat(rect(8, 3, 8, 12), light(k.a, 0.4));
            p.flat(rect(6, 2, 10, 3), dark(k.a, 0.35));
            // Staggered mesh dots: y runs 5, 7, 9, 11 and x starts at 4, 5, 4, 5, because (y / 2)
            // % 2 alternates from row to row. The plate narrows to a point below row 9, so the at
            // test drops dots that would fall outside it.
            if (v == 2)
                for (int y = 5; y < 12; y += 2)
                    for (int x = 4 + (y / 2) % 2; x < 13; x += 2)
                        if (plate.at(x, y)) p.dot(x, y, dark(k.a, 0.4));
            if (v == 4) p.fill(circle(8, 7, 1.6), k.b);
            break;
        }
    }
}

// Variant 2 is a pair of helmets with faces, 1 is a horned helmet with a face below, and the rest
// have a dark visor slit and a crest line.
void helmet(Pic& p, const Pal& k, int v) {
    if (v == 2) {  // two soldier helmets
        // Shifts the same helmet to centres at x = 5 and x = 11. Their brims cover columns 1 to 9
        // and 7 to 15, so they overlap, and the right one, drawn second, stands in front.
        for (int dx : {-3, 3}) {
            Mask h = ellipse(8 + dx, 8, 3.6, 3.2) & rect(0, 0, 15, 8);
            p.fill(h | rect(4 + dx, 8, 12 + dx, 9), k.a);
            p.fill(rect(5 + dx, 10, 11 + dx, 11) & rect(0, 0, 15, 15), kWhite);
        }
        return;
    }
    Mask dome = ellipse(8, 8, 5.5, 6) & rect(0, 0, 15, 11);
    p.fill(dome | rect(2, 11, 13, 12), k.a);
    if (v == 1) {
        p.fill(poly({{2, 6}, {0.5, 1}, {4, 4}}) | poly({{14, 6}, {15.5, 1}, {12, 4}}), kBone);
        p.fill(rect(4, 12, 11, 14), hex(0xc07a3a));
    } else {
        p.flat(rect(4, 7, 11, 8), kInk);
        p.flat(rect(8, 2, 8, 6), light(k.a, 0.4));
    }
}

// The darker inner panel repeats the outline at a smaller size, which leaves the border in k.a. v
// is an emblem code drawn over the panel, with 0 for a plain shield.
void shield(Pic& p, const Pal& k, int v) {
    Mask s = poly({{2.5, 2}, {13.5, 2}, {13.5, 8}, {8, 14.5}, {2.5, 8}});
    p.fill(s, k.a);
    p.flat(poly({{5, 4}, {11, 4}, {11, 8}, {8, 11.5}, {5, 8}}), dark(k.a, 0.15));
    if (v) emblem(p, v, 8, 7, k.b);
}

// Values 0 and 5 use the feathered wing from the lambda, with a halo added for 5. Cases 1 and 2
// are other pairs and cases 3 and 4 show one wing by itself.
void wings(Pic& p, const Pal& k, int v) {
    auto feathered = [&](bool flip) {
        // One wing spread to the side: a broad top edge and a scalloped row of feather tips below.
        Mask w = poly({{7.5, 4},
                       {6, 2.5},
                       {3, 1.5},
                       {0.5, 2.5},
                       {0.5, 5},
                       {1.5, 7},
                       {1, 9},
                       {3, 9},
                       {3.5, 11},
                       {5.5, 10.5},
                       {6.5, 12},
                       {7.5, 10}});
        Mask rows = line(2, 5, 6, 5, 1) | line(3, 8, 6.5, 8, 1);
        // The feather lines are flipped along with the wing; otherwise both sets would land on the
        // left side.
        if (flip) w = w.mirrored_x(), rows = rows.mirrored_x();
        p.fill(w, k.a);
        p.flat(rows, dark(k.a, 0.22));
    };
    switch (v) {
        case 1: {  // fairy wings
            Mask up = ellipse(4.5, 5.5, 3.5, 3.8) | ellipse(11.5, 5.5, 3.5, 3.8);
            Mask lo = ellipse(5.5, 11, 2.4, 2.6) | ellipse(10.5, 11, 2.4, 2.6);
            p.fill(up | lo, k.a);
            p.flat(circle(4, 5, 1.2) | circle(12, 5, 1.2), k.b);
            p.fill(rect(7, 4, 8, 12), k.c);
            break;
        }
        case 2: {  // devil wings
            Mask w = poly({{8, 6}, {1, 2}, {1.5, 9}, {3, 8}, {4, 11}, {5.5, 9.5}, {8, 11}});
            // The left wing ends at x = 8, the middle of the grid, so joining it with its mirror
            // image closes the two halves into one shape without a gap.
            p.fill(w | w.mirrored_x(), k.a);
            // The member call binds before the |, so just the second line is mirrored and each
            // wing gets one rib.
            p.flat(line(2, 3, 7, 8, 1) | line(2, 3, 7, 8, 1).mirrored_x(), dark(k.a, 0.4));
            break;
        }
        case 3: {  // one bat wing
            Mask w = poly({{2, 3}, {14, 5}, {12.5, 9}, {10.5, 8}, {9, 12}, {7, 9.5}, {5, 13}, {3.5, 8}});
            p.fill(w, k.a);
            p.flat(line(2, 3, 5, 12, 1) | line(2, 3, 9, 11, 1), dark(k.a, 0.4));
            break;
        }
        case 4: {  // one angel wing
            Mask w = poly(
                {{3, 13}, {2, 6}, {5, 2}, {13, 1}, {11, 4}, {14, 5}, {11, 7}, {13, 9}, {9, 10}, {10, 12}});
            p.fill(w, k.a);
            p.flat(line(5, 5, 11, 3, 1) | line(5, 8, 11, 6, 1) | line(5, 11, 9, 9, 1), dark(k.a, 0.2));
            break;
        }
        case 5:  // a feathered pair under a halo
            feathered(false);
            feathered(true);
            // Subtracting the small ellipse from the large one leaves a flat hoop. Painted after
            // the wings, it stays whole where they come near.
            p.fill(ellipse(8, 2, 3.5, 1.4) - ellipse(8, 2, 1.8, 0.5), k.b);
            break;
        default:
            feathered(false);
            feathered(true);
            break;
    }
}

// v sets how many cartridges there are and what surrounds them; shot does the work for a single
// one. Trails and impact marks take k.c.
void bullet(Pic& p, const Pal& k, int v) {
    // An upright cartridge: a rounded tip of the main colour on a casing of the second.
    auto shot = [&](double cx, double top, double w, double h) {
        double half = w / 2;
        // The right edge is rounded and then reduced by one because rect includes its last column.
        // For cx = 8 and w = 8 this gives columns 4 to 11. For w = 3 the edges 6.5 and 9.5 round
        // away from zero to 7 and 10, giving 7 to 9, so the width still holds.
        int x0 = int(std::lround(cx - half)), x1 = int(std::lround(cx + half)) - 1;
        // The tip takes 45 percent of the height. With top = 1 and h = 14 its last row is int(7.3)
        // = 7, the casing fills rows 8 to 14 and the dark rim lies on row 13.
        int tip_bottom = int(top + h * 0.45);
        Mask tip = ellipse(cx, top + h * 0.45, half, h * 0.45) & rect(0, 0, 15, tip_bottom);
        // Widens the last row of the rounded tip to the full casing width, so no notch shows where
        // the two parts meet.
        tip |= rect(x0, tip_bottom, x1, tip_bottom);
        Mask casing = rect(x0, tip_bottom + 1, x1, int(top + h) - 1);
        p.fill(casing, k.b);
        p.fill(tip, k.a);
        p.flat(rect(x0, int(top + h) - 2, x1, int(top + h) - 2), dark(k.b, 0.35));
    };
    switch (v) {
        case 1:
            shot(8, 1, 8, 14);
            break;
        case 2:
            shot(3.5, 4, 3, 9);
            shot(8, 2, 3, 9);
            shot(12.5, 5, 3, 9);
            break;
        case 3:
            // Three streaks at columns 5, 7 and 9 whose strength drops from 170 to 140 to 110.
            // They begin at row 11 or 12, just under the casing, which ends at row 10 for this
            // shot.
            for (int i = 0; i < 3; ++i) p.flat(rect(5 + i * 2, 11 + i % 2, 5 + i * 2, 15), k.c, 170 - i * 30);
            shot(8, 1, 5, 10);
            break;
        case 4:
            p.flat(pixels({{2, 14}, {3, 13}, {4, 14}, {5, 13}, {6, 12}, {5, 11}, {6, 10}, {7, 11}, {3, 15}}),
                   k.c);
            shot(10, 1, 5, 11);
            break;
        case 5:
            shot(6, 4, 5, 11);
            // The element type of the list is deduced from the entry that names std::pair, and the
            // bare braces are converted to it. Without one named entry the loop would not compile.
            for (auto [x, y] : {std::pair{12, 2}, {14, 4}, {13, 7}, {10, 1}, {11, 5}}) p.dot(x, y, k.c);
            p.dot(12, 4, kYellow);
            break;
        default:
            shot(8, 1, 6, 14);
            break;
    }
}

// The variants place one or more bombs through the lambda and then add fuse, spark, fins or a
// ring. The sack draws its bomb directly, as a disc showing through the cloth.
void bomb(Pic& p, const Pal& k, int v) {
    // Everything is placed relative to the centre and radius, so a bomb can be resized by its
    // arguments. The fuses are not part of it: the cases give them fixed coordinates that have to
    // follow when a bomb moves.
    auto one = [&](double cx, double cy, double r) {
        p.fill(circle(cx, cy, r), k.a);
        p.dot(int(cx - r * 0.45), int(cy - r * 0.5), light(k.a, 0.6));
        // The cap sits a little right of the middle, across the top edge of the disc. For (7, 9)
        // and r = 4.8 it covers columns 8 to 9 and rows 3 to 4, which is where the fuse of that
        // variant begins.
        p.fill(rect(int(cx + r * 0.3), int(cy - r - 0.8), int(cx + r * 0.3) + 1, int(cy - r + 0.2)), kSteel);
    };
    switch (v) {
        case 1:
            one(7.5, 8.5, 6.2);
            p.flat(line(10, 2, 12, 1, 1), kWood);
            sparkle(p, 13, 1, kYellow);
            break;
        case 2:
            one(4.5, 11, 2.8);
            one(11, 11, 2.8);
            one(8, 5.5, 2.8);
            break;
        case 3:
            one(7, 9, 4.6);
            p.fill(poly({{1, 13}, {3, 10}, {4, 14}}) | poly({{11, 14}, {14, 12}, {10, 12.5}}), k.b);
            p.flat(line(10, 4, 12, 2, 1), kWood);
            sparkle(p, 13, 1, kYellow);
            break;
        case 4: {  // sack of bombs
            p.fill(circle(8, 10, 5) | poly({{6, 5}, {10, 5}, {11, 3}, {5, 3}}), k.b);
            p.flat(rect(6, 5, 10, 5), dark(k.b, 0.45));
            p.fill(circle(8, 11, 2.2), k.a);
            break;
        }
        case 5:  // a bomb inside its blast ring
            // The ring comes first, so the cap and body of the bomb stay on top if they touch it.
            p.fill(ring(8, 8, 7, 5.8), k.b);
            one(8, 9, 3.8);
            p.flat(line(10, 5, 11, 3, 1), kWood);
            break;
        default:
            one(7, 9, 4.8);
            p.flat(line(10, 4, 12, 2, 1), kWood);
            sparkle(p, 13, 1, kYellow);
            break;
    }
}

void rocket(Pic& p, const Pal& k, int v) {
    if (v == 2) {  // launcher tube with a rocket peeking out
        p.fill(line(2.5, 12.5, 10, 5, 4.2), k.b);
        p.fill(circle(11, 4, 2.2), k.a);
        p.fill(rect(5, 11, 7, 14), dark(k.b, 0.3));
        return;
    }
    double w = v == 1 ? 5 : 3.6;
    Mask body = line(4, 12, 10.5, 5.5, w);
    // The nose radius follows the body width, w / 2 + 0.2, which gives 2.7 for the thick rocket
    // and 2.0 for the slim one, so the cone always looks slightly wider than the body behind it.
    Mask nose = circle(11.5, 4.5, w / 2 + 0.2) | poly({{10, 3}, {14, 2}, {13, 6}});
    // The fins lie behind the body: their inner parts are hidden by the body fill that comes next.
    p.fill(poly({{2, 9}, {5, 9}, {7, 11}, {7, 14}}) | poly({{9, 14}, {9, 11}, {7, 9}, {5, 9}}), k.b);
    p.fill(body, k.a);
    // Leaving out the body cells keeps the second colour from painting over the front of the body,
    // so the join follows the body's own edge.
    p.fill(nose - body, k.b);
    p.fill(circle(8.5, 7.5, 1.3), kGlass);
    p.flat(pixels({{1, 15}, {2, 14}, {3, 13}, {2, 15}, {1, 14}}), kFire);
    p.dot(2, 13, kYellow);
}

// Values 1 to 3 are a stack, a heap and a coin amid small ones; anything else is a single large
// coin marked with a dollar sign.
void coin(Pic& p, const Pal& k, int v) {
    // The inner rim is cut from r - 1.2 to r - 2.1, so r has to be larger than 2.1 for it to have
    // a hole. The tiny coins of variant 3, with radius 1.3, are therefore plain discs.
    auto one = [&](double cx, double cy, double r) {
        p.fill(circle(cx, cy, r), k.a);
        p.flat(ring(cx, cy, r - 1.2, r - 2.1), dark(k.a, 0.25));
    };
    switch (v) {
        case 1:
            // Builds the stack from the bottom up at y = 12.5, 10, 7.5 and 5, so each coin covers
            // the back of the one beneath it. The alternating shade keeps them apart.
            for (int i = 0; i < 4; ++i)
                p.fill(ellipse(8, 12.5 - i * 2.5, 5, 2), i % 2 ? k.a : dark(k.a, 0.1));
            p.flat(rect(5, 4, 10, 4), light(k.a, 0.4));
            break;
        case 2:
            p.fill(poly({{1, 14}, {4, 8}, {8, 5}, {12, 8}, {15, 14}}), k.a);
            for (auto [x, y] : {std::pair{5, 10}, {9, 8}, {11, 12}, {7, 12}, {8, 6}})
                p.dot(x, y, light(k.a, 0.6));
            break;
        case 3:
            one(8, 8, 3.5);
            for (auto [x, y] : {std::pair{2, 2}, {13, 2}, {2, 13}, {13, 13}, {8, 1}, {14, 8}})
                p.fill(circle(x + 0.5, y + 0.5, 1.3), k.a);
            break;
        default:
            one(8, 8, 5.8);
            p.flat(glyph('$', 7, 6), dark(k.a, 0.35));
            break;
    }
}

// v is the plain character code to print on the bag, without the E_LETTER offset that emblem uses.
// Zero stands for the dollar sign.
void bag(Pic& p, const Pal& k, int v) {
    p.fill(circle(8, 10, 5), k.a);
    p.fill(poly({{5, 2}, {11, 2}, {9.5, 5}, {6.5, 5}}), k.a);
    p.flat(rect(6, 5, 10, 5), k.b);
    p.flat(glyph(v ? char(v) : '$', 7, 8), k.b);
}

// Variant 2 is a tall crystal and returns before the shared highlight. Variant 1 is an eight-sided
// cut with a lighter table, and the others are a pointed stone with facet lines.
void gem(Pic& p, const Pal& k, int v) {
    if (v == 2) {
        p.fill(poly({{8, 1}, {12, 6}, {10, 14}, {6, 14}, {4, 6}}), k.a);
        p.flat(line(8, 2, 8, 13, 1), light(k.a, 0.4));
        return;
    }
    Mask g = v == 1 ? poly({{5, 2}, {11, 2}, {13.5, 5}, {13.5, 11}, {11, 14}, {5, 14}, {2.5, 11}, {2.5, 5}})
                    : poly({{4, 5}, {6.5, 2.5}, {9.5, 2.5}, {12, 5}, {8, 13.5}});
    p.fill(g, k.a);
    if (v == 1) {
        p.fill(rect(5, 5, 10, 11), light(k.a, 0.15));
    } else {
        p.flat(rect(4, 5, 11, 5), light(k.a, 0.45));
        p.flat(line(6, 6, 8, 12, 1), dark(k.a, 0.2));
        p.flat(line(10, 6, 8, 12, 1), light(k.a, 0.2));
    }
    p.dot(6, 3, kWhite);
}

// Shares its name with the mask helper that takes four numbers: a centre, an outer and an inner
// radius. The arguments select which is meant, so the calls inside this function go to the helper.
void ring(Pic& p, const Pal& k, int v) {
    if (v == 1) {
        // Three interlocked bands centred at x = 5, 8 and 11. Each has radius 3, so neighbours
        // overlap, and the middle one keeps the pure colour to stand out.
        for (int i = 0; i < 3; ++i) p.fill(ring(5 + i * 3, 8, 3, 1.8), i == 1 ? k.a : dark(k.a, 0.15));
        return;
    }
    p.fill(ring(8, 9.5, 4.8, 3), k.a);
    p.fill(circle(8, 4.5, 2.2), k.b);
    p.dot(7, 3, kWhite);
}

// Variant 1 hangs a four-leaved charm, 2 draws a looped cross, and the others hold a round stone
// in a setting of k.b.
void amulet(Pic& p, const Pal& k, int v) {
    // The two cords meet at (8, 8) and are painted first, so the pendant covers the place where
    // they join. The looped cross has no cord.
    if (v != 2) p.flat(line(3, 1, 8, 8, 1) | line(13, 1, 8, 8, 1), k.b);
    if (v == 1) {
        Mask c = circle(6.5, 9.5, 1.9) | circle(9.5, 9.5, 1.9) | circle(8, 8, 1.9) | circle(8, 11, 1.9);
        p.fill(c, k.a);
        p.flat(line(8, 11, 9, 14, 1), dark(k.a, 0.3));
    } else if (v == 2) {
        p.fill(ring(7.5, 5, 2.8, 1.3) | rect(7, 7, 8, 14) | rect(4, 8, 11, 9), k.a);
    } else {
        p.fill(circle(8, 10, 3.6), k.b);
        p.fill(circle(8, 10, 2.3), k.a);
        p.dot(7, 9, kWhite);
    }
}

// The halo returns early and uses just k.a and white. The crown takes k.b for its two outer jewels
// and k.c for the middle one.
void crown(Pic& p, const Pal& k, int v) {
    if (v == 1) {  // halo
        p.fill(ellipse(8, 7, 6.5, 3) - ellipse(8, 7, 4, 1.3), k.a);
        sparkle(p, 13, 3, kWhite);
        sparkle(p, 3, 11, k.a);
        return;
    }
    p.fill(poly({{2.5, 12.5}, {2.5, 4.5}, {5.5, 8}, {8, 3}, {10.5, 8}, {13.5, 4.5}, {13.5, 12.5}}), k.a);
    p.flat(rect(3, 11, 12, 12), dark(k.a, 0.2));
    p.dot(5, 10, k.b);
    p.dot(8, 9, k.c);
    p.dot(11, 10, k.b);
}

// Variant 1 is a lockpick; the rest share one key, made of a bow with a hole, a slanted shaft and
// two teeth.
void key(Pic& p, const Pal& k, int v) {
    if (v == 1) {  // lockpick: a thin hooked wire with a handle
        p.fill(round_rect(2, 10, 6, 14), k.b);
        p.fill(line(5, 11, 12, 4, 1.2), k.a);
        p.fill(pixels({{12, 3}, {13, 3}, {13, 4}}), k.a);
        return;
    }
    // The hole is subtracted from the mask rather than painted over, so whatever lies behind the
    // icon can show through it.
    p.fill(circle(5, 5, 3.4) - circle(5, 5, 1.2), k.a);
    p.fill(line(7, 7, 13, 13, 2), k.a);
    p.fill(rect(10, 12, 11, 14) | rect(12, 10, 14, 11), k.a);
}

// Variants 2 and 3 return early with their own pictures. The others are a single open eye, to
// which variant 1 adds a ring of sparks in k.b.
void eye(Pic& p, const Pal& k, int v) {
    if (v == 2) {  // Cthulhu eye: an eyeball trailing tentacles
        p.fill(line(5, 10, 3, 14, 1.6) | line(8, 11, 8, 15, 1.6) | line(11, 10, 13, 14, 1.6), dark(k.a, 0.2));
        p.fill(circle(8, 6.5, 5), kWhite);
        p.fill(circle(8, 7, 2.8), k.a);
        p.flat(rect(8, 5, 8, 9), kInk);
        p.dot(6, 4, kWhite);
        return;
    }
    if (v == 3) {
        // The decimal points matter: the loop takes its type from the first entry, and whole
        // numbers there would make it a pair of int and lose the half-cell centres.
        for (auto [x, y] : {std::pair{4.5, 5.0}, {11.5, 5.0}, {8.0, 11.0}}) {
            p.fill(circle(x, y, 3), kWhite);
            p.flat(circle(x, y, 1.3), k.a);
        }
        return;
    }
    p.fill(ellipse(8, 8, 6.6, 4.2), kWhite);
    p.fill(circle(8, 8, 2.9), k.a);
    p.flat(circle(8, 8, 1.3), kInk);
    p.dot(7, 7, kWhite);
    if (v == 1)
        for (auto [x, y] : {std::pair{8, 1}, {2, 2}, {14, 2}, {1, 13}, {14, 13}, {8, 14}}) p.dot(x, y, k.b);
}

// Crossbones and side wings are painted before the skull, so their inner ends disappear behind it.
// The bones keep the fixed bone colour even if the skull is tinted by the palette.
void skull(Pic& p, const Pal& k, int v) {
    if (v == 2) p.fill(line(2, 3, 14, 14, 1.8) | line(14, 3, 2, 14, 1.8), kBone);
    if (v == 1) {
        p.fill(poly({{4, 6}, {0.5, 3}, {1, 9}, {4, 9}}) | poly({{12, 6}, {15.5, 3}, {15, 9}, {12, 9}}), k.b);
    }
    p.fill(circle(8, 7, 4.6) | rect(5, 9, 11, 12), k.a);
    p.flat(rect(5, 6, 6, 8) | rect(10, 6, 11, 8), kInk);
    p.dot(8, 9, kInk);
    p.flat(pixels({{6, 12}, {8, 12}, {10, 12}}), dark(k.a, 0.5));
}

// In each case the outer flame in k.a comes before the smaller core in k.b. The pillar gets its
// base last and the campfire its logs first, so fire rises from the base but stands in front of
// the logs.
void flame(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 1: {  // pillar of fire
            p.fill(poly({{5, 14}, {4, 6}, {6, 1}, {7, 5}, {9, 0.5}, {11, 5}, {12, 14}}), k.a);
            p.fill(poly({{6.5, 14}, {6.5, 8}, {8.5, 4}, {10, 8}, {10, 14}}), k.b);
            p.fill(rect(3, 14, 13, 15), kSteel);
            break;
        }
        case 2: {  // campfire
            p.fill(line(3, 14, 13, 11, 1.8) | line(3, 11, 13, 14, 1.8), kWood);
            p.fill(poly({{8, 2}, {11.5, 7}, {11, 11}, {5, 11}, {4.5, 7}}), k.a);
            p.fill(poly({{8, 6}, {9.5, 9}, {9, 11}, {7, 11}, {6.5, 9}}), k.b);
            break;
        }
        case 3: {  // trail of little flames
            // Stamps the same small flame at three centres rising to the right, with its corners
            // given as offsets. For (3.5, 12.5) the tip is at y = 9, the foot at 14.5, and the
            // bright core cell is (3, 13).
            for (auto [x, y] : {std::pair{3.5, 12.5}, {8.0, 9.0}, {12.5, 5.0}}) {
                p.fill(poly({{x, y - 3.5}, {x + 2.2, y}, {x + 1.6, y + 2}, {x - 1.6, y + 2}, {x - 2.2, y}}),
                       k.a);
                p.dot(int(x), int(y + 1), k.b);
            }
            break;
        }
        default: {
            p.fill(poly({{8, 1}, {12.5, 7}, {12.5, 10.5}, {10, 14}, {6, 14}, {3.5, 10.5}, {4, 6}, {6, 8}}),
                   k.a);
            p.fill(poly({{8, 6}, {10.5, 10}, {9.5, 13}, {6.5, 13}, {5.5, 10}}), k.b);
            break;
        }
    }
}

// Variant 1 is an ice cube seen from a corner, 2 is a round snowball, and the rest are a snowflake
// of three crossing bars with small tips.
void ice(Pic& p, const Pal& k, int v) {
    if (v == 1) {
        p.fill(poly({{8, 2}, {14, 5}, {14, 11}, {8, 14}, {2, 11}, {2, 5}}), k.a);
        // The lighter diamond is the top face and the dark line at column 8 is the front edge
        // between the two side faces, which together turn a flat hexagon into a cube.
        p.flat(poly({{8, 2.5}, {13.5, 5}, {8, 7.5}, {2.5, 5}}), light(k.a, 0.45));
        p.flat(rect(8, 8, 8, 13), dark(k.a, 0.2));
        return;
    }
    if (v == 2) {
        p.fill(circle(8, 8, 6), k.a);
        p.flat(pixels({{5, 6}, {9, 4}, {10, 9}, {6, 10}, {12, 7}}), dark(k.a, 0.12));
        p.dot(5, 4, kWhite);
        return;
    }
    Mask s = line(8, 1.5, 8, 14.5, 1.4) | line(2, 4.5, 14, 11.5, 1.4) | line(2, 11.5, 14, 4.5, 1.4);
    s |= pixels({{6, 2}, {10, 2}, {6, 14}, {10, 14}, {1, 7}, {15, 9}, {1, 9}, {15, 7}});
    p.fill(s, k.a);
    p.dot(8, 8, kWhite);
}

// Variant 2 is a bulb and returns early. Variant 1 shows the bolt with its right part faded; the
// others show it whole.
void bolt(Pic& p, const Pal& k, int v) {
    if (v == 2) {  // light bulb with a spark
        p.fill(circle(8, 6.5, 4.6), k.a);
        p.fill(rect(6, 10, 10, 13), kSteel);
        p.flat(rect(6, 11, 10, 11), dark(kSteel));
        p.flat(pixels({{8, 4}, {7, 6}, {9, 6}, {8, 8}}), k.b);
        return;
    }
    Mask b = poly({{10, 0.5}, {3.5, 9}, {7.5, 9}, {5.5, 15.5}, {12.5, 6}, {8.5, 6}, {11.5, 0.5}});
    // Keeps columns 0 to 7 as the solid part. From here on b no longer holds the whole bolt.
    if (v == 1) b = b & rect(0, 0, 7, 15);
    p.fill(b, k.a);
    // The polygon is written out again because b was clipped above. Its corners must stay equal to
    // those of b, since the difference is what gives exactly the missing part, drawn faintly at
    // 90.
    if (v == 1)
        p.flat((poly({{10, 0.5}, {3.5, 9}, {7.5, 9}, {5.5, 15.5}, {12.5, 6}, {8.5, 6}, {11.5, 0.5}}) - b),
               k.a, 90);
}

// Variants 2, 3 and 4 are a ringed planet, a black hole and a disc. Default is a shiny ball, to
// which v = 1 adds glints in k.b.
void orb(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 2: {  // planet with a ring
            p.fill(circle(8, 8, 4.6), k.a);
            // Cutting a shifted copy of the planet's disc out of the band keeps the band from
            // crossing the middle of the planet, so it shows mainly at the two sides.
            p.fill(ellipse(8, 9, 7.4, 1.6) - circle(8, 8, 4.6).shifted(0, -1), k.b);
            p.flat(rect(5, 5, 7, 5), light(k.a, 0.3));
            break;
        }
        case 3: {  // black hole
            p.fill(ellipse(8, 8, 7, 3), k.b);
            p.fill(circle(8, 8, 3.6), hex(0x100818));
            // Limits the bright arc to rows 0 to 7, so the light bends over the top of the dark
            // disc while the lower half stays black.
            p.flat(ring(8, 8, 4.6, 3.6) & rect(0, 0, 15, 7), light(k.b, 0.4));
            break;
        }
        case 4: {  // disc
            p.fill(ellipse(8, 8, 6.5, 4.5), k.a);
            p.flat(ellipse(8, 8, 2, 1.3), kWhite);
            // The clip to columns and rows 0 to 8 keeps about a quarter of the ring, which reads
            // as a reflection at the upper left.
            p.flat(ring(8, 8, 4.8, 3.8) & rect(0, 0, 8, 8), light(k.a, 0.5));
            break;
        }
        default: {
            p.fill(circle(8, 8, 5.6), k.a);
            p.flat(circle(9, 9, 3.3), dark(k.a, 0.15));
            p.flat(pixels({{5, 5}, {6, 4}, {5, 6}}), light(k.a, 0.7));
            if (v == 1)
                p.flat(pixels({{3, 1}, {4, 2}, {3, 3}, {13, 12}, {12, 13}, {13, 14}, {14, 2}, {13, 3}}), k.b);
            break;
        }
    }
}

// Variant 1 is a die seen from a corner, with k.b pips on the top and left faces and k.c pips on
// the right one. The others show a flat face.
void dice(Pic& p, const Pal& k, int v) {
    if (v == 1) {
        p.fill(poly({{2, 5}, {8, 2}, {14, 5}, {14, 11}, {8, 14.5}, {2, 11}}), k.a);
        p.flat(poly({{2.5, 5.2}, {8, 2.5}, {13.5, 5.2}, {8, 8}}), light(k.a, 0.3));
        p.flat(rect(8, 8, 8, 14), dark(k.a, 0.35));
        p.dot(8, 5, k.b);
        p.dot(4, 9, k.b);
        p.dot(6, 11, k.b);
        p.dot(11, 9, k.c);
        p.dot(12, 11, k.c);
        p.dot(10, 11, k.c);
        return;
    }
    p.fill(round_rect(2, 2, 13, 13), k.a);
    // Six pips in two columns, each two cells tall: rows 4 to 5, 7 to 8 and 10 to 11. Columns 4
    // and 11 are equally far from the sides of the face at 2 and 13.
    for (auto [x, y] : {std::pair{4, 4}, {4, 7}, {4, 10}, {11, 4}, {11, 7}, {11, 10}})
        p.flat(rect(x, y, x, y + 1), k.b);
}

// Variant 2 is an hourglass, with k.a as the sand above and below the waist. The clock is the
// common case, and variant 1 adds a second button at its upper right.
void watch(Pic& p, const Pal& k, int v) {
    if (v == 2) {
        p.fill(rect(3, 1, 12, 2) | rect(3, 13, 12, 14), kWood);
        p.fill(poly({{4, 3}, {12, 3}, {8.5, 8}, {12, 12.5}, {4, 12.5}, {7.5, 8}}), kGlass);
        p.flat(poly({{5.5, 4}, {10.5, 4}, {8, 7}}) | rect(5, 11, 11, 12), k.a);
        return;
    }
    p.fill(circle(8, 9, 5.5), k.a);
    p.fill(circle(8, 9, 4), kWhite);
    p.fill(rect(7, 1, 8, 3), k.a);
    if (v == 1) p.fill(rect(11, 3, 12, 4), k.a);
    // The two hands share the cell (8, 9) at the centre of the dial, and the L they form sets the
    // time shown.
    p.flat(rect(8, 6, 8, 9) | rect(8, 9, 10, 9), kInk);
}

// Cases 3 to 6 draw a complete picture and return. Everything else leaves the switch and shares
// the plain face below, with the expression chosen by v.
void mask(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 3: {  // bandit mask
            p.fill(round_rect(1, 5, 14, 10), k.a);
            p.flat(rect(3, 7, 6, 8) | rect(9, 7, 12, 8), kWhite);
            p.fill(poly({{13, 7}, {15, 12}, {12, 10}}), k.a);
            return;
        }
        case 4: {  // gas mask
            p.fill(ellipse(8, 7, 5.5, 5), k.a);
            p.flat(circle(5.5, 6, 1.7) | circle(10.5, 6, 1.7), kGlass);
            p.fill(round_rect(6, 10, 10, 14), k.b);
            p.flat(rect(7, 12, 9, 12), kInk);
            return;
        }
        case 5: {  // blindfold over a face
            p.fill(circle(8, 8, 5.8), k.b);
            p.fill(rect(1, 6, 14, 8), k.a);
            p.fill(poly({{1, 7}, {0, 12}, {3, 9}}), k.a);
            p.flat(pixels({{6, 11}, {7, 12}, {8, 12}, {9, 12}, {10, 11}}), dark(k.b, 0.4));
            return;
        }
        case 6: {  // a face with its mouth sewn shut
            p.fill(ellipse(8, 7.5, 6, 6.2), k.a);
            // The same face and eye masks as the shared face further down; a change to one has to
            // be made in the other if the faces are to keep matching.
            p.flat(ellipse(5.5, 6, 1.4, 1.1) | ellipse(10.5, 6, 1.4, 1.1), kInk);
            p.flat(rect(4, 10, 11, 10), kInk);
            p.flat(pixels({{5, 9}, {5, 11}, {8, 9}, {8, 11}, {11, 9}, {11, 11}}), kInk);
            return;
        }
        default:
            break;
    }
    p.fill(ellipse(8, 7.5, 6, 6.2), k.a);
    p.flat(ellipse(5.5, 6, 1.4, 1.1) | ellipse(10.5, 6, 1.4, 1.1), kInk);
    if (v == 1) {
        // The brows drop from y = 3.5 at the outside to 4.8 near the nose, which gives the angry
        // look. The white teeth are painted over the upper row of the dark mouth.
        p.flat(line(3.5, 3.5, 6.5, 4.8, 1) | line(12.5, 3.5, 9.5, 4.8, 1), kInk);
        p.flat(rect(5, 10, 10, 11), kInk);
        p.flat(rect(6, 10, 9, 10), kWhite);
    } else if (v == 2) {
        // Rows grow downward, so corners at row 9 with the middle at row 11 make a smile.
        p.flat(pixels({{5, 9}, {6, 10}, {7, 11}, {8, 11}, {9, 10}, {10, 9}}), kInk);
        p.dot(3, 9, hex(0xf07aa8));
        p.dot(12, 9, hex(0xf07aa8));
    } else {
        // The reverse of the smile: the corners are at row 11, below the middle at row 10. The
        // blue cells under the eye are a tear.
        p.flat(pixels({{5, 11}, {6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 11}}), kInk);
        p.flat(rect(5, 8, 5, 9), hex(0x60a8f0));
    }
}

// Zero gives square lenses and any other v round ones. Bridge, side pieces and glints are at fixed
// cells that suit both shapes.
void glasses(Pic& p, const Pal& k, int v) {
    Mask l = v ? circle(4.5, 8, 3) | circle(11.5, 8, 3) : round_rect(1, 6, 7, 10) | round_rect(9, 6, 14, 10);
    p.fill(l, k.a);
    p.flat(rect(7, 7, 8, 7), k.b);
    p.flat(rect(0, 6, 0, 6) | rect(15, 6, 15, 6), k.b);
    p.dot(2, 7, light(k.a, 0.6));
    p.dot(10, 7, light(k.a, 0.6));
}

void magnet(Pic& p, const Pal& k, int v) {
    (void)v;
    // The upper half of a ring forms the bend, and two straight arms continue it downward. Both
    // include row 7, so they overlap there and leave no gap.
    Mask u = (ring(8, 7, 6, 2.6) & rect(0, 0, 15, 7)) | rect(2, 7, 5, 12) | rect(11, 7, 14, 12);
    p.fill(u, k.a);
    // The pole caps cover the arm ends from row 11 and run to row 13, one row past the arms, so
    // the coloured ends also set the full length.
    p.fill(rect(2, 11, 5, 13) | rect(11, 11, 14, 13), k.b);
}

// Handles are generally painted before heads, so the head covers the end of its shaft. Palette
// colour k.a goes to the working part, while wood and blade steel are fixed.
void tool(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 1:  // hammer
            p.fill(line(4, 13, 10, 7, 1.8), kWood);
            p.fill(poly({{7, 3}, {11, 0.5}, {15, 5}, {12, 8}}), k.a);
            break;
        case 2:  // wrench
            p.fill(line(3.5, 12.5, 10, 6, 2.4), k.a);
            // The polygon taken out of the disc opens the jaw toward the upper right, in line with
            // the shaft that comes from the lower left.
            p.fill(circle(11, 5, 3.3) - poly({{11, 5}, {14, 1}, {15.5, 3.5}}), k.a);
            break;
        case 3:  // whetstone and blade
            p.fill(round_rect(2, 9, 13, 13), k.a);
            p.fill(line(4, 8, 13, 3, 1.8), kSilver);
            sparkle(p, 4, 5, kYellow);
            break;
        case 4:  // baseball bat
            p.fill(line(3, 13, 11, 5, 2) | line(8, 8, 12.5, 3.5, 3.6), k.a);
            p.fill(rect(2, 12, 4, 14), dark(k.a, 0.3));
            break;
        default:  // pickaxe
            p.fill(line(4, 13, 10, 6, 1.8), kWood);
            // Clipping a large ring to its top rows leaves a shallow curved head, and the small
            // disc thickens it where the shaft meets it.
            p.fill((ring(8.5, 9, 8, 6) & rect(2, 0, 15, 7)) | circle(8.5, 2.5, 1.5), k.a);
            break;
    }
}

// Case 1 is four leaves on a stalk, 2 a spotted mushroom, 3 a long fruit with a cap, and the rest
// a single leaf with a vein.
void plant(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 1:
            p.fill(circle(6, 6, 2.5) | circle(10, 6, 2.5) | circle(6, 10, 2.5) | circle(10, 10, 2.5), k.a);
            p.fill(line(9, 10, 13, 14, 1.2), dark(k.a, 0.3));
            break;
        case 2:
            // Cutting the ellipse after row 7 gives the cap a flat underside, and the stem starts
            // at row 8 directly below it.
            p.fill(ellipse(8, 7, 6.5, 5) & rect(0, 0, 15, 7), k.a);
            p.fill(rect(6, 8, 10, 13), kWhite);
            for (auto [x, y] : {std::pair{5, 4}, {9, 3}, {11, 6}, {4, 6}}) p.dot(x, y, k.b);
            p.dot(7, 5, k.c);
            break;
        case 3:
            p.fill(poly({{9, 4}, {12, 6}, {10, 11}, {5, 14}, {3, 13}, {7, 9}}), k.a);
            p.fill(rect(10, 2, 11, 4) | rect(8, 3, 12, 4), k.b);
            p.dot(9, 6, light(k.a, 0.6));
            break;
        default:
            p.fill(poly({{2, 14}, {3, 7}, {8, 2}, {14, 1.5}, {13, 7}, {8, 12}}), k.a);
            p.flat(line(3, 13, 11, 5, 1), dark(k.a, 0.3));
            break;
    }
}

// Case numbers run from 1 to 5, with the fish as the default. Bones, icing, steam and the fish's
// eye have fixed colours; k.a is the food itself.
void food(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 1:  // drumstick
            p.fill(ellipse(6.5, 6.5, 4.8, 4.4), k.a);
            p.fill(line(9, 9, 12.5, 12.5, 1.8), kBone);
            p.fill(circle(13, 13.5, 1.2) | circle(14, 12.5, 1.2), kBone);
            break;
        case 2:  // cheese wedge
            p.fill(poly({{1.5, 12.5}, {14.5, 12.5}, {14.5, 6}, {4, 4}}), k.a);
            p.flat(circle(6, 9, 1.2) | circle(11, 8, 1) | circle(10, 11, 0.8), dark(k.a, 0.25));
            break;
        case 3:  // frog leg
            p.fill(line(3, 3, 8, 9, 2.6) | line(8, 9, 5, 13, 2), k.a);
            p.fill(pixels({{4, 14}, {6, 14}, {8, 14}, {5, 13}, {7, 13}}), k.a);
            break;
        case 4:  // cinnamon roll
            p.fill(circle(8, 8, 6), k.a);
            p.flat(pixels({{8, 8},
                           {9, 8},
                           {9, 7},
                           {8, 6},
                           {7, 6},
                           {6, 7},
                           {6, 8},
                           {6, 9},
                           {7, 10},
                           {8, 10},
                           {9, 10},
                           {10, 10},
                           {11, 9},
                           {11, 8},
                           {11, 7},
                           {10, 5},
                           {9, 4},
                           {8, 4},
                           {7, 4}}),
                   dark(k.a, 0.4));
            p.flat(pixels({{4, 5}, {5, 4}, {11, 12}}), kWhite);
            break;
        case 5:  // teacup
            // The extra rectangle fills in the rounded upper corners, so the cup is square at the
            // rim and round at the bottom.
            p.fill(round_rect(3, 6, 11, 12) | rect(3, 6, 11, 7), k.a);
            p.fill(ring(12, 9, 2.3, 1), k.a);
            p.fill(rect(2, 13, 12, 13), k.b);
            p.flat(pixels({{5, 2}, {6, 3}, {5, 4}, {8, 1}, {9, 2}, {8, 3}}), kWhite, 160);
            break;
        default:  // fish
            p.fill(ellipse(7, 8, 5.5, 3.6), k.a);
            p.fill(poly({{11, 8}, {15, 4}, {15, 12}}), k.b);
            p.dot(4, 7, kInk);
            p.flat(line(6, 9, 9, 9, 1), light(k.a, 0.4));
            break;
    }
}

// The first three cases bend rings and lines into moving air, and the default stacks ellipses into
// a funnel.
void wind(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 1:  // spiral
            // Each ring loses a different quarter, the large one at the lower left and the small
            // one at the upper right. The openings face opposite ways, so the eye reads them as
            // one spiral.
            p.fill(ring(8, 8, 6, 4.6) - rect(0, 8, 7, 15), k.a);
            p.fill(ring(8.5, 8, 3.6, 2.2) - rect(9, 0, 15, 7), k.a);
            break;
        case 2:  // gust
            p.fill(line(2, 5, 10, 5, 1.5) | line(4, 9, 13, 9, 1.5) | line(2, 13, 9, 13, 1.5), k.a);
            p.fill(ring(10, 3.5, 1.8, 0.6) & rect(9, 0, 15, 5), k.a);
            p.fill(ring(13, 7.5, 1.8, 0.6) & rect(12, 0, 15, 9), k.a);
            break;
        case 3:  // vortex
            p.fill(circle(8, 8, 6.3), k.a);
            p.flat(ring(8, 8, 4.6, 3.6) | ring(8, 8, 2.2, 1.2), k.b);
            p.flat(rect(8, 1, 8, 3) | rect(8, 13, 8, 15), k.b);
            break;
        default:  // tornado
            for (int i = 0; i < 5; ++i) {
                // Half-widths shrink from 6.5 to 2.1 over five steps while y goes from 3 to 13.
                // The centre alternates between x = 7.5 and 8.5, which gives the funnel its sway.
                double w = 6.5 - i * 1.1;
                p.fill(ellipse(8 + (i % 2 ? 1 : -1) * 0.5, 3 + i * 2.5, w, 1.3),
                       i % 2 ? k.a : light(k.a, 0.25));
            }
            break;
    }
}

// Case 1 is a crosshair, 2 a disc with an arrow across it, and the rest a bullseye. The bullseye
// stacks discs of falling radius, so the large ones must be painted first.
void target(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 1:
            p.fill(ring(8, 8, 5.5, 4.2), k.a);
            p.fill(rect(8, 1, 8, 5) | rect(8, 11, 8, 14) | rect(1, 8, 5, 8) | rect(11, 8, 14, 8), k.a);
            p.dot(8, 8, k.b);
            break;
        case 2:
            p.fill(circle(8, 8, 6), k.a);
            p.flat(ring(8, 8, 4.6, 3.6), k.b);
            p.flat(line(4, 12, 12, 4, 1), k.b);
            p.flat(pixels({{12, 4}, {11, 4}, {12, 5}}), k.b);
            break;
        default:
            p.fill(circle(8, 8, 6.2), k.a);
            p.flat(circle(8, 8, 4.4), kWhite);
            p.flat(circle(8, 8, 2.6), k.a);
            p.flat(circle(8, 8, 1), kWhite);
            break;
    }
}

// Values 1 to 4 are a swap pair, a downward arrow, an upward arrow and a bouncing path; other
// values point four ways. Shaft and head are joined before filling, so they form one shape.
void arrows(Pic& p, const Pal& k, int v) {
    Mask head_up = poly({{8, 1}, {12, 6}, {4, 6}});
    switch (v) {
        case 1: {  // swap
            p.fill(line(3, 5, 11, 5, 2) | poly({{11, 1.5}, {14.5, 5}, {11, 8.5}}), k.a);
            p.fill(line(5, 11, 13, 11, 2) | poly({{5, 7.5}, {1.5, 11}, {5, 14.5}}), k.b);
            break;
        }
        case 2:
            p.fill(rect(7, 1, 9, 9) | poly({{8, 15}, {13, 9}, {3, 9}}), k.a);
            break;
        case 3:
            p.fill(rect(7, 6, 9, 14) | head_up, k.a);
            break;
        case 4: {  // a bouncing path
            p.fill(line(1.5, 3, 6, 12.5, 1.4) | line(6, 12.5, 11, 5, 1.4), k.a);
            p.fill(poly({{10, 3}, {14, 2}, {13, 6}}), k.a);
            break;
        }
        default: {  // four ways
            Mask m = rect(7, 3, 8, 12) | rect(3, 7, 12, 8);
            m |= poly({{7.5, 0.5}, {10.5, 3.5}, {4.5, 3.5}}) | poly({{7.5, 15}, {10.5, 12}, {4.5, 12}});
            m |= poly({{0.5, 7.5}, {3.5, 4.5}, {3.5, 10.5}}) | poly({{15, 7.5}, {12, 4.5}, {12, 10.5}});
            p.fill(m, k.a);
            break;
        }
    }
}

// v is the number of charge bars, from 0 for empty to 3 for full. The value 4 is set apart for an
// upright round cell and must be caught before the bars are drawn.
void battery(Pic& p, const Pal& k, int v) {
    if (v == 4) {  // a round single cell
        p.fill(rect(5, 3, 10, 13), k.a);
        p.fill(rect(7, 1, 8, 2), kSilver);
        p.flat(rect(5, 3, 10, 5), k.b);
        p.flat(glyph('+', 6, 7), kWhite);
        return;
    }
    p.fill(round_rect(1, 4, 13, 12), k.a);
    p.fill(rect(14, 6, 14, 10), kSilver);
    p.flat(rect(3, 6, 11, 10), hex(0x302838));
    // Bar i covers columns 3 + 3i to 4 + 3i, so three bars take 3 to 4, 6 to 7 and 9 to 10 and fit
    // the dark window, which ends at column 11.
    for (int i = 0; i < v; ++i) p.flat(rect(3 + i * 3, 6, 4 + i * 3, 10), k.b);
}

// Case 1 is a remote, 2 a plunger box, and the rest a push button whose base is painted first so
// that the cap sits on it.
void button(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 1:  // remote
            p.fill(round_rect(4, 2, 11, 14), k.b);
            p.fill(circle(7.5, 5.5, 1.5), k.a);
            p.flat(rect(6, 9, 6, 9) | rect(9, 9, 9, 9) | rect(6, 11, 6, 11) | rect(9, 11, 9, 11), kWhite);
            p.flat(rect(7, 0, 8, 1), kSilver);
            break;
        case 2:  // detonator plunger
            p.fill(round_rect(2, 8, 13, 14), k.b);
            p.fill(rect(7, 3, 8, 8), kSilver);
            p.fill(rect(4, 2, 11, 3), k.a);
            p.flat(glyph('!', 7, 9), kYellow);
            break;
        default:
            p.fill(ellipse(8, 11, 6.5, 3), k.b);
            p.fill(ellipse(8, 8, 4.5, 3.5), k.a);
            p.dot(6, 6, light(k.a, 0.6));
            break;
    }
}

// v goes to emblem without a test for zero, so a rune is expected to have a sign. The stone takes
// k.b and the sign k.a, the reverse of the usual roles.
void rune(Pic& p, const Pal& k, int v) {
    p.fill(poly({{4, 2}, {12, 1.5}, {14, 6}, {13, 13}, {7, 14.5}, {2, 12}, {2, 6}}), k.b);
    emblem(p, v, 8, 8, k.a);
}

// Besides the default chest this covers a gift, several pots and a stall. Cases 2 and 3 share the
// clay pot, and 3 adds something on its rim.
void chest(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 1: {  // gift box
            p.fill(rect(2, 6, 13, 14), k.a);
            p.fill(rect(1, 4, 14, 6), light(k.a, 0.15));
            p.fill(rect(7, 4, 8, 14), k.b);
            p.fill(ellipse(5.5, 2.5, 2.2, 1.5) | ellipse(10.5, 2.5, 2.2, 1.5), k.b);
            break;
        }
        case 2:
        case 3: {  // clay pot
            p.fill(ellipse(8, 9.5, 5.8, 5) | rect(5, 2, 10, 5), k.a);
            p.fill(rect(4, 2, 11, 3), light(k.a, 0.2));
            p.flat(rect(3, 9, 12, 9), dark(k.a, 0.3));
            // Removing the rows from 3 down leaves the part above the opening, so the round shape
            // seems to stick out of the pot. The comma ties the spark to the same condition.
            if (v == 3) p.fill(circle(8, 1.5, 1.8) - rect(0, 3, 15, 15), k.b), p.dot(9, 0, kYellow);
            break;
        }
        case 5: {  // a pot with a rocket peeking out
            p.fill(ellipse(8, 10.5, 5.8, 4.5) | rect(5, 5, 10, 7), k.a);
            p.fill(rect(4, 5, 11, 6), light(k.a, 0.2));
            p.fill(line(8, 5, 11, 1.5, 2.6), k.b);
            p.dot(12, 1, kWhite);
            break;
        }
        case 6: {  // a pot bursting
            p.fill(ellipse(8, 11, 5, 3.5), k.a);
            p.fill(poly({{3, 9}, {5, 4}, {6.5, 8}, {8, 2}, {9.5, 8}, {11, 4}, {13, 9}}), kFire);
            p.flat(pixels({{1, 3}, {14, 2}, {2, 7}, {14, 6}}), k.a);
            break;
        }
        case 4: {  // shop stall
            p.fill(rect(3, 7, 12, 14), kWood);
            // Awning stripes, each three columns wide: 1 to 3, 4 to 6, 8 to 10 and 11 to 13. The
            // term i / 2 is 0, 0, 1, 1 and moves the right pair over by one, which leaves column 7
            // between the pairs.
            for (int i = 0; i < 4; ++i)
                p.fill(rect(1 + i * 3 + i / 2, 2, 3 + i * 3 + i / 2, 6), i % 2 ? kWhite : k.a);
            p.fill(rect(5, 9, 10, 11), k.b);
            break;
        }
        default: {
            p.fill(rect(2, 7, 13, 13), k.a);
            p.fill(round_rect(2, 3, 13, 7), light(k.a, 0.12));
            p.fill(rect(2, 7, 13, 7) | rect(3, 3, 3, 13) | rect(12, 3, 12, 13), k.b);
            p.fill(rect(7, 6, 8, 9), kGold);
            break;
        }
    }
}

// Cases 2 and 3 are a small and a large room plan, 4 is a brick wall, and the rest are an arched
// door that carries a question mark for v = 1.
void door(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 2:
        case 3: {  // a room seen from above: walls, a checked floor and a door gap on each side
            // The margin m sets the room size for everything that follows. v = 2 gives lo = 4 and
            // hi = 11, while v = 3 gives lo = 1 and hi = 14.
            int m = v == 2 ? 3 : 0, lo = m + 1, hi = 14 - m;
            p.fill(rect(lo, lo, hi, hi), k.b);
            // The floor starts two cells inside the edge, which leaves walls two cells thick: 4 by
            // 4 floor cells in the small room and 10 by 10 in the large one. The parity of x + y
            // makes the check pattern.
            for (int y = lo + 2; y <= hi - 2; ++y)
                for (int x = lo + 2; x <= hi - 2; ++x) p.dot(x, y, (x + y) % 2 ? k.a : light(k.a, 0.25));
            int mid = 7;
            // Each gap is two cells wide at 7 to 8 and two deep, the same as the wall, so it opens
            // right through to the floor. lo and hi add up to 15 in both sizes, which keeps 7 to 8
            // in the middle.
            p.flat(rect(mid, lo, mid + 1, lo + 1) | rect(mid, hi - 1, mid + 1, hi) |
                       rect(lo, mid, lo + 1, mid + 1) | rect(hi - 1, mid, hi, mid + 1),
                   k.a);
            if (k.c.r || k.c.g || k.c.b)
                p.flat(rect(lo + 2, 5, hi - 2, 5) | rect(9, lo + 2, 9, hi - 2),
                       k.c);  // the plan's grid lines
            break;
        }
        case 4: {  // brick wall
            p.fill(rect(1, 3, 14, 13), k.a);
            // Mortar lines fall on rows 3, 6, 9 and 12, which leaves two rows for each course of
            // bricks.
            for (int y = 3; y <= 13; y += 3) p.flat(rect(1, y, 14, y), dark(k.a, 0.35));
            // Upright joints start at rows 4, 7 and 10. A step of 3 flips the parity each time, so
            // the first joint is at column 6, then 3, then 6, and the courses are staggered by the
            // parity alone. A different row step would break the bond.
            for (int y = 4; y < 13; y += 3)
                for (int x = (y % 2 ? 3 : 6); x < 14; x += 5) p.flat(rect(x, y, x, y + 1), dark(k.a, 0.35));
            break;
        }
        default: {
            p.fill((circle(8, 6, 5) & rect(0, 0, 15, 6)) | rect(3, 6, 13, 14), k.a);
            p.flat(rect(8, 2, 8, 14), dark(k.a, 0.3));
            p.dot(10, 9, kGold);
            if (v == 1) p.stamp(glyph('?', 4, 7), k.b, kInk);
            break;
        }
    }
}

// Crown and brim are separate fills, with the band or gem last so that it stays on top. The top
// hat is the default.
void hat(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 1:  // wizard hat
            p.fill(poly({{9, 0.5}, {12, 11}, {4, 11}}), k.a);
            p.fill(ellipse(8, 12, 7, 1.8), k.a);
            // Calls emblem with a fixed code, so the star is part of the hat itself and v still
            // means just the kind of hat.
            emblem(p, E_STAR, 8, 7, k.b);
            break;
        case 2:  // cowboy hat
            p.fill(ellipse(8, 10.5, 7.3, 2.2), k.a);
            p.fill(round_rect(4, 4, 11, 10), k.a);
            p.flat(rect(4, 8, 11, 8), k.b);
            break;
        case 3:  // turban
            p.fill(ellipse(8, 8, 6.5, 5), k.a);
            p.flat(line(2, 8, 13, 5, 1) | line(3, 11, 13, 9, 1), dark(k.a, 0.25));
            p.fill(circle(8, 4, 1.6), k.b);
            break;
        default:  // top hat
            p.fill(rect(4, 2, 11, 10), k.a);
            p.fill(rect(1, 11, 14, 12), k.a);
            p.flat(rect(4, 8, 11, 9), k.b);
            break;
    }
}

// Eyes and noses use fixed colours, while k.a is the body. Small marks come last, since the body
// fill would cover them.
void creature(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 1: {  // ghost
            // The domed head, the straight body and the three pairs of cells at row 13 are joined
            // in one mask; the gaps between those pairs give the ragged hem.
            p.fill((circle(8, 7, 5.5) & rect(0, 0, 15, 8)) | rect(3, 7, 13, 12) |
                       pixels({{3, 13}, {4, 13}, {7, 13}, {8, 13}, {11, 13}, {12, 13}}),
                   k.a);
            p.flat(rect(6, 6, 6, 8) | rect(10, 6, 10, 8), kInk);
            break;
        }
        case 2: {  // spider
            // s picks the side and i the leg. From near x = 8 the legs spread to x = 1.5 and 14.5
            // and end at y = 4, 8 and 12. The body is painted afterwards to hide the ends in the
            // middle.
            for (int s : {-1, 1})
                for (int i = 0; i < 3; ++i) p.fill(line(8, 8 + i, 8 + s * 6.5, 4 + i * 4, 1), k.a);
            p.fill(circle(8, 9, 3.4) | circle(8, 5, 2), k.a);
            p.dot(7, 5, kRedC);
            p.dot(9, 5, kRedC);
            break;
        }
        case 3: {  // cat head
            p.fill(
                circle(8, 9, 5.5) | poly({{2.5, 7}, {3, 1}, {7, 4.5}}) | poly({{13.5, 7}, {13, 1}, {9, 4.5}}),
                k.a);
            p.flat(rect(5, 8, 5, 9) | rect(10, 8, 10, 9), kInk);
            p.dot(8, 11, hex(0xf07aa8));
            p.flat(line(1, 11, 4, 11, 1) | line(12, 11, 15, 11, 1), k.b);
            break;
        }
        case 4: {  // rat head
            p.fill(poly({{14, 9}, {8, 4}, {3, 7}, {3, 12}, {8, 13}}), k.a);
            p.fill(circle(4.5, 4, 2.4), k.b);
            p.dot(14, 9, hex(0xf07aa8));
            p.dot(7, 8, kInk);
            break;
        }
        case 5: {  // turtle shell
            p.fill(ellipse(8, 9, 6.5, 4.8) & rect(0, 0, 15, 11), k.a);
            p.fill(rect(1, 11, 14, 12), k.b);
            p.flat(poly({{6, 6}, {10, 6}, {11, 9}, {5, 9}}), light(k.a, 0.3));
            p.fill(circle(14, 11, 1.5), k.b);
            break;
        }
        case 6: {  // bat
            p.fill(poly({{8, 6}, {1, 3}, {2, 9}, {4, 8}, {5, 11}, {8, 9}}) |
                       poly({{8, 6}, {15, 3}, {14, 9}, {12, 8}, {11, 11}, {8, 9}}),
                   k.a);
            p.fill(circle(8, 8, 2.2), k.a);
            p.dot(7, 7, kRedC);
            p.dot(9, 7, kRedC);
            break;
        }
        default: {  // slime
            p.fill((ellipse(8, 10, 6.5, 5.5) & rect(0, 0, 15, 13)) | rect(2, 10, 13, 13), k.a);
            p.flat(rect(5, 8, 6, 10) | rect(10, 8, 11, 10), kInk);
            p.dot(5, 8, kWhite);
            p.dot(10, 8, kWhite);
            // A k.c other than black stamps a large cross over the finished slime, so the same
            // picture can also stand for having none of them.
            if (k.c.r || k.c.g || k.c.b)
                p.stamp(line(2, 2, 13, 13, 1.6) | line(13, 2, 2, 13, 1.6), k.c, kInk);
            break;
        }
    }
}

// Cases 2 and 3 share the tentacle. The default dragon head has its horn in k.b and small
// fixed-colour marks for eye and fire.
void beast(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 1: {  // ram head
            p.fill(round_rect(5, 4, 10, 13), k.a);
            p.fill(ring(4, 6, 3.5, 1.8) | ring(12, 6, 3.5, 1.8), k.b);
            p.flat(rect(6, 7, 6, 7) | rect(9, 7, 9, 7), kInk);
            break;
        }
        case 2:
        case 3: {  // tentacle (3: with a tail tip)
            // Four segments, each starting where the last one ended, with widths falling from 3 to
            // 1.4. The shared end points keep the arm unbroken as it tapers, so a moved joint must
            // be changed in both segments.
            p.fill(line(4, 14, 6, 9, 3) | line(6, 9, 9, 5, 2.4) | line(9, 5, 12, 4, 1.8) |
                       line(12, 4, 13, 6, 1.4),
                   k.a);
            for (auto [x, y] : {std::pair{6, 11}, {7, 8}, {9, 6}}) p.dot(x + 1, y, k.b);
            if (v == 3) p.fill(poly({{12, 6}, {15, 8}, {12, 9}}), k.b);
            break;
        }
        default: {  // dragon head
            p.fill(poly({{2, 6}, {9, 4}, {14, 7}, {14, 10}, {9, 10}, {8, 13}, {3, 12}}), k.a);
            p.fill(poly({{4, 5}, {3, 1}, {7, 4.5}}), k.b);
            p.dot(7, 7, kYellow);
            p.flat(rect(10, 9, 13, 9), dark(k.a, 0.45));
            p.flat(pixels({{15, 8}, {15, 10}}), kFire);
            break;
        }
    }
}

// Skin, wood and halo colours are fixed; clothing, beards and side figures follow the palette. The
// default case serves both the small person and the statue.
void figure(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 2: {  // goddess: a robed figure under a halo
            p.fill(poly({{8, 5}, {12, 14}, {4, 14}}), k.a);
            p.fill(circle(8, 5, 2.3), hex(0xf0c8a0));
            p.fill(ellipse(8, 1.8, 3, 1.2) - ellipse(8, 1.8, 1.6, 0.5), kGold);
            break;
        }
        case 3: {  // dwarf: a bearded face under a helm
            p.fill(ellipse(8, 5, 5.5, 3.5) & rect(0, 0, 15, 6), k.a);
            p.fill(rect(4, 6, 11, 8), hex(0xf0c090));
            p.fill(poly({{3, 8}, {13, 8}, {10, 14}, {6, 14}}), k.b);
            p.flat(rect(6, 7, 6, 7) | rect(9, 7, 9, 7), kInk);
            break;
        }
        case 4: {  // the gang: three heads
            // Pairs a position with a colour, so the outer heads can differ. They are painted
            // before the middle head, which stands in front, and the shared bar at the bottom
            // covers all three.
            for (auto [x, c] : {std::pair{3.5, k.b}, {12.5, k.c}}) p.fill(circle(x, 9, 3), c);
            p.fill(circle(8, 7, 3.6), k.a);
            p.flat(rect(6, 6, 6, 7) | rect(9, 6, 9, 7), kInk);
            p.fill(rect(2, 12, 14, 14), dark(k.a, 0.3));
            break;
        }
        case 5: {  // training dummy
            p.fill(rect(7, 9, 8, 15), kWood);
            p.fill(rect(2, 6, 13, 7), kWood);
            p.fill(ellipse(8, 8, 3.5, 4), k.a);
            p.fill(circle(8, 3, 2.6), k.a);
            p.flat(ring(8, 8, 2.2, 1.2), kRedC);
            break;
        }
        default: {  // little me (0) or a stone statue (1)
            // For v = 1 one grey stands in for skin and clothes alike and the hair is skipped, so
            // the statue ignores the palette completely.
            Col body = v == 1 ? hex(0x9a9aa0) : k.a;
            p.fill(circle(8, 4.5, 3.2), v == 1 ? body : hex(0xf0c090));
            p.fill(round_rect(5, 8, 10, 12), body);
            p.fill(rect(5, 13, 6, 14) | rect(9, 13, 10, 14), dark(body, 0.2));
            p.fill(rect(3, 8, 4, 11) | rect(11, 8, 12, 11), body);
            if (v == 0) p.fill(rect(5, 1, 10, 2), k.b);
            p.flat(rect(7, 4, 7, 4) | rect(9, 4, 9, 4), kInk);
            if (v == 1) p.flat(pixels({{6, 9}, {9, 11}, {4, 5}}), dark(body, 0.4));
            break;
        }
    }
}

// Counting starts at 0 with the syringe, so zero is no default look here. Values from 11 up give
// the laser gun.
void gadget(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 0:  // syringe
            p.fill(line(3, 13, 11, 5, 3), kGlass);
            p.fill(line(4, 12, 8, 8, 2), k.a);
            p.fill(line(11, 5, 14, 2, 1), kSilver);
            p.fill(line(1, 11, 5, 15, 1.4), kSilver);
            break;
        case 1:  // pill
            p.fill(line(4, 11, 11, 4, 4.5), k.a);
            // The point (7.5, 7.5) is the exact middle of the line from (4, 11) to (11, 4).
            // Painting the first half again at the same width splits the capsule evenly into two
            // colours.
            p.fill(line(4, 11, 7.5, 7.5, 4.5), k.b);
            p.dot(9, 4, kWhite);
            break;
        case 2:  // spray can
            p.fill(round_rect(4, 5, 10, 14), k.a);
            p.fill(rect(5, 2, 9, 4), kSilver);
            p.fill(rect(6, 1, 7, 1), k.b);
            p.flat(rect(4, 8, 10, 10), k.b);
            p.flat(pixels({{11, 1}, {13, 0}, {12, 2}, {14, 2}, {13, 4}}), kWhite, 180);
            break;
        case 3:  // plug
            p.fill(round_rect(4, 4, 11, 10), k.a);
            p.fill(rect(6, 1, 6, 3) | rect(9, 1, 9, 3), kSilver);
            p.fill(rect(7, 11, 8, 15), k.b);
            break;
        case 4:  // card
            p.fill(round_rect(1, 4, 14, 12), k.a);
            p.flat(rect(1, 6, 14, 7), kInk);
            p.flat(rect(3, 9, 5, 10), kGold);
            break;
        case 5:  // megaphone
            p.fill(poly({{3, 6}, {12, 1}, {12, 14}, {3, 10}}), k.a);
            p.fill(rect(1, 6, 3, 10), k.b);
            p.fill(rect(5, 10, 6, 14), k.b);
            break;
        case 6:  // glue bottle
            p.fill(round_rect(4, 6, 11, 14), k.a);
            p.fill(poly({{6, 6}, {9, 6}, {8, 1}, {7, 1}}), k.b);
            p.flat(rect(5, 9, 10, 11), kWhite);
            p.fill(pixels({{7, 0}}), kWhite);
            break;
        case 7:  // coil
            // Five narrow upright loops 2.2 cells apart and 3.2 wide, so each overlaps the one
            // before. The changing shade keeps the turns readable.
            for (int i = 0; i < 5; ++i)
                p.fill(ellipse(3.5 + i * 2.2, 8, 1.6, 5), i % 2 ? k.a : dark(k.a, 0.2));
            p.flat(pixels({{1, 2}, {14, 13}, {2, 14}}), k.b);
            break;
        case 8:  // gauge
            p.fill(circle(8, 9, 6) & rect(0, 0, 15, 11), k.a);
            p.fill(rect(2, 10, 13, 12), dark(k.a, 0.4));
            p.flat(line(8, 10, 12, 5, 1), k.b);
            p.flat(pixels({{4, 6}, {8, 4}, {12, 5}}), kWhite);
            break;
        case 9:  // revolver
            p.fill(rect(3, 4, 14, 6), k.a);
            p.fill(round_rect(4, 4, 9, 9), k.a);
            p.fill(poly({{4, 8}, {8, 8}, {7, 14}, {3, 14}}), kWood);
            p.flat(circle(6.5, 6.5, 1), kInk);
            break;
        case 10:  // lantern
            p.fill(rect(4, 4, 11, 13), kSteel);
            // Set one cell inside the steel box on every side, so what stays visible of the box is
            // a frame around the light.
            p.flat(rect(5, 5, 10, 12), k.a);
            p.fill(ring(8, 3, 2.5, 1.2) & rect(0, 0, 15, 3), kSteel);
            p.flat(circle(7.5, 8.5, 1.5), kWhite);
            break;
        default:  // laser gun
            p.fill(rect(2, 5, 12, 8), k.b);
            p.fill(rect(3, 8, 5, 13), dark(k.b, 0.3));
            p.fill(rect(12, 6, 15, 7), k.a);
            p.flat(rect(6, 6, 9, 6), k.a);
            break;
    }
}

// The emblem is centred at x = 10 rather than 8, because the pointed left end holds the hole at x
// = 5. It is drawn without testing v for zero, so a tag is expected to name an emblem.
void tag(Pic& p, const Pal& k, int v) {
    p.fill(poly({{1, 8}, {6, 3}, {14, 3}, {14, 13}, {6, 13}}), k.a);
    p.flat(circle(5, 8, 1), kInk);
    emblem(p, v, 10, 8, k.b);
}

// v is the character itself, without the E_LETTER offset and with no fallback for zero. The last
// argument of 2 enlarges the glyph to fill the tile.
void word(Pic& p, const Pal& k, int v) {
    p.fill(round_rect(2, 1, 13, 14), k.a);
    if (v == 'W')  // five dots wide, so it does not read as an H
        p.flat(rect(4, 3, 5, 11) | rect(10, 3, 11, 11) | rect(7, 7, 8, 10) | rect(6, 10, 6, 12) |
                   rect(9, 10, 9, 12) | rect(4, 11, 5, 12) | rect(10, 11, 11, 12),
               k.b);
    else
        p.flat(glyph(char(v), 5, 3, 2), k.b);
}

// Gathers single pictures that belong to no family, each chosen by number. 22 has no case, so like
// any other unlisted value it draws the nova at the end.
void misc(Pic& p, const Pal& k, int v) {
    switch (v) {
        case 0:  // drum
            p.fill(ellipse(8, 11, 6, 3) | rect(2, 6, 13, 11), k.a);
            p.fill(ellipse(8, 6, 6, 2.2), kWhite);
            p.flat(line(3, 8, 8, 12, 1) | line(8, 12, 13, 8, 1), kGold);
            p.fill(line(9, 4, 14, 0.5, 1.2) | line(5, 3, 11, 1, 1.2), kWood);
            break;
        case 1:  // boat
            p.fill(poly({{1, 10}, {15, 10}, {12, 14}, {4, 14}}), kWood);
            p.fill(rect(7, 2, 7, 10), kWood);
            p.fill(poly({{8, 2}, {13, 8}, {8, 8}}), kWhite);
            p.fill(circle(4, 7, 1.8), k.a);
            break;
        case 2:  // totem
            // Blocks start at rows 1, 6 and 11 and are four rows tall, which leaves one empty row
            // between them. The side pieces at rows 6 to 8 belong to the middle block.
            for (int i = 0; i < 3; ++i) {
                p.fill(rect(4, 1 + i * 5, 11, 4 + i * 5), i == 1 ? k.b : k.a);
                p.flat(rect(6, 2 + i * 5, 6, 2 + i * 5) | rect(9, 2 + i * 5, 9, 2 + i * 5), kInk);
            }
            p.fill(rect(1, 6, 3, 8) | rect(12, 6, 14, 8), k.c);
            break;
        case 3:  // rainbow
            // The inner radius of each band is the outer radius of the next, 5.6 and then 4.2, so
            // the colours touch without gaps. Clipping at row 13 leaves the arch.
            p.fill(ring(8, 13, 7, 5.6) & rect(0, 0, 15, 13), k.a);
            p.fill(ring(8, 13, 5.6, 4.2) & rect(0, 0, 15, 13), k.b);
            p.fill(ring(8, 13, 4.2, 2.8) & rect(0, 0, 15, 13), k.c);
            break;
        case 4:  // boomerang
            p.fill(line(2, 12, 8, 3, 2.6) | line(8, 3, 14, 12, 2.6), k.a);
            break;
        case 5:  // sling
            p.fill(line(8, 14, 8, 8, 2) | line(8, 8, 4, 3, 1.8) | line(8, 8, 12, 3, 1.8), kWood);
            p.flat(line(4, 3, 8, 6, 1) | line(12, 3, 8, 6, 1), k.a);
            p.fill(circle(8, 6, 1.4), kSteel);
            break;
        case 6:  // lance
            p.fill(line(2, 14, 11, 5, 1.8), kWood);
            p.fill(poly({{10, 3}, {15, 0.5}, {13, 6}}), kSilver);
            p.fill(poly({{5, 8}, {8, 11}, {4, 13}, {2, 11}}), k.a);
            break;
        case 7:  // altar
            p.fill(rect(2, 8, 13, 14), k.b);
            p.fill(rect(1, 7, 14, 8), light(k.b, 0.15));
            p.fill(poly({{8, 1}, {10, 5}, {8, 7}, {6, 5}}), k.a);
            break;
        case 8:  // belt
            p.fill(rect(0, 6, 15, 10), k.a);
            p.fill(rect(6, 5, 10, 11), kGold);
            p.flat(rect(7, 7, 9, 9), k.a);
            p.fill(rect(12, 6, 13, 10), k.b);
            break;
        case 9:  // trophy
            p.fill(poly({{3, 2}, {13, 2}, {11, 8}, {5, 8}}), k.a);
            p.fill(rect(7, 8, 8, 11) | rect(4, 12, 11, 13), k.a);
            // The clips keep just the outer part of each ring, so the handles do not run across
            // the cup, which is already painted.
            p.fill(ring(3, 4.5, 2.2, 1) & rect(0, 0, 4, 15), k.a);
            p.fill(ring(13, 4.5, 2.2, 1) & rect(12, 0, 15, 15), k.a);
            if (k.c.r || k.c.g || k.c.b)
                p.stamp(line(2, 2, 13, 13, 1.5) | line(13, 2, 2, 13, 1.5), k.c, kInk);
            break;
        case 10:  // scythe
            p.fill(line(4, 14, 10, 3, 1.6), kWood);
            p.fill((ring(6, 6, 7, 5) & rect(0, 0, 15, 5)) - rect(0, 0, 4, 15), k.a);
            break;
        case 11:  // spikes
            // Spike i has its base from 1 + 3.5i to 4.5 + 3.5i, so each begins where the last one
            // ends and four of them reach x = 15. The bar afterwards covers their feet.
            for (int i = 0; i < 4; ++i)
                p.fill(poly({{1.0 + i * 3.5, 13}, {2.75 + i * 3.5, 3}, {4.5 + i * 3.5, 13}}), k.a);
            p.fill(rect(1, 13, 14, 14), k.b);
            break;
        case 12:  // bone
            p.fill(line(4, 12, 12, 4, 2.2) | circle(3, 11, 1.6) | circle(5, 13, 1.6) | circle(11, 3, 1.6) |
                       circle(13, 5, 1.6),
                   k.a);
            break;
        case 13:  // three dots
            for (int i = 0; i < 3; ++i) p.fill(circle(3.5 + i * 4.5, 8, 1.8), k.a);
            break;
        case 14:  // glitch
            p.fill(rect(2, 2, 9, 7), k.a);
            p.fill(rect(6, 5, 13, 10), k.b);
            p.fill(rect(3, 9, 8, 13), k.c);
            p.flat(rect(0, 8, 15, 8), kWhite, 200);
            break;
        case 15:  // alpha sign
            p.fill(ring(6.5, 8.5, 4.5, 2.8), k.a);
            p.fill(line(9, 7, 14, 2, 1.6) | line(9, 10, 14, 14, 1.6), k.a);
            break;
        case 16:  // waves
            // Arcs around the left edge with outer radii 4.5, 7.7 and 10.9. Both radii grow by 3.2
            // at each step, so the bands keep the same thickness of 1.1 and an even spacing.
            for (int i = 0; i < 3; ++i)
                p.fill(ring(2, 8, 4.5 + i * 3.2, 3.4 + i * 3.2) & rect(2, 0, 15, 15), i == 1 ? k.b : k.a);
            break;
        case 17:  // map
            p.fill(poly({{1, 3}, {5, 2}, {10, 3}, {14, 2}, {14, 13}, {10, 14}, {5, 13}, {1, 14}}), k.a);
            p.flat(rect(5, 2, 5, 13) | rect(10, 3, 10, 14), dark(k.a, 0.2));
            p.flat(line(3, 11, 8, 6, 1), dark(k.a, 0.4));
            p.flat(pixels({{10, 5}, {12, 7}, {12, 5}, {10, 7}, {11, 6}}), kRedC);
            break;
        case 18:  // falling rocks
            // Each entry holds a centre and a radius. The decimal points make the deduced tuple
            // all double, so radii such as 2.4 keep their fraction.
            for (auto [x, y, r] :
                 {std::tuple{4.0, 4.0, 2.4}, {11.0, 3.0, 2.0}, {8.0, 10.0, 3.0}, {13.0, 12.0, 1.6}})
                p.fill(circle(x, y, r), k.a);
            p.flat(pixels({{4, 0}, {11, 0}, {8, 6}, {13, 9}}), k.b);
            break;
        case 19:  // a cloud raining bombs
            p.fill(circle(5, 5, 3) | circle(10, 4.5, 3.5) | rect(3, 5, 13, 8), kWhite);
            for (int x : {4, 8, 12}) p.fill(circle(x + 0.5, 12, 1.8), k.a);
            break;
        case 20:  // three beams
            for (int i = 0; i < 3; ++i)
                p.fill(line(1, 3 + i * 5, 14, 3 + i * 5, 2), i == 1 ? light(k.a, 0.3) : k.a);
            break;
        case 21:  // pulse rings
            p.fill(ring(8, 8, 6.5, 5.3), k.a);
            p.fill(ring(8, 8, 3.8, 2.6), k.b);
            p.fill(circle(8, 8, 1.2), kWhite);
            break;
        case 23: {  // shuriken
            p.fill(poly({{8, 0.5}, {10, 6}, {15.5, 8}, {10, 10}, {8, 15.5}, {6, 10}, {0.5, 8}, {6, 6}}), k.a);
            p.flat(circle(8, 8, 1.2), kInk);
            break;
        }
        case 24: {  // brain
            p.fill(ellipse(8, 8, 6.5, 5), k.a);
            p.flat(line(8, 3, 8, 13, 1) | line(4, 6, 6, 8, 1) | line(10, 6, 12, 8, 1) |
                       line(4, 11, 6, 10, 1) | line(10, 10, 12, 11, 1),
                   dark(k.a, 0.3));
            p.flat(pixels({{1, 1}, {14, 1}, {1, 14}, {14, 14}, {8, 0}}), k.b);
            break;
        }
        case 25: {  // a bright star
            p.fill(poly({{8, 0.5},
                         {10, 5.5},
                         {15.5, 6},
                         {11.5, 9.5},
                         {12.5, 15},
                         {8, 12},
                         {3.5, 15},
                         {4.5, 9.5},
                         {0.5, 6},
                         {6, 5.5}}),
                   k.a);
            p.dot(7, 6, kWhite);
            break;
        }
        case 26: {  // moustache
            p.fill(poly({{8, 6}, {11, 5}, {14, 6}, {15, 9}, {13, 8}, {10, 10}, {8, 9}}) |
                       poly({{8, 6}, {5, 5}, {2, 6}, {1, 9}, {3, 8}, {6, 10}, {8, 9}}),
                   k.a);
            break;
        }
        default:  // nova: shots in a ring
            for (int i = 0; i < 8; ++i) {
                // Eight steps of a quarter of pi make a full turn, so i = 0 lies at x = 13.2 on
                // the right and i = 2 at y = 13.2 below. A distance of 5.2 plus the shot's radius
                // of 1.5 reaches 6.7 from the centre and stays within the grid.
                double a = i * 3.14159265 / 4;
                p.fill(circle(8 + std::cos(a) * 5.2, 8 + std::sin(a) * 5.2, 1.5), k.a);
            }
            p.fill(circle(8, 8, 1.8), k.b);
            break;
    }
}

}  // namespace game::icons
