/*
 * Turns a ring of cards and hands each its slot, position and depth. The cards answer through
 * global.characterSelected: the one in front writes its id there, and step reads it back to know
 * when the opening turn may end. Nothing moves until the alarm set at creation has made the
 * carousel active.
 */
#include "frontend/select_carousel.hpp"

#include <cmath>

#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/select_card.hpp"
#include "objects.hpp"
#include "texts/lang.hpp"

namespace game {

SelectCarousel* room_carousel() {
    if (auto* c = dynamic_cast<SelectCarousel*>(eng::instance_find(obj::selectionController, 0))) return c;
    return dynamic_cast<SelectCarousel*>(eng::instance_find(obj::challengeSelectionController, 0));
}

void SelectCarousel::create() {
    active = 0;
    pos = 1;
    found_first = 0;
    alarm[0] = 1;
}

void SelectCarousel::alarmEvent(int n) {
    if (n == 0) active = 1;
}

int SelectCarousel::card_count() const {
    return eng::instance_number(card_type());
}

void SelectCarousel::turn_forward() {
    pos += 1;
    // Offset 0 is skipped because it equals a full turn: with 5 cards the offset goes 4, 5, 1.
    if (pos > card_count()) pos = 1;
}

void SelectCarousel::turn_back() {
    pos -= 1;
    // Going back does pass through 0: with 5 cards the offset goes 1, 0, 4.
    if (pos < 0) pos = card_count() - 1;
}

void SelectCarousel::step() {
    if (eng::neq(active, 1)) return;
    // A selection of -1 holds the opening turn. Once card 0 has been seen selected, found_first
    // stays set and only input turns the ring.
    if (eng::eq(found_first, 0) && eng::neq(global.characterSelected, -1)) {
        if (eng::eq(global.characterSelected, 0))
            found_first = 1;
        else
            turn_forward();
    }
    if (eng::keyboard_check_pressed(eng::vk::up)) turn_forward();
    if (eng::keyboard_check_pressed(eng::vk::down)) turn_back();

    const std::vector<eng::Instance*> cards = eng::world().list(card_type());
    const double n = double(cards.size());
    const double r = radius();
    for (size_t i = 0; i < cards.size(); ++i) {
        auto* card = dynamic_cast<SelectCard*>(cards[i]);
        if (!card) continue;
        // With 4 cards and pos 1, card 3 gets -90 + 4 / 4 * 360 = 270 degrees, the front; at
        // radius 150 that is 25 pixels below the centre. An empty ring never reaches this
        // division.
        const double a = -90 + (pos + double(i)) / n * 360;
        card->x = x + r * eng::dcos(a);
        card->y = y - (r / 6) * eng::dsin(a);
        card->depth = -double(card->y);
        // Left unwrapped, so it can exceed n; for pos from 0 to n exactly one card holds 0 or n.
        card->p = pos + double(i);
    }
}

void SelectCarousel::drawEnd() {
    eng::draw_set_font(game_font("fontCharacterTitle"));
    eng::draw_set_halign(eng::fa_center);
    // Centred on y 80, so that the two lines stand clear of the carousel's back row.
    eng::draw_set_valign(eng::fa_middle);
    const std::string& title = lang(title_text());
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(0.7);
    eng::draw_text(eng::room_width() / 2 + 4, 80 + 4, title);
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
    eng::draw_text(eng::room_width() / 2, 80, title);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
}

void SelectCarousel::fields(eng::Archive& a) {
    a("active", active)("pos", pos)("found_first", found_first);
}

}  // namespace game
