// Fade to black over the view. Menu buttons, exits and the boss introduction act once none is left.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Transition_Out : public eng::Instance {
public:
    TOWER_OBJECT(fx_Transition_Out)
    // Steps, tests for its end (still drawing this frame), draws.
    void drawEnd() override;
    void fields(eng::Archive& a) override;

    double Alpha = 0;
    double Aumento = 0.1;
};

}  // namespace game
