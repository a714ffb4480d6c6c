// The notice scripts: floating texts, room flashes and the title banner, and the drawing the two unlock
// toasts share. On the host of an online co-op game, every floating text and flash is repeated to the other
// side as a message ("floatingText", "flash"), and the receiver shows it without sending it back.
#pragma once
#include <string>

#include "engine/core/instance.hpp"

namespace game {

class fx_FloatingText;

// A rising text at (x, y) at depth -900 in that colour, outlined when `outline` is not 0.
fx_FloatingText* floating_text(double x, double y, const std::string& text, int colour, double outline);
// The same, shown for `frames` instead of its own display time.
void floating_text_for(double x, double y, const std::string& text, int colour, bool outline, double frames);
// A flash of colour over the room for that many frames; a length of 0 or less flashes for one frame.
void flash(double frames, int colour);
// Replaces any title banner by a new one at (x, y) showing both texts in upper case.
void create_map_text(double x, double y, const std::string& title, const std::string& subtitle);

// One frame of an unlock toast (room coordinates, draw-end pass): fades in, stands at the view's bottom left,
// draws its backdrop sprite, the portrait cycling frames 0 to 3 and the text in a dark rounded box.
void draw_unlock_toast(eng::Instance& toast, double& alpha, double& index, int portrait,
                       const std::string& text);

}  // namespace game
