// The drifting embers of the menu screens: one emitter over the whole room that streams for a single step
// every 11 to 31 frames. At the highest quality the embers are drawn through a room-sized surface.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_Menu : public eng::Instance {
public:
    TOWER_OBJECT(control_Menu)

    int ps = -1, pt = -1, em = -1;
    double Particle_Delay = 1;  // what the next alarm 2 switches the stream to
    int surf = -1;

    void create() override;
    void alarmEvent(int n) override;
    void draw() override;
    void roomEnd() override;
    void cleanUp() override;

private:
    void free_all();
};

}  // namespace game
