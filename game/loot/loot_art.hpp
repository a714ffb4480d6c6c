// The loot's own art and sounds, made by our painter and synthesiser: the coin-and-gem sheet, keys, the
// boss key, the bomb pickup, the hearts with their shine, the experience orb, the lit bomb with its fuse,
// the blast, the pickup burst and the fuse spark; and the pickups', bombs' and blasts' sounds.
#pragma once

namespace game {

// Frames of the pulsing hearts (and their shine overlay).
constexpr int kHeartFrames = 8;
// Frames of the lit bomb: at 0.15 frames per frame its fuse burns for 80 frames.
constexpr int kBombFrames = 12;
// Frames of the blast: at 0.6 frames per frame it lasts 14 frames.
constexpr int kBlastFrames = 8;

// Geometry and pixels of every loot sprite (replacing the sprite table's bare entries).
void register_loot_sprites();
// Every loot sound not yet in the sound bank.
void register_loot_sounds();

}  // namespace game
