// The painter code of the bosses' art: every boss body (big, so that it reads as a boss among the
// ordinary enemies, and each one distinct in shape and colour), its portrait for the boss introduction,
// and the effects of a boss's appearance and death. Drawn with the art painter's canvas, palette and
// outline.
#pragma once
#include "engine/core/types.hpp"

namespace game::boss_art {

// Registers the body sprite of a boss type at `sprite` (geometry; the painted frames when `pixels`).
void add_body(eng::ObjIndex type, int sprite, bool pixels);
// The portrait of a boss id.
void add_portrait(int boss_id, int sprite, bool pixels);
// The appearance ring, the kill burst, the gore chunks and the coloured death splashes.
void add_effects(bool pixels);

// The phase-timer family's own sprites: the Lodeslime's attack look (with its body), the Rockslime's rock,
// the Planet Slime's moon, the Bulb Slime's pointer and bolts, The Gang's return shot, the Bulb and Spider
// Slimes' death splash.
void add_phase_family_sprites(bool pixels);

// The charger family's own sprites: the Gigadusas' charge, the Purple Slime's swell, burst, eye and slime
// balls, the Red Slime's fire-wall warning and the Caster Slime's cast flash.
void add_family_sprites(bool pixels);
constexpr int kGigadusaChargeFrames = 8;   // the dash leaves on frame 6, at 0.25: 24 frames of wind-up
constexpr int kGiantSlimeSwellFrames = 6;  // at 0.4: about 15 frames of swelling
constexpr int kGiantSlimeBurstFrames = 6;  // at 0.4: about 15 frames of bursting
constexpr int kSlimeBallLooks = 4;

// The Skeleton King's own: its four runs, its charge (each end of which is an attack), its rise into the
// crawler (the crawler's time out of reach), and the summoning sigil with its flare.
void add_skeleton_king_sprites(bool pixels);
constexpr int kSkeletonKingRunFrames = 4;
constexpr int kSkeletonKingChargeFrames = 8;  // at 0.2: an attack every 40 frames of the charge phase
constexpr int kSkeletonKingRiseFrames = 30;   // at 0.2: 150 frames from the crawler's creation

// The snake bosses' segments (the Big Snake's and the Eater Slime's `sprJefeEaterslimeBody`: frame 0 the
// body, 1 the tail, pointing away from the leader at angle 0) and the segment's puff.
void add_snake_sprites(bool pixels);
constexpr int kSnakePuffFrames = 5;

// Geometry of a body, for the boss types' collision and drawing (w x h, origin at the feet).
struct BodySize {
    int w, h, xorig, yorig;
};
BodySize body_size(eng::ObjIndex type);

}  // namespace game::boss_art
