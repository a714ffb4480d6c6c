// What the two input sticks share: a strength H (0 to 2, 0 idle), an angle A (degrees, counter-clockwise,
// 0 right) and the holder Device (-1 nobody, 0 to 3 a touch point, 99 a gamepad). On phones and tablets
// a touch in the stick's half of the interface layer (640 x 360) holds it; the player's gamepad drives it
// while gamepad mode is on. On the desktop the sticks take no touches and are never drawn, but they still
// carry the gamepad.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

class VirtualStick : public eng::Instance {
public:
    void create() override;
    void roomStart() override;
    void drawGui() override;
    void fields(eng::Archive& a) override;

    double X = 0, Y = 0;            // the centre, in interface coordinates
    double rest_x = 0, rest_y = 0;  // where the stick stands when no touch holds it
    double H = 0, A = 0;
    double Device = -1;

protected:
    // Whether the step may go on this frame (not paused, a player, no boss introduction, no fade-in).
    static bool may_act();
    // Examines touch points 0 to 3: a press that began this frame inside the area claims the stick. Answers
    // the number of claiming presses (each is a tap for the fire stick's double tap).
    int take_touch(bool left_half);
    // Lets go of a touch that left the area or was released, then H and A from the holding touch.
    void follow_touch(bool left_half);
    // The stick's own picture.
    virtual int base_sprite() const = 0;
};

// Whether a point of the interface layer lies in a stick's area: the movement stick's left half (x < 320),
// the fire stick's right half (x > 320), both below y 100.
bool stick_area(bool left_half, double gx, double gy);

}  // namespace game
