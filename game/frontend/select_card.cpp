/*
 * Does a card's per-frame work in the end-draw event: it claims the selection if its slot is the
 * front one, moves its animations on a step, then draws. The slot p and the target x and y come
 * from the carousel, while x2 and y2 trail behind them.
 */
#include "frontend/select_card.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "frontend/select_carousel.hpp"

namespace game {

namespace {
// Each frame a shake offset loses one pixel and takes a random side, so a shake of 4 dies in four frames.
double shake_step(double v) {
    // Without this stop a resting offset would become 1 or -1 and the card would never lie still.
    if (eng::eq(v, 0)) return 0;
    const double side = eng::choose({-1.0, 1.0});
    return (std::fabs(v) - 1) * side;
}
}  // namespace

void SelectCard::create() {
    x2 = x;
    y2 = y;
    xScale = yScale = 0;
    index = 0;
    alpha = eng::random(0.5);
    shakeX = shakeY = 0;
    p.reset();
    alarm[0] = 1;
}

bool SelectCard::selected() const {
    return eng::eq(global.characterSelected, playerID);
}

double SelectCard::draw_scale() const {
    // At y2 = 150 the product is zero, leaving a scale of 0.5.
    const double s = (0.5 + ease("easeoutback", xScale)) * 2 * std::fabs(y2 - 150) / 76;
    return s + 0.5;
}

void SelectCard::drawEnd() {
    const SelectCarousel* ring = room_carousel();
    const double n = ring ? ring->card_count() : 0;
    // Slots 0 and n are the same front place, a full turn apart. Testing selected() makes
    // on_selected run once per change, not every frame.
    if (p && (eng::eq(*p, 0) || eng::eq(*p, n)) && !selected()) {
        global.characterSelected = playerID;
        on_selected();
    }
    xScale = std::min(1.0, xScale + 0.05);
    yScale = std::min(1.0, yScale + 0.05);
    index += 0.1;
    if (index >= 3) index = 0;
    shakeX = shake_step(shakeX);
    shakeY = shake_step(shakeY);
    alpha += (1 - alpha) / 40;
    x2 += (x - x2) / 7;
    y2 += (y - y2) / 7;
    draw_card(x2 + shakeX, y2 + shakeY, draw_scale());
}

void SelectCard::fields(eng::Archive& a) {
    a("playerID", playerID)("unlocked", unlocked)("p", p)("x2", x2)("y2", y2)("xScale", xScale)("yScale",
                                                                                                yScale);
    a("index", index)("alpha", alpha)("shakeX", shakeX)("shakeY", shakeY);
}

}  // namespace game
