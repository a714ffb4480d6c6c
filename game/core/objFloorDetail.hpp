// A debris fragment: thrown at creation, it slows by its friction on each axis, turns by its speed, and once
// it rests it settles into the floor-decal layer. Creators add to its velocity and may set its timer 10.
#pragma once
#include "core/objObject.hpp"
#include "objects.hpp"

namespace game {

class objFloorDetail : public objObject {
public:
    TOWER_OBJECT(objFloorDetail)

    objFloorDetail();
    void create() override;
    // Moves (unless paused), then slows and turns even while paused, so a paused fragment settles in place.
    void endStep() override;
    void alarmEvent(int n) override;
    void fields(eng::Archive& a) override;

    double ground_frict = 0.4;
    double Desactivar = 0;  // 1 once settled
};

}  // namespace game
