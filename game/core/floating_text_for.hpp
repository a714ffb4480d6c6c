// A floating text shown for a given time.
#pragma once
#include <string>

namespace game {

// floating_text(x, y, text, colour, outline) with its display time cut to `frames`.
void floating_text_for(double x, double y, const std::string& text, int colour, bool outline, double frames);

}  // namespace game
