// The fire stick (right half of the interface layer): fires the player's shots by quadrant, steers the
// static orb and the flesh soul, and drops bombs on a double tap or on the gamepad's bomb button. One stands
// among the run's persistent controllers in room_RunStart; the end fade removes it.
#pragma once
#include "objects.hpp"
#include "player/virtual_stick.hpp"

namespace game {

class controlador_Disparo : public VirtualStick {
public:
    TOWER_OBJECT(controlador_Disparo)

    void create() override;
    void step() override;
    void fields(eng::Archive& a) override;

    static controlador_Disparo* get();

    double doubletap = -1;  // frames left for a second tap to drop a bomb; -1 none waiting

protected:
    int base_sprite() const override;

private:
    void fire_by_quadrant();
};

}  // namespace game
