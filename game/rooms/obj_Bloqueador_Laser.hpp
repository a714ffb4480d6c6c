// A laser turret on a layout cell: a solid block that picks one of the four directions as it is made and
// again every 300 frames, burning a beam for the first 120 of them.
#pragma once
#include "objects.hpp"
#include "rooms/parent_Solid.hpp"

namespace game {

class obj_Bloqueador_Laser : public parent_Solid {
public:
    TOWER_OBJECT(obj_Bloqueador_Laser)
    void create() override;
    void fields(eng::Archive& a) override;

    double Direccion = 0;  // the beam's direction: 0, 90, 180 or 270
};

}  // namespace game
