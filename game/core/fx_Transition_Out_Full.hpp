// Fade to black over the whole interface layer, covering the HUD and menus too. The pause menu's restart
// and exit wait for its end; a boss may slow it down or destroy it early.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Transition_Out_Full : public eng::Instance {
public:
    TOWER_OBJECT(fx_Transition_Out_Full)
    // Steps, tests for its end (still drawing this frame), draws.
    void drawGuiEnd() override;
    void fields(eng::Archive& a) override;

    double Alpha = 0;
    double Aumento = 0.1;
};

}  // namespace game
