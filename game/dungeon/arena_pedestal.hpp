// What the arcade controller and the boss-rush controller share as the pedestal the player stands on: the
// contact test, the count of frames of contact, and the drawing of the pedestal with its progress bar. Not
// an object type of its own.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

class ArenaPedestal : public eng::Instance {
public:
    double counter = 0;  // frames of contact between the player and the pedestal

    // The pedestal's sprite, then, while counter is above 0, the bar under its collision box: white, black
    // inside, and the fill from red to green as counter goes from 0 to 60.
    void draw() override;

    // Frames of contact a call needs: the call comes on the frame after counter passed this.
    static constexpr double kHold = 60;

protected:
    // The pedestal's look, animated at 0.25 frames per frame.
    void pedestal_create(int sprite);
    // The player's collision box touches or overlaps the pedestal's (a gap below 1 px).
    bool player_contact() const;
    void pedestal_fields(eng::Archive& a);
};

}  // namespace game
