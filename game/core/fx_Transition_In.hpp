// Fade from black over the interface layer; while one exists the player and the sticks hold still.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Transition_In : public eng::Instance {
public:
    TOWER_OBJECT(fx_Transition_In)
    // Steps, tests for its end (still drawing this frame) and draws, unless a sliding room transition runs.
    void drawGuiEnd() override;
    void fields(eng::Archive& a) override;

    double Alpha = 1.5;
    double Decrecimiento = 0.1;
};

}  // namespace game
