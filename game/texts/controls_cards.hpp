// The two controls cards, painted by our own code in both languages: the keyboard card (W A S D move, the
// arrow keys shoot, Space uses the active item, E drops a bomb, Escape pauses, M shows the map) and the
// touch card (the left stick moves, the right stick shoots, a tap on the item slot uses the item, a tap on
// the minimap pauses, a double tap on the right side drops a bomb). The player draws the card of its
// system in the floor's first room, at the room's centre and unscaled, at the floor's depth: the card is
// a sign painted on the floor (pale, worn strokes through which the floor shows), small enough to leave
// most of the room's floor free; its origin is its middle.
#pragma once
#include <vector>

#include "engine/gfx/image.hpp"
#include "texts/lang.hpp"

namespace game {

enum class ControlsCard { Touch, Desktop };

constexpr int kControlsCardWidth = 176;
constexpr int kControlsCardHeight = 76;
// The card's frame: texts and pictures stay this many pixels inside the card's edge.
constexpr int kControlsCardMargin = 4;

// A painted piece of a card (a text, a keycap, a stick, an icon), inclusive pixel bounds.
struct CardMark {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool is_text = false;
    bool glyphs_missing = false;  // a text holds a character the font lacks (drawn as a box)
};

// The sprite index of a card in a language.
int controls_card_sprite(ControlsCard card, Language l);
// Paints a card; `marks` (when given) receives the bounds of every piece painted on it.
eng::Image paint_controls_card(ControlsCard card, Language l, std::vector<CardMark>* marks = nullptr);
// Paints the four cards into the sprite bank at their sprite indices; safe to repeat.
void register_controls_cards();
// The four cards on a floor-coloured backdrop, `scale` pixels per card pixel (for the screenshots).
eng::Image controls_cards_sheet(int scale = 2);

}  // namespace game
