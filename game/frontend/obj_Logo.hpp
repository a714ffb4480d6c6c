// The logo of the first room: it slides in from the left trailing smoke, squashes as it lands and smokes
// while it stands; 240 frames after the start a slow fade begins, and once the fade is gone the program
// moves on to the next room in room order. The R key restarts the program while the logo shows.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Logo : public eng::Instance {
public:
    TOWER_OBJECT(obj_Logo)
    obj_Logo();

    // Its own drawing scale (the squash on landing springs back to 1).
    double xscale = 1, yscale = 1;
    double Moverse = 0;   // 1 while sliding in
    double Activado = 0;  // 1 once the fade-out was started

    void create() override;
    void alarmEvent(int n) override;
    void step() override;
    void endStep() override;
    void draw() override;
    void keyPressed(int key) override;
    void globalLeftPressed() override;
    void fields(eng::Archive& a) override;

private:
    void puff(double dx_min, double dx_max, double depth_behind, int colour);
};

}  // namespace game
