// The tomahawk throwers: the Tomahawk (19) and the Hardmahawk (22, whose held skull absorbs player shots in
// hit resolution through `hasSkull`). Slime-bodied with four walking sprites, they steer at their target
// (`move_x`, `move_y` at `move_speed` 0.3, `ground_acc` 0.1, `ground_frict` 0.025) rather than stepping.
// For the last 60 frames of `charge_timer` they wind up (standing, facing up, animating fast), then throw
// their skull (`obj_TomahawkSkull`, 4 px per frame toward the target), stand 60 frames, and then stand
// without steering or counting until they catch their own skull on its way back; another thrower's skull
// passes them. While the skull is away they show their no-skull sprite.
#pragma once
#include "enemies/slime_body.hpp"

namespace game {

class obj_TomahawkSkull;

class obj_Tomahawk : public SlimeBody {
public:
    TOWER_OBJECT(obj_Tomahawk)

    void create() override;
    void SetupFromCatalogue() override;
    void endStep() override;
    void fields(eng::Archive& a) override;
    // Collision with a thrown skull: its own, on the way back, is caught.
    void onSkull(obj_TomahawkSkull& skull);

    double Charger = 0;
    double charge_timer = 0;
    double charging = 0;

protected:
    // The sprite shown while the skull is away.
    virtual int no_skull_sprite() const;

private:
    void face();
};

class obj_Hardmahawk : public obj_Tomahawk {
public:
    TOWER_OBJECT(obj_Hardmahawk)

protected:
    int no_skull_sprite() const override;
};

}  // namespace game
