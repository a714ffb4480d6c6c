// The carousel of the challenge select (radius 180), with the screen's title. It makes the cards itself: one
// for every challenge id with a name, in id order, all starting from the room's top-left corner.
#pragma once
#include "frontend/select_carousel.hpp"
#include "objects.hpp"

namespace game {

class challengeSelectionController : public SelectCarousel {
public:
    TOWER_OBJECT(challengeSelectionController)
    void create() override;

protected:
    eng::ObjIndex card_type() const override { return obj::objChallengeSelect; }
    double radius() const override { return 180; }
    int title_text() const override { return 6503; }
};

}  // namespace game
