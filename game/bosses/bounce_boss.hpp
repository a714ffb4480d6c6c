// The bouncing bosses, the Orange Slime (boss 3) and the Snow Slime (boss 27): a body drifts in a straight
// line at 0.9 px per axis, bounces off the walls of the room shell and hurts by touch alone. An Orange Slime
// body splits at its death into two smaller ones, down to the sixth size; the Snow Slime starts tiny and
// grows for as long as it lives.
//
// Events:
//   create     the skeleton's set-up, Expansion 5, the drift and the split speeds (each +0.9 or -0.9), the
//              size (0.5 + Expansion x 0.1; the Snow Slime 0.1) as the image scale
//   step       the guards (transition, no player, spawn freeze; no pause test), the drift, depth -y, the
//              Snow Slime's growth, the death test
//   endStep    nothing: no movement base, so pushes do not move these bosses
//   onWall     the precise bounce of the drift off the walls (obj_Block) and closed doors (obj_Puerta)
//   destroy    the boss death for every body; an Orange Slime body of Expansion above 0 splits; the last
//              body plays the skeleton's death effects only when no other enemy lives
//   draw       the Orange Slime's shadow, the eight-copy outline, the body, the hurt flash
#pragma once
#include "bosses/parent_Jefe.hpp"
#include "engine/gfx/colour.hpp"

namespace game {

class BounceBoss : public parent_Jefe {
public:
    static constexpr double kDrift = 0.9;
    static constexpr double kSnowStart = 0.1, kSnowGrowth = 0.0025;
    static constexpr int kOutline = eng::make_colour_rgb(20, 12, 28);

    void create() override;
    void step() override;
    void endStep() override {}
    void destroy() override;
    void draw() override;
    void fields(eng::Archive& a) override;
    // Collision with a wall of the room shell or a door.
    void onWall(eng::Instance& wall);

    double Expansion = 5;
    double Velocidad_H = 0, Velocidad_V = 0;
    double Velocidad_H_Max = 0, Velocidad_V_Max = 0;

    // The size of a body of the Orange Slime at its Expansion.
    static double size_of(double expansion) { return 0.5 + expansion * 0.1; }

protected:
    virtual bool splits() const = 0;
    virtual bool grows() const = 0;
    virtual bool has_shadow() const = 0;
};

}  // namespace game
