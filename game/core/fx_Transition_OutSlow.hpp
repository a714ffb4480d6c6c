// Slow fade to black over the view, drawn among the instances by its depth; it holds full black for its
// last frames (the logo screen moves on once it is gone).
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Transition_OutSlow : public eng::Instance {
public:
    TOWER_OBJECT(fx_Transition_OutSlow)
    // Steps, tests for its end (still drawing this frame), draws.
    void draw() override;
    void fields(eng::Archive& a) override;

    double Alpha = 0;
    double Aumento = 0.025;
};

}  // namespace game
