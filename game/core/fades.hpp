// Shared drawing of the screen fades: a filled rectangle at an opacity clamped to 0..1, the drawing
// opacity set back to 1 afterwards.
#pragma once

namespace game {

void fade_fill(double x1, double y1, double x2, double y2, int colour, double value);
// The view rectangle grown by 20 pixels on every side, so that it covers the view while it moves.
void fade_fill_view(int colour, double value);
// The whole 640 x 360 interface layer.
void fade_fill_interface(int colour, double value);

}  // namespace game
