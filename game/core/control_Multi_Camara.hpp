// The camera of a run: places the 320 x 180 view every Step while the player exists. The view stands still
// in ordinary rooms and follows the player with a short look-ahead in the large rooms and arenas.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_Multi_Camara : public eng::Instance {
public:
    TOWER_OBJECT(control_Multi_Camara)

    control_Multi_Camara() { persistent = true; }  // one camera for the whole run
    void step() override;
    // Resets the look-ahead when the room has enemies to follow; the two rush-style rooms also put the
    // view on the player at once.
    void roomStart() override;
    void fields(eng::Archive& a) override;

    double camera_x_default = 320, camera_y_default = 180;
    double camera_x = 320, camera_y = 180;
    double px = 0, py = 0;  // look-ahead offsets
};

// The rooms the camera follows the player in: the six named large rooms and any room wider than 640 or
// taller than 360 pixels.
bool camera_large_room();
// A screen-shake request: accepted and ignored, with or without a camera.
void shake_camera(double amount_x, double amount_y);

}  // namespace game
