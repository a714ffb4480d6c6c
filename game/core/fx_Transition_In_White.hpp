// The white flash a room opens with, once after each start of the program (placed in that room).
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Transition_In_White : public eng::Instance {
public:
    TOWER_OBJECT(fx_Transition_In_White)
    // Destroys itself at once when the flash has already been shown since start-up.
    void create() override;
    void drawEnd() override;
    void fields(eng::Archive& a) override;

    double Alpha = 1.5;
    double Decrecimiento = 0.05;
};

}  // namespace game
