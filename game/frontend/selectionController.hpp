// The carousel of the character select (radius 150), with the screen's title.
#pragma once
#include "frontend/select_carousel.hpp"
#include "objects.hpp"

namespace game {

class selectionController : public SelectCarousel {
public:
    TOWER_OBJECT(selectionController)

protected:
    eng::ObjIndex card_type() const override { return obj::objCharacterSelect; }
    double radius() const override { return 150; }
    int title_text() const override { return 6501; }
};

}  // namespace game
