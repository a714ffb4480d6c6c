// A carousel for a screen that wants its menu buttons on a turning ring: an ellipse around the controller's
// position (half-axes 150 and 25), slot 0 in front. The arrow keys turn it one slot per press. Each button
// glides to its slot, is drawn over the ones behind it and shrinks with its distance from the front.
//
// The controller steps after the buttons, so the size it gives them is the one drawn.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Nuevo_Controller : public eng::Instance {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Controller)
    double active = 0;
    double pos = 0;

    void create() override;
    void alarmEvent(int n) override;
    void step() override;
    void draw() override {}
    void fields(eng::Archive& a) override;
};

}  // namespace game
