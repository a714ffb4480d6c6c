// The movement stick (left half of the interface layer): pushes the player's velocity by its strength and
// angle, and turns the release of the gamepad's pause button into the pause toggle. One stands among the
// run's persistent controllers in room_RunStart; the end fade removes it.
#pragma once
#include "objects.hpp"
#include "player/virtual_stick.hpp"

namespace game {

class controlador_Movimiento : public VirtualStick {
public:
    TOWER_OBJECT(controlador_Movimiento)

    void create() override;
    void step() override;

    static controlador_Movimiento* get();

protected:
    int base_sprite() const override;
};

}  // namespace game
