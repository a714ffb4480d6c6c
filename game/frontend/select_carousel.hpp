// What the two select screens' carousels share (a C++ base, not an object type of the game): the ring of
// cards turns around the controller's position on an ellipse of half-axes R and R / 6; the card in the
// slot at -90 degrees (R / 6 below the centre) is in front. On entry the ring turns one step per frame until
// card 0 is in front; then only the arrows, the up and down keys and the gamepad turn it.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

class SelectCarousel : public eng::Instance {
public:
    double active = 0;
    double pos = 1;  // ring offset 0..n (0 and n are the same turn)
    double found_first = 0;

    void create() override;
    void alarmEvent(int n) override;
    void step() override;
    void draw() override {}
    void drawEnd() override;
    void fields(eng::Archive& a) override;

    // One step of the ring: forward (pos + 1, above n back to 1) or back (pos - 1, below 0 to n - 1).
    void turn_forward();
    void turn_back();
    int card_count() const;

protected:
    virtual eng::ObjIndex card_type() const = 0;
    virtual double radius() const = 0;
    virtual int title_text() const = 0;
};

// The carousel of the room being played, or null.
SelectCarousel* room_carousel();

}  // namespace game
