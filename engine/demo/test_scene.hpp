// The window test scene (a developer flag, not part of the game): sprites from every shape family, text in
// the generated fonts, shapes, blend modes, particles and sound, in one room. The same scene renders
// headless for the presentation tests.
#pragma once

namespace eng {
class Registry;
class World;
}  // namespace eng

namespace eng::demo {

// The scene's own object types.
void register_scene_types(Registry& reg);
// Paints the showcase art, makes the scene's sounds and fonts, adds the scene room to a world whose
// registry came from register_scene_types; answers the room's index.
int install_scene(World& w);

// Fixed spots of the scene, for tests that read its pixels (interface coordinates).
constexpr int kSwatchX = 8, kSwatchY = 300, kSwatchW = 40, kSwatchH = 24;  // a flat red swatch
constexpr int kSwatchColour = 0x3030E0;                                    // blue high: (224, 48, 48)
constexpr int kBackground = 0x302018;                                      // the room's background colour

}  // namespace eng::demo
