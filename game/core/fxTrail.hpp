// A shrinking disc left behind a thrown skull, blending from its first colour to its second.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fxTrail : public eng::Instance {
public:
    TOWER_OBJECT(fxTrail)

    void create() override;
    // Shrinks, blends and draws; ends at a radius of 0.
    void draw() override;
    void fields(eng::Archive& a) override;

    double size = 12;
    double decay_rate = 0.5;
    int color = 0xFFFFFF;
    int color2 = 0xFFFFFF;
    double merge = 0;
};

}  // namespace game
