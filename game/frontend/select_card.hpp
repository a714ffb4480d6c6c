// What the cards of the two select screens share (a C++ base, not an object type of the game): the ring
// slot the carousel gives them, a pop-in growth, a glide of the drawn position after the slot, a fade-in,
// the refusal shake, and the size by height in the room. The card in front makes its id the selection.
#pragma once
#include <optional>

#include "engine/core/instance.hpp"

namespace game {

class SelectCard : public eng::Instance {
public:
    double playerID = 0;
    double unlocked = 0;
    std::optional<double> p;  // the ring slot, unset until the carousel has placed the card
    double x2 = 0, y2 = 0;
    double xScale = 0, yScale = 0;
    double index = 0;
    double alpha = 0;
    double shakeX = 0, shakeY = 0;

    void create() override;
    void draw() override {}
    void drawEnd() override;
    void fields(eng::Archive& a) override;

    bool selected() const;
    // The drawing scale of step 6 (the card's size by its drawn height).
    double draw_scale() const;

protected:
    // The card has come to the front and made its id the selection.
    virtual void on_selected() {}
    virtual void draw_card(double dx, double dy, double scale) = 0;
};

}  // namespace game
