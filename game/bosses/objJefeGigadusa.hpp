// The Gigadusa (boss 12) and, through GigadusaBoss, the Green Gigadusa: chargers that dash at 3 pixels per
// frame and play their wind-up as an animation. The body walks at an animation speed of 0.25; a wind-up
// shows the charge sprite from frame 0 and the dash leaves on its frame 6 (24 frames later), bringing up to
// three Medusas at full size, each only while fewer than 10 enemies live. When the charge animation ends
// the body walks again and the next wind-up is 60 frames away (chance 2/3) or 360 (1/3).
//
// Events: as the charger's, with this end step and an animation end.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class GigadusaBoss : public ChargerBoss {
public:
    static constexpr double kAnimation = 0.25;
    static constexpr double kDashFrame = 6;  // the charge sprite's frame that releases the dash
    static constexpr double kMedusa = 5;     // enemy id
    static constexpr int kMedusas = 3;

    void endStep() override;
    void animationEnd() override;

    // The type's walking and charge sprites.
    int walk_sprite() const;
    int charge_sprite() const;

private:
    void gigadusa_behaviour();
};

class objJefeGigadusa : public GigadusaBoss {
public:
    TOWER_OBJECT(objJefeGigadusa)
};

}  // namespace game
