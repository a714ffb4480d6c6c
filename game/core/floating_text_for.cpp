/*
 * Overwrites timer 0 on the instance that floating_text returns, and does nothing when it returns
 * null.
 */
#include "core/floating_text_for.hpp"

#include "core/fx_FloatingText.hpp"
#include "core/notices.hpp"

namespace game {

void floating_text_for(double x, double y, const std::string& text, int colour, bool outline, double frames) {
    if (eng::Instance* t = floating_text(x, y, text, colour, outline ? 1 : 0)) t->alarm[0] = frames;
}

}  // namespace game
