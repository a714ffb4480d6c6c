// The look of the arenas' pedestals and of the burst that plays when one starts a round or calls a boss.
#pragma once

namespace game {

namespace spr {
constexpr int sprArcadePedestal = 2410;    // 4 frames: a stone dais with a pulsing crossed-swords rune
constexpr int sprBossRushPedestal = 2411;  // 4 frames: a dark dais with a pulsing skull rune
constexpr int sprPedestalBurst = 2412;     // 8 frames: a ring of light widening and fading
}  // namespace spr

// Paints the sprites into the sprite bank; the geometry alone, without pixels, for headless tests.
void register_arena_sprites();
void register_arena_sprite_geometry();

}  // namespace game
