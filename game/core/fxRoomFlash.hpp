// A flash of colour over the whole room, from alpha 0.5 down to nothing over its length.
#pragma once

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fxRoomFlash : public eng::Instance {
public:
    TOWER_OBJECT(fxRoomFlash)

    void create() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    double length = 1;     // frames of flash left
    double lengthmax = 1;  // frames it started with
    int color = 0xFFFFFF;
};

}  // namespace game
